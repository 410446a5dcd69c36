#include "core/platform/base/Money.h"
#include "core/platform/report/Report.h"
#include "core/platform/report/ReportContext.h"
#include "core/platform/report/ReportEngine.h"
#include "core/platform/report/ReportFormat.h"
#include "support/PdfTools.h"
#include "support/TestEnv.h"

#include <QDate>
#include <QDir>
#include <QImage>
#include <QPageRanges>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QTest>

namespace {

// A ledger of expense lines: page header with a title and the column
// heads, one ruled row per line, "Pag: x de N" in the page footer.
std::unique_ptr<Report> ledger(const ReportData &data)
{
    auto r = std::make_unique<Report>(QStringLiteral("Razão"));
    r->data = data;
    const int w = r->printableWidth();
    ReportBand &ph = r->pageHeader;
    ph.height = 1100;
    ph.addLabel("Titulo", QRect(0, 0, w, 400), "PRESTAÇÃO DE CONTAS — RAZÃO").bold().size(13).alignment(Qt::AlignCenter);
    ph.addBox("Cabeca", QRect(0, 700, w, 330)).filled(QColor(225, 225, 225));
    ph.addLabel("hData", QRect(0, 700, 1400, 330), "Data").bold();
    ph.addLabel("hNota", QRect(1400, 700, 1400, 330), "Nota").bold();
    ph.addLabel("hFornecedor", QRect(2800, 700, 4400, 330), "Fornecedor").bold();
    ph.addLabel("hValor", QRect(7200, 700, 1500, 330), "Valor R$").bold().alignment(Qt::AlignRight | Qt::AlignVCenter);
    ph.addLabel("hSaldo", QRect(8700, 700, w - 8700, 330), "Acumulado").bold().alignment(Qt::AlignRight | Qt::AlignVCenter);

    ReportBand &d = r->detail;
    d.height = 260;
    d.addField("Data", QRect(0, 0, 1400, 260), "DATA", "dd/MM/yyyy");
    d.addField("Nota", QRect(1400, 0, 1400, 260), "ORDEM");
    d.addField("Fornecedor", QRect(2800, 0, 4400, 260), "HISTORICO");
    d.addField("Valor", QRect(7200, 0, 1500, 260), "DESPESAS", "#,##0.00").alignment(Qt::AlignRight | Qt::AlignVCenter);
    d.addField("Acumulado", QRect(8700, 0, w - 8700, 260), "DESPESAS", "#,##0.00")
        .sum(ReportElement::Scope::Report)
        .alignment(Qt::AlignRight | Qt::AlignVCenter);
    d.addLine("Regua", 0, 260, w, 260).pen(5);

    ReportBand &rf = r->reportFooter;
    rf.height = 400;
    rf.addLabel("lTotal", QRect(2800, 60, 4400, 300), "TOTAL GERAL").bold();
    rf.addField("Total", QRect(7200, 60, 1500, 300), "DESPESAS", "#,##0.00")
        .sum(ReportElement::Scope::Report)
        .bold()
        .alignment(Qt::AlignRight | Qt::AlignVCenter);

    ReportBand &pf = r->pageFooter;
    pf.height = 400;
    pf.addLine("Linha", 0, 40, w, 40);
    pf.addLabel("lPag", QRect(w - 2000, 100, 600, 280), "Pag:").alignment(Qt::AlignRight | Qt::AlignVCenter);
    pf.addPageNumber("Pagina", QRect(w - 1400, 100, 500, 280)).alignment(Qt::AlignCenter);
    pf.addLabel("lDe", QRect(w - 900, 100, 400, 280), "de").alignment(Qt::AlignCenter);
    pf.addPageCount("Paginas", QRect(w - 500, 100, 500, 280)).alignment(Qt::AlignCenter);
    return r;
}

// `n` expense lines of 10,00 + i cents, dated from 2 January 2026.
ReportData expenseLines(int n)
{
    ReportData data({"DATA", "ORDEM", "HISTORICO", "DESPESAS"});
    for (int i = 1; i <= n; ++i)
        data.addRow({QDate(2026, 1, 2).addDays(i - 1).toString(Qt::ISODate), QStringLiteral("NF %1").arg(i),
                     QStringLiteral("FORNECEDOR Nº %1 — AÇÚCAR E CAFÉ").arg(i), Money::fromCents(1000 + i).units()});
    return data;
}

QString money(qint64 cents)
{
    return Money::fromCents(cents).toString();
}

// A document whose detail holds a heading, a text that grows and a line
// under it, after a report header that fills the top of the first page:
// "CABEÇA DA PÁGINA" on every page (under the report header on the first),
// "Pag: x de N" at every foot.
std::unique_ptr<Report> longText(const QString &text, bool keepTogether)
{
    auto r = std::make_unique<Report>(QStringLiteral("Texto longo"));
    r->data = ReportData({"TEXTO"}, {{text}});
    const int w = r->printableWidth();
    r->pageHeader.height = 400;
    r->pageHeader.addLabel("PH", QRect(0, 0, w, 400), "CABEÇA DA PÁGINA").bold();
    r->reportHeader.height = 8000;
    r->reportHeader.addBox("Quadro", QRect(0, 0, w, 7800));
    r->reportHeader.addLabel("RH", QRect(0, 0, w, 400), "INÍCIO DO DOCUMENTO");
    ReportBand &d = r->detail;
    d.addBox("Fundo", QRect(0, 0, w, 330)).filled(QColor(210, 210, 210));
    d.addLabel("Titulo", QRect(0, 0, w, 330), "DESCRIÇÃO").bold().alignment(Qt::AlignCenter);
    d.addField("Texto", QRect(0, 420, w, 330), "TEXTO").size(10).grow();
    d.addLine("Margem", 0, 420, 0, 750).pen(8);
    d.addLabel("Fim", QRect(0, 800, w, 300), "FIM DO TEXTO");
    d.height = 1100;
    d.keepTogether = keepTogether;
    r->reportFooter.height = 600;
    r->reportFooter.addLabel("RF", QRect(0, 200, w, 300), "ASSINATURA");
    ReportBand &pf = r->pageFooter;
    pf.height = 400;
    pf.addLabel("lPag", QRect(w - 2000, 100, 600, 280), "Pag:").alignment(Qt::AlignRight | Qt::AlignVCenter);
    pf.addPageNumber("Pagina", QRect(w - 1400, 100, 500, 280)).alignment(Qt::AlignCenter);
    pf.addLabel("lDe", QRect(w - 900, 100, 400, 280), "de").alignment(Qt::AlignCenter);
    pf.addPageCount("Paginas", QRect(w - 500, 100, 500, 280)).alignment(Qt::AlignCenter);
    return r;
}

// A ledger of `n` lines inside a host whose detail goes on after it with a
// text of `notas` lines. The ledger's heads stand in its report header,
// kept with its first line, over the advance's row, and are its continued
// header too.
Report ledgerInAHost(int n, int notas)
{
    auto lines = std::make_shared<Report>();
    lines->data = ReportData({"HISTORICO", "DESPESAS"});
    for (int i = 1; i <= n; ++i)
        lines->data.addRow({QStringLiteral("LINHA %1").arg(i), Money::fromCents(100 * i).units()});
    const auto heads = [](ReportBand &b) {
        b.addBox("Fundo", QRect(0, 0, 8000, 280)).filled(QColor(225, 225, 225));
        b.addLabel("hHistorico", QRect(0, 0, 5000, 280), "Histórico").bold();
        b.addLabel("hDespesas", QRect(5000, 0, 3000, 280), "Despesas R$").bold();
    };
    lines->reportHeader.height = 560;
    lines->reportHeader.keepWithNext = true;
    heads(lines->reportHeader);
    lines->reportHeader.addLabel("Adiantamento", QRect(0, 280, 5000, 280), "ADIANTAMENTO");
    lines->continuedHeader.height = 280;
    heads(lines->continuedHeader);
    lines->detail.height = 250;
    lines->detail.addField("Historico", QRect(0, 0, 5000, 250), "HISTORICO");
    lines->detail.addField("Despesas", QRect(5000, 0, 3000, 250), "DESPESAS", "#,##0.00");
    lines->reportFooter.height = 280;
    lines->reportFooter.addLabel("Totais", QRect(0, 0, 5000, 280), "TOTAIS");

    QStringList texto;
    for (int i = 1; i <= notas; ++i)
        texto << QStringLiteral("Nota %1").arg(i);
    Report host("Prestação de Contas");
    host.data = ReportData({"NOTAS"}, {{texto.join(u'\n')}});
    host.pageHeader.height = 400;
    host.pageHeader.addLabel("Titulo", QRect(0, 0, 8000, 400), "PRESTAÇÃO DE CONTAS").bold();
    host.detail.height = 1400;
    host.detail.addLabel("lEmp", QRect(0, 0, 1800, 300), "Empenho");
    host.detail.addSubReport("sr", QRect(0, 400, 8000, 300), lines);
    host.detail.addField("Notas", QRect(0, 800, 8000, 300), "NOTAS").grow();
    host.detail.addLabel("Fim", QRect(0, 1100, 8000, 300), "Ordenador");
    host.pageFooter.height = 300;
    host.pageFooter.addPageNumber("Pag", QRect(0, 0, 500, 300));
    return host;
}

// The texts of each page of a laid out document that reach below the top
// of its page footer (none should), as "page: text".
QStringList intoTheFooter(const ReportDocument &doc, const Report &r)
{
    const double footer = doc.size.height() - r.margins.bottom() - r.pageFooter.height;
    QStringList out;
    for (qsizetype p = 0; p < doc.pages.size(); ++p) {
        for (const ReportItem &item : doc.pages[p].items) {
            if (item.rect.top() < footer - 1 && item.rect.bottom() > footer + 1)
                out << QStringLiteral("%1: %2").arg(p + 1).arg(item.text.left(20));
        }
    }
    return out;
}

}  // namespace

class TstReportEngine : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    QString pdf(const QString &name) const { return env->file(name + QStringLiteral(".pdf")); }

private slots:
    void init() { env = std::make_unique<TestEnv>(TestEnv::Options{.openDatabase = false}); }
    void cleanup() { env.reset(); }

    void formats_data()
    {
        // clang-format off
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("money units") << QVariant(qint64(12345000)) << "#,##0.00" << "1.234,50";
        QTest::newRow("money negative") << QVariant(qint64(-795000)) << "#,##0.00" << "-79,50";
        QTest::newRow("money value") << QVariant::fromValue(Money::fromCents(7950)) << "#,##0.00" << "79,50";
        QTest::newRow("money text") << QVariant("1.234,5") << "#,##0.00" << "1.234,50";
        QTest::newRow("money zero") << QVariant(qint64(0)) << "#,##0.00" << "0,00";
        QTest::newRow("money real, rounded once") << QVariant(1204949.75) << "#,##0.00" << "120,49";
        QTest::newRow("money text that is no amount") << QVariant("abc") << "#,##0.00" << "ilegível";
        QTest::newRow("money blob") << QVariant(QByteArray("\x01")) << "#,##0.00" << "ilegível";
        QTest::newRow("iso date") << QVariant("2026-03-05") << "dd/MM/yyyy" << "05/03/2026";
        QTest::newRow("QDate") << QVariant(QDate(2014, 3, 15)) << "dd/MM/yyyy" << "15/03/2014";
        QTest::newRow("date and time") << QVariant(QDateTime(QDate(2014, 3, 15), QTime(9, 5)))
                                       << "dd/MM/yyyy hh:mm" << "15/03/2014 09:05";
        QTest::newRow("month name") << QVariant("2014-03-15") << "MMMM" << "março";
        QTest::newRow("not a date") << QVariant("amanhã") << "dd/MM/yyyy" << "amanhã";
        QTest::newRow("process") << QVariant(514) << "0000/00" << "0005/14";
        QTest::newRow("process short empenho") << QVariant(12319) << "0000/00" << "0123/19";
        QTest::newRow("process long empenho") << QVariant(1234514) << "0000/00" << "12345/14";
        QTest::newRow("empenho") << QVariant(9826) << "00000/00" << "00098/26";
        QTest::newRow("empenho as text") << QVariant("9826") << "00000/00" << "00098/26";
        QTest::newRow("six zeros") << QVariant(514) << "000000" << "000514";
        QTest::newRow("quantity") << QVariant("5") << "0000" << "0005";
        QTest::newRow("quantity free text") << QVariant("2 cx") << "0000" << "2 cx";
        QTest::newRow("tax number") << QVariant("28461935764") << "000\\.000\\.000\\-00" << "284.619.357-64";
        QTest::newRow("tax number typed") << QVariant("284.619.357-64") << "000\\.000\\.000\\-00" << "284.619.357-64";
        QTest::newRow("zero in picture") << QVariant(0) << "0000/00" << "0000/00";
        QTest::newRow("null") << QVariant() << "#,##0.00" << "";
        QTest::newRow("no format") << QVariant("Ávila") << "" << "Ávila";
        // clang-format on
    }
    void formats()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, text);
        QCOMPARE(ReportFormat::apply(value, format), text);
    }

    // Every page repeats the page header at its top and the footer, with
    // "Pag: x de N", at its bottom; every row prints once, in order; the
    // running sum and the total add up.
    void pagesRepeatHeaderAndFooter()
    {
        const int n = 120;
        auto r = ledger(expenseLines(n));
        QString error;
        QVERIFY2(r->exportPdf(pdf("ledger"), &error), qPrintable(error));
        const int pages = PdfTools::pageCount(pdf("ledger"));
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        int next = 1;
        for (int p = 1; p <= pages; ++p) {
            const QStringList lines = PdfTools::lines(pdf("ledger"), p);
            QCOMPARE(lines.first(), QStringLiteral("PRESTAÇÃO DE CONTAS — RAZÃO"));
            QVERIFY(lines[1].startsWith(QStringLiteral("Data")));
            QCOMPARE(lines.last().simplified(), QStringLiteral("Pag: %1 de %2").arg(p).arg(pages));
            for (const QString &l : lines) {
                if (!l.contains(QStringLiteral("FORNECEDOR")))
                    continue;
                QVERIFY2(l.contains(QStringLiteral("FORNECEDOR Nº %1 — AÇÚCAR E CAFÉ").arg(next)), qPrintable(l));
                QVERIFY(l.startsWith(QDate(2026, 1, 2).addDays(next - 1).toString("dd/MM/yyyy")));
                qint64 running = 0;
                for (int i = 1; i <= next; ++i)
                    running += 1000 + i;
                QVERIFY2(l.endsWith(money(1000 + next) + QStringLiteral("  ") + money(running))
                             || l.simplified().endsWith(money(1000 + next) + u' ' + money(running)),
                         qPrintable(l));
                ++next;
            }
        }
        QCOMPARE(next, n + 1);
        qint64 total = 0;
        for (int i = 1; i <= n; ++i)
            total += 1000 + i;
        QVERIFY(PdfTools::text(pdf("ledger"), pages).contains(QRegularExpression("TOTAL GERAL\\s+" + QRegularExpression::escape(money(total)))));
        QCOMPARE(PdfTools::pageSize(pdf("ledger")), QStringLiteral("595 x 842 pts (A4)"));
    }

    // Groups nest; their headers show the group's first row, their footers
    // the sums and counts of the group, the report footer the grand total;
    // a page footer sums its own page.
    void groupsSumTheirRows()
    {
        ReportData data({"ORGAO", "TIPO", "VALOR"});
        const QList<QVariantList> rows = {
            {"Educação", "Cursos", qint64(1200000)},
            {"Educação", "Cursos", qint64(300000)},
            {"Educação", "Miúdas", qint64(55000)},
            {"Saúde", "Viagens", qint64(1000000)},
            {"Saúde", "Viagens", qint64(2500000)},
            {"Saúde", "Viagens", qint64(5)},
        };
        for (const QVariantList &row : rows)
            data.addRow(row);
        Report r("Grupos");
        r.data = data;
        ReportGroup &body = r.addGroup("Orgao", "ORGAO");
        body.header.height = 300;
        body.header.addField("Nome", QRect(0, 0, 5000, 300), "ORGAO").bold();
        body.footer.height = 300;
        body.footer.addField("Quantos", QRect(0, 0, 3000, 300), "VALOR").count();
        body.footer.addField("Soma", QRect(3000, 0, 2000, 300), "VALOR", "#,##0.00").sum();
        body.footer.onFormat = [](ReportContext &c) {
            c.setText("Quantos", QStringLiteral("Total de %1 (%2 linhas)").arg(c.value("ORGAO").toString(), c.fieldValue("Quantos").toString()));
        };
        ReportGroup &type = r.addGroup("Tipo", "TIPO");
        type.header.height = 300;
        type.header.addField("Tipo", QRect(300, 0, 4000, 300), "TIPO");
        type.header.addField("SomaTipo", QRect(4300, 0, 2000, 300), "VALOR", "#,##0.00").sum();
        r.detail.height = 260;
        r.detail.addField("Valor", QRect(600, 0, 2000, 260), "VALOR", "#,##0.00");
        r.detail.addField("NoOrgao", QRect(2600, 0, 2000, 260), "VALOR", "#,##0.00").sum(ReportElement::Scope::Group, "Orgao");
        r.reportFooter.height = 300;
        r.reportFooter.addField("Geral", QRect(0, 0, 5000, 300), "VALOR", "#,##0.00").sum(ReportElement::Scope::Report);
        r.pageFooter.height = 300;
        r.pageFooter.addField("Pagina", QRect(0, 0, 5000, 300), "VALOR", "#,##0.00").sum(ReportElement::Scope::Page);

        QString error;
        QVERIFY2(r.exportPdf(pdf("groups"), &error), qPrintable(error));
        QStringList lines;
        for (const QString &l : PdfTools::lines(pdf("groups")))
            lines << l.simplified();
        const QStringList expected = {
            "Educação",
            "Cursos 150,00",
            "120,00 120,00",
            "30,00 150,00",
            "Miúdas 5,50",
            "5,50 155,50",
            "Total de Educação (3 linhas) 155,50",
            "Saúde",
            "Viagens 350,00",
            "100,00 100,00",
            "250,00 350,00",
            "0,00 350,00",
            "Total de Saúde (3 linhas) 350,00",
            "505,50",
            "505,50",
        };
        QCOMPARE(lines, expected);
    }

    // A sub-report prints its own rows where it stands in the host's band,
    // flowing on across pages under the host's page header; what the band
    // holds under it follows its last row.
    void subReportFlowsInsideItsHost()
    {
        const int n = 90;
        auto lines = std::make_shared<Report>();
        lines->data = ReportData({"DATA", "HISTORICO", "DESPESAS", "VALOR"});
        for (int i = 1; i <= n; ++i)
            lines->data.addRow({QDate(2026, 3, 1).addDays(i).toString(Qt::ISODate), QStringLiteral("LINHA %1").arg(i),
                                Money::fromCents(100 * i).units(), Money::fromReais(5000).units()});
        ReportGroup &all = lines->addGroup("GroupHeader1");
        all.header.height = 280;
        all.header.addLabel("Label1", QRect(0, 0, 3000, 280), "ADIANTAMENTO").bold();
        all.header.addField("Field4", QRect(5000, 0, 1500, 280), "VALOR", "#,##0.00");
        lines->detail.height = 250;
        lines->detail.addField("Field1", QRect(0, 0, 1400, 250), "DATA", "dd/MM/yyyy");
        lines->detail.addField("Field3", QRect(1400, 0, 3600, 250), "HISTORICO");
        lines->detail.addField("Field5", QRect(6500, 0, 1500, 250), "DESPESAS", "#,##0.00");
        all.footer.height = 280;
        all.footer.addLabel("Label6", QRect(0, 0, 3000, 280), "TOTAIS").bold();
        all.footer.addField("Field11", QRect(5000, 0, 1500, 280), "VALOR", "#,##0.00");
        all.footer.addField("Field10", QRect(6500, 0, 1500, 280), "DESPESAS", "#,##0.00").sum();

        Report host("Prestação de Contas");
        host.data = ReportData({"EMPENHO", "NOME"}, {{qint64(9826), QStringLiteral("Carlos Eduardo Martins")}});
        host.pageHeader.height = 400;
        host.pageHeader.addLabel("Titulo", QRect(0, 0, 8000, 400), "PRESTAÇÃO DE CONTAS DE ADIANTAMENTO").bold();
        host.detail.height = 1500;
        host.detail.addLabel("lEmp", QRect(0, 0, 1800, 300), "Empenho n°.:");
        host.detail.addField("Emp", QRect(1800, 0, 1500, 300), "EMPENHO", "00000/00");
        host.detail.addSubReport("sr_Prestacao", QRect(200, 400, 8000, 300), lines);
        host.detail.addLabel("lMomento", QRect(0, 900, 2000, 300), "Momento:");
        host.detail.addField("Ordenador", QRect(2000, 1100, 4000, 300), "NOME");
        host.pageFooter.height = 300;
        host.pageFooter.addLabel("lPag", QRect(0, 0, 800, 300), "Pag:");
        host.pageFooter.addPageNumber("Pag", QRect(800, 0, 500, 300));

        QString error;
        QVERIFY2(host.exportPdf(pdf("host"), &error), qPrintable(error));
        const int pages = PdfTools::pageCount(pdf("host"));
        QVERIFY(pages >= 2);
        QStringList all_;
        for (int p = 1; p <= pages; ++p) {
            const QStringList page = PdfTools::lines(pdf("host"), p);
            QCOMPARE(page.first(), QStringLiteral("PRESTAÇÃO DE CONTAS DE ADIANTAMENTO"));
            QCOMPARE(page.last().simplified(), QStringLiteral("Pag: %1").arg(p));
            all_ += page.mid(1, page.size() - 2);
        }
        QCOMPARE(all_.first().simplified(), QStringLiteral("Empenho n°.: 00098/26"));
        QCOMPARE(all_[1].simplified(), QStringLiteral("ADIANTAMENTO 5.000,00"));
        for (int i = 1; i <= n; ++i) {
            QCOMPARE(all_[1 + i].simplified(), QStringLiteral("%1 LINHA %2 %3").arg(QDate(2026, 3, 1).addDays(i).toString("dd/MM/yyyy")).arg(i).arg(money(100 * i)));
        }
        QCOMPARE(all_[n + 2].simplified(), QStringLiteral("TOTAIS 5.000,00 %1").arg(money(100 * n * (n + 1) / 2)));
        QCOMPARE(all_.mid(n + 3), QStringList({"Momento:", "Carlos Eduardo Martins"}));
    }

    void barcodeDecodes_data()
    {
        // clang-format off
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("read");
        QTest::newRow("refund voucher") << "00091600300000379500000001200000000000000001"
                                        << "00091600300000379500000001200000000000000001";
        QTest::newRow("short") << "12345670" << "12345670";
        QTest::newRow("odd count gets a leading zero") << "1234567" << "01234567";
        // clang-format on
    }
    // The bar code is drawn to its box from the column's digits and reads
    // back from the printed page; the arms picture prints beside it.
    void barcodeDecodes()
    {
        QFETCH(QString, digits);
        QFETCH(QString, read);
        Report r("Guia");
        r.data = ReportData({"CODIGO"}, {{digits}});
        r.detail.height = 2000;
        QImage arms(200, 220, QImage::Format_ARGB32);
        arms.fill(QColor(30, 80, 160));
        r.detail.addPicture("Image1", QRect(0, 0, 425, 473), arms);
        r.detail.addLabel("Titulo", QRect(600, 0, 6000, 400), "GUIA DE ARRECADAÇÃO");
        r.detail.addBarcode("Barcode1", QRect(0, 1000, 7795, 567), "CODIGO");
        QString error;
        QVERIFY2(r.exportPdf(pdf("bars"), &error), qPrintable(error));
        QCOMPARE(PdfTools::barcodes(PdfTools::toPng(pdf("bars"), 1, 300)), QStringList{"I2/5:" + read});
        QCOMPARE(PdfTools::imageCount(pdf("bars")), 1);
        QVERIFY(PdfTools::text(pdf("bars")).contains("GUIA DE ARRECADAÇÃO"));
    }

    void barcodeOfNoDigitsIsRefused()
    {
        Report r("Guia");
        r.detail.height = 1000;
        r.detail.addBarcode("Barcode1", QRect(0, 0, 7795, 567), QString(), "0009A");
        QString error;
        QVERIFY(!r.exportPdf(pdf("bad"), &error));
        QVERIFY2(error.contains("0009A"), qPrintable(error));
        QVERIFY(!QFile::exists(pdf("bad")));
    }

    // A text that grows pushes down what lies under it and stretches the
    // rules beside it; the next row starts below.
    void growingTextPushesTheRowDown()
    {
        const QString longText = QStringLiteral(
            "Aquisição de material de expediente, cartuchos de impressora, pastas suspensas, grampos, "
            "envelopes pardos e pequenos reparos elétricos no prédio da Prefeitura, conforme orçamento anexo.");
        Report r("Crescer");
        r.data = ReportData({"TEXTO", "FIM"}, {{longText, "PRIMEIRA LINHA"}, {"curto", "SEGUNDA LINHA"}});
        r.detail.height = 560;
        r.detail.addField("Texto", QRect(0, 0, 3000, 280), "TEXTO").grow();
        r.detail.addLine("Coluna", 3000, 0, 3000, 560);
        r.detail.addField("Fim", QRect(0, 280, 3000, 280), "FIM");
        QString error;
        QVERIFY2(r.exportPdf(pdf("grow"), &error), qPrintable(error));
        const QStringList lines = PdfTools::lines(pdf("grow"));
        QVERIFY2(lines.size() >= 6, qPrintable(lines.join('\n')));
        QVERIFY(lines.first().startsWith(QStringLiteral("Aquisição")));
        const int first = int(lines.indexOf(QStringLiteral("PRIMEIRA LINHA")));
        QVERIFY2(first > 2, qPrintable(lines.join('\n')));
        QVERIFY(lines[first - 1].endsWith(QStringLiteral("anexo.")));
        QCOMPARE(lines.mid(first + 1), QStringList({"curto", "SEGUNDA LINHA"}));
    }

    // Rows from a query of the database; dates stored ISO print dd/MM/yyyy.
    void rowsFromAQuery()
    {
        env.reset();
        env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true});
        QSqlQuery q = TestEnv::exec("SELECT DATA, ORDEM, HISTORICO, DESPESAS FROM PrestContas "
                                    "WHERE PROCESSO = ? ORDER BY DATA, SEQ",
                                    {11225});
        auto r = ledger(ReportData::fromQuery(q));
        QCOMPARE(r->data.rowCount(), 3);
        QString error;
        QVERIFY2(r->exportPdf(pdf("query"), &error), qPrintable(error));
        QStringList rows;
        for (const QString &l : PdfTools::lines(pdf("query"))) {
            if (l.contains(QStringLiteral("NF ")))
                rows << l.simplified();
        }
        QCOMPARE(rows, QStringList({"18/02/2025 NF 4521 PAPELARIA CENTRAL LTDA 86,40 86,40", "25/02/2025 NF 1187 CASA DAS FERRAGENS VILAMORENA 142,90 229,30", "06/03/2025 NF 3302 SUPERMERCADO BOM PRECO 97,35 326,65"}));
        QVERIFY(PdfTools::text(pdf("query")).contains(QRegularExpression("TOTAL GERAL\\s+326,65")));
    }

    // A money field's sums count each row as it prints it, also an amount
    // another tool left as a text: one with a decimal comma counts, and one
    // that is no amount prints "ilegível", and so do the sums that take it,
    // never a total that left it out.
    void sumsOfAmountsAsAnotherToolLeftThem_data()
    {
        // clang-format off
        QTest::addColumn<QString>("despesas");  // the SQL of the last line's amount
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("total");
        QTest::newRow("text with a comma") << "'97,35'" << "97,35 326,65" << "326,65";
        QTest::newRow("real rounded once") << "973549.75" << "97,35 326,65" << "326,65";
        QTest::newRow("text that is no amount") << "'97,35x'" << "ilegível ilegível" << "ilegível";
        // clang-format on
    }
    void sumsOfAmountsAsAnotherToolLeftThem()
    {
        QFETCH(QString, despesas);
        QFETCH(QString, linha);
        QFETCH(QString, total);
        env.reset();
        env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true});
        TestEnv::exec(QStringLiteral("UPDATE PrestContas SET DESPESAS = %1 WHERE PROCESSO = 11225 AND ORDEM = 'NF 3302'")
                          .arg(despesas));
        QSqlQuery q = TestEnv::exec("SELECT DATA, ORDEM, HISTORICO, DESPESAS FROM PrestContas "
                                    "WHERE PROCESSO = ? ORDER BY DATA, SEQ",
                                    {11225});
        auto r = ledger(ReportData::fromQuery(q));
        QString error;
        QVERIFY2(r->exportPdf(pdf("outra"), &error), qPrintable(error));
        QStringList rows;
        for (const QString &l : PdfTools::lines(pdf("outra"))) {
            if (l.contains(QStringLiteral("NF 3302")))
                rows << l.simplified();
        }
        QCOMPARE(rows, QStringList{"06/03/2025 NF 3302 SUPERMERCADO BOM PRECO " + linha});
        QVERIFY(PdfTools::text(pdf("outra")).contains(QRegularExpression("TOTAL GERAL\\s+" + total)));
    }

    // Without rows a bound report prints its headers and footers only; a
    // report with no data source prints its detail once.
    void emptyAndUnboundReports()
    {
        auto empty = ledger(ReportData({"DATA", "ORDEM", "HISTORICO", "DESPESAS"}));
        QVERIFY(empty->exportPdf(pdf("empty")));
        QCOMPARE(PdfTools::pageCount(pdf("empty")), 1);
        QStringList lines;
        for (const QString &l : PdfTools::lines(pdf("empty")))
            lines << l.simplified();
        QCOMPARE(lines, QStringList({"PRESTAÇÃO DE CONTAS — RAZÃO", "Data Nota Fornecedor Valor R$ Acumulado", "TOTAL GERAL 0,00", "Pag: 1 de 1"}));

        Report form("Formulário");
        form.detail.height = 400;
        form.detail.addLabel("Texto", QRect(0, 0, 5000, 400), "DEVOLUÇÃO DE ADIANTAMENTO");
        form.detail.addField("Livre", QRect(5000, 0, 3000, 400), QString());
        form.detail.onFormat = [](ReportContext &c) { c.setValue("Livre", qint64(3795000)); };
        form.detail.element("Livre")->format = "#,##0.00";
        QVERIFY(form.exportPdf(pdf("form")));
        QCOMPARE(PdfTools::lines(pdf("form")).join('|').simplified(), QStringLiteral("DEVOLUÇÃO DE ADIANTAMENTO 379,50"));

        // Letters print as letters: no "fi"/"fl" ligature glyph that a search in the PDF would miss.
        Report words("Palavras");
        words.detail.height = 400;
        words.detail.addLabel("Texto", QRect(0, 0, 9000, 400), "Justificativa do fluxo financeiro");
        QVERIFY(words.exportPdf(pdf("words")));
        QCOMPARE(PdfTools::lines(pdf("words")).join('|').simplified(), QStringLiteral("Justificativa do fluxo financeiro"));
    }

    void landscapeSheet()
    {
        auto r = ledger(expenseLines(3));
        r->orientation = QPageLayout::Landscape;
        QVERIFY(r->exportPdf(pdf("wide")));
        QCOMPARE(PdfTools::pageSize(pdf("wide")), QStringLiteral("842 x 595 pts (A4)"));
    }

    void pdfInAMissingFolderFails()
    {
        auto r = ledger(expenseLines(3));
        QString error;
        const QString path = env->file("nao-existe/relatorio.pdf");
        QVERIFY(!r->exportPdf(path, &error));
        QVERIFY2(error.startsWith(QStringLiteral("Não foi possível gravar o arquivo %1 (a pasta não existe)").arg(path)),
                 qPrintable(error));
    }

    // The preview and the printer go through the program's dialogs; a
    // cancelled print dialog prints nothing, and a preview closed without
    // printing says so as a cancelled print dialog does.
    void previewAndPrintThroughTheDialogs()
    {
        auto r = ledger(expenseLines(70));
        env->dialogs.previewAnswers << false;
        QCOMPARE(r->preview(env->dono()), Report::Outcome::Cancelled);
        QCOMPARE(env->dialogs.shown.last().kind, QStringLiteral("preview"));
        env->dialogs.printed.clear();
        QCOMPARE(r->preview(env->dono()), Report::Outcome::Done);
        QCOMPARE(env->dialogs.shown.last().kind, QStringLiteral("preview"));
        QCOMPARE(env->dialogs.shown.last().text, QStringLiteral("Razão"));
        QCOMPARE(env->dialogs.printed.size(), 1);
        QCOMPARE(PdfTools::pageCount(env->dialogs.printed.last()), 2);
        QVERIFY(PdfTools::text(env->dialogs.printed.last(), 2).contains(QRegularExpression("Pag:\\s+2\\s+de\\s+2")));

        env->dialogs.printAnswers << false;
        QCOMPARE(r->print(env->dono()), Report::Outcome::Cancelled);
        QCOMPARE(env->dialogs.printed.size(), 1);
        QCOMPARE(r->print(env->dono()), Report::Outcome::Done);
        QCOMPARE(env->dialogs.printed.size(), 2);
        QCOMPARE(PdfTools::pageCount(env->dialogs.printed.last()), 2);
    }

    // Band code runs in print order: a balance carried by the details of
    // one page shows in the next page's header.
    void pageHeaderSeesTheBalanceOfThePageBefore()
    {
        auto r = ledger(expenseLines(80));
        Money carried;
        const Money value = Money::fromReais(1000);
        r->onReportStart = [&] { carried = value; };
        r->pageHeader.addField("Saldo", QRect(0, 400, 4000, 280), QString(), "#,##0.00");
        r->pageHeader.onFormat = [&](ReportContext &c) { c.setValue("Saldo", QVariant::fromValue(carried)); };
        r->detail.onFormat = [&](ReportContext &c) {
            carried = value - Money::fromUnits(c.fieldValue("Acumulado").toLongLong());
            c.setValue("Acumulado", QVariant::fromValue(carried));
        };
        for (int run = 0; run < 2; ++run) {  // a second layout starts again from the value
            QVERIFY(r->exportPdf(pdf("balance")));
            QCOMPARE(PdfTools::pageCount(pdf("balance")), 2);
            const QStringList one = PdfTools::lines(pdf("balance"), 1);
            const QStringList two = PdfTools::lines(pdf("balance"), 2);
            QCOMPARE(one[1], QStringLiteral("1.000,00"));
            const QString lastOfOne = one[one.size() - 2].simplified();
            QCOMPARE(two[1], lastOfOne.section(u' ', -1));
        }
    }

    // The report header prints once, above the first page header; the
    // report footer once, after the last row; a group header that would
    // end a page goes to the next one with its first row.
    void bandOrderOnThePages()
    {
        Report r("Ordem");
        r.margins = QMargins(850, 700, 850, 700);
        r.data = ReportData({"GRUPO", "N"});
        for (int i = 1; i <= 28; ++i)
            r.data.addRow({"A", i});
        for (int i = 1; i <= 3; ++i)
            r.data.addRow({"B", i});
        r.reportHeader.height = 300;
        r.reportHeader.addLabel("RH", QRect(0, 0, 5000, 300), "CABEÇALHO DO RELATÓRIO");
        r.pageHeader.height = 300;
        r.pageHeader.addLabel("PH", QRect(0, 0, 5000, 300), "CABEÇALHO DA PÁGINA");
        ReportGroup &g = r.addGroup("Grupo", "GRUPO");
        g.header.height = 300;
        g.header.addField("G", QRect(0, 0, 5000, 300), "GRUPO");
        r.detail.height = 500;
        r.detail.addField("N", QRect(300, 0, 2000, 300), "N");
        r.reportFooter.height = 300;
        r.reportFooter.addLabel("RF", QRect(0, 0, 5000, 300), "RODAPÉ DO RELATÓRIO");
        // 15438 twips between the margins: the two headers, the header of
        // A and its 28 rows leave 538 twips, room for the header of B but
        // not for its first row.
        QVERIFY(r.exportPdf(pdf("order")));
        QCOMPARE(PdfTools::pageCount(pdf("order")), 2);
        const QStringList one = PdfTools::lines(pdf("order"), 1);
        const QStringList two = PdfTools::lines(pdf("order"), 2);
        QCOMPARE(one.mid(0, 3), QStringList({"CABEÇALHO DO RELATÓRIO", "CABEÇALHO DA PÁGINA", "A"}));
        QCOMPARE(one.last(), QStringLiteral("28"));
        QCOMPARE(two, QStringList({"CABEÇALHO DA PÁGINA", "B", "1", "2", "3", "RODAPÉ DO RELATÓRIO"}));
    }

    // A report footer printed at the bottom sits just above the page
    // footer, on the last row's page or, when it does not fit under the
    // rows, on the next one; otherwise it follows the last row.
    void reportFooterAtTheFootOfItsPage_data()
    {
        // clang-format off
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("atBottom");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("top");
        // A4 is 16838 twips high: the page footer starts at 16838 - 700 - 500.
        QTest::newRow("a few rows") << 2 << true << 1 << 15638 - 1000;
        QTest::newRow("no room under the rows") << 29 << true << 2 << 15638 - 1000;
        QTest::newRow("right under the rows") << 2 << false << 1 << 700 + 2 * 500;
        // clang-format on
    }
    void reportFooterAtTheFootOfItsPage()
    {
        QFETCH(int, rows);
        QFETCH(bool, atBottom);
        QFETCH(int, page);
        QFETCH(int, top);
        Report r("Rodapé");
        r.margins = QMargins(850, 700, 850, 700);
        r.data = ReportData({"N"});
        for (int i = 1; i <= rows; ++i)
            r.data.addRow({i});
        r.detail.height = 500;
        r.detail.addField("N", QRect(0, 0, 2000, 300), "N");
        r.pageFooter.height = 500;
        r.pageFooter.addLabel("PF", QRect(0, 0, 2000, 300), "PÉ");
        r.reportFooter.height = 1000;
        r.reportFooter.printAtBottom = atBottom;
        r.reportFooter.addLabel("RF", QRect(0, 0, 5000, 300), "ASSINATURAS");
        const std::optional<ReportDocument> doc = r.layout();
        QVERIFY(doc);
        QCOMPARE(doc->pages.size(), page);
        const auto &items = doc->pages.last().items;
        const auto rf = std::find_if(items.begin(), items.end(), [](const ReportItem &i) { return i.text == "ASSINATURAS"; });
        QVERIFY(rf != items.end());
        QCOMPARE(int(rf->rect.top()), top);
    }

    // A text taller than what is left of its page goes on to the next
    // pages under their page header, every line once and in order, none
    // into a page footer; what follows the text comes after its last line.
    // A band kept together goes whole to the next page when it fits there,
    // and is split like the others when it is taller than a page.
    void longTextGoesOnToTheNextPages_data()
    {
        // clang-format off
        QTest::addColumn<int>("linhas");       // lines of text; 0: one paragraph of 1,500 words
        QTest::addColumn<bool>("keepTogether");
        QTest::addColumn<int>("firstPage");    // where the text begins
        QTest::newRow("120 lines flowing") << 120 << false << 1;
        QTest::newRow("120 lines kept together, taller than a page") << 120 << true << 1;
        QTest::newRow("a paragraph of 1,500 words") << 0 << false << 1;
        QTest::newRow("40 lines kept together") << 40 << true << 2;
        QTest::newRow("40 lines flowing") << 40 << false << 1;
        // clang-format on
    }
    void longTextGoesOnToTheNextPages()
    {
        QFETCH(int, linhas);
        QFETCH(bool, keepTogether);
        QFETCH(int, firstPage);
        QStringList esperado;
        if (linhas > 0) {
            for (int i = 1; i <= linhas; ++i)
                esperado << QStringLiteral("Linha %1 da descrição do serviço").arg(i, 3, 10, QLatin1Char('0'));
        } else {
            for (int i = 1; i <= 1500; ++i)
                esperado << QStringLiteral("p%1").arg(i, 4, 10, QLatin1Char('0'));
        }
        auto r = longText(esperado.join(linhas > 0 ? u'\n' : u' '), keepTogether);
        const std::optional<ReportDocument> doc = r->layout();
        QVERIFY(doc);
        QCOMPARE(intoTheFooter(*doc, *r), QStringList());
        QVERIFY(r->exportPdf(pdf("long")));
        const int pages = PdfTools::pageCount(pdf("long"));
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        QStringList corpo;
        int comeca = 0;
        for (int p = 1; p <= pages; ++p) {
            QStringList page = PdfTools::lines(pdf("long"), p);
            // Under the report header on the first page, at the top of the others.
            QCOMPARE(page.indexOf(QStringLiteral("CABEÇA DA PÁGINA")), p == 1 ? 1 : 0);
            page.removeAll(QStringLiteral("CABEÇA DA PÁGINA"));
            QCOMPARE(page.last().simplified(), QStringLiteral("Pag: %1 de %2").arg(p).arg(pages));
            if (!comeca && page.contains(QStringLiteral("DESCRIÇÃO")))
                comeca = p;
            corpo += page.mid(0, page.size() - 1);
        }
        QCOMPARE(comeca, firstPage);
        QCOMPARE(corpo.first(), QStringLiteral("INÍCIO DO DOCUMENTO"));
        const qsizetype titulo = corpo.indexOf(QStringLiteral("DESCRIÇÃO"));
        QCOMPARE(corpo.count(QStringLiteral("DESCRIÇÃO")), 1);
        QCOMPARE(corpo.mid(corpo.size() - 2), QStringList({"FIM DO TEXTO", "ASSINATURA"}));
        const QStringList texto = corpo.mid(titulo + 1, corpo.size() - titulo - 3);
        if (linhas > 0)
            QCOMPARE(texto, esperado);
        else
            QCOMPARE(texto.join(u' ').simplified().split(u' '), esperado);
    }

    // A table's heads are printed again under the page header of every
    // page its rows go on to, and on no page it has not reached or has
    // left: a ledger inside its host, whose text goes on after it.
    void tableHeadsOnEveryPageOfItsRows()
    {
        const int n = 150;
        const int notas = 90;
        Report host = ledgerInAHost(n, notas);
        const std::optional<ReportDocument> doc = host.layout();
        QVERIFY(doc);
        QCOMPARE(intoTheFooter(*doc, host), QStringList());
        QVERIFY(host.exportPdf(pdf("heads")));
        const int pages = PdfTools::pageCount(pdf("heads"));
        QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));
        QStringList linhas;
        QStringList notasLidas;
        int comCabeca = 0;
        for (int p = 1; p <= pages; ++p) {
            const QStringList page = PdfTools::lines(pdf("heads"), p);
            QCOMPARE(page.first(), QStringLiteral("PRESTAÇÃO DE CONTAS"));
            QCOMPARE(page.last(), QString::number(p));
            const QStringList corpo = page.mid(1, page.size() - 2);
            const bool razao = std::any_of(corpo.begin(), corpo.end(), [](const QString &l) {
                return l.startsWith(QStringLiteral("LINHA")) || l == QStringLiteral("TOTAIS");
            });
            const bool cabeca = std::any_of(corpo.begin(), corpo.end(), [](const QString &l) {
                return l.simplified() == QStringLiteral("Histórico Despesas R$");
            });
            QCOMPARE(cabeca, razao);
            if (cabeca) {
                ++comCabeca;
                const int onde = p == 1 ? 1 : 0;  // under "Empenho" on the first page
                QCOMPARE(corpo[onde].simplified(), QStringLiteral("Histórico Despesas R$"));
                if (p == 1)
                    QCOMPARE(corpo[onde + 1], QStringLiteral("ADIANTAMENTO"));
            }
            for (const QString &l : corpo) {
                if (l.startsWith(QStringLiteral("LINHA")))
                    linhas << l.simplified().section(u' ', 0, 1);
                if (l.startsWith(QStringLiteral("Nota")))
                    notasLidas << l;
            }
        }
        QVERIFY2(comCabeca >= 3, qPrintable(QString::number(comCabeca)));
        QCOMPARE(linhas.size(), n);
        for (int i = 1; i <= n; ++i)
            QCOMPARE(linhas[i - 1], QStringLiteral("LINHA %1").arg(i));
        QCOMPARE(notasLidas.size(), notas);
        QCOMPARE(notasLidas.last(), QStringLiteral("Nota %1").arg(notas));
        // The notes end on a page of their own, without the ledger's heads.
        QVERIFY(!PdfTools::text(pdf("heads"), pages).contains(QStringLiteral("Histórico")));
    }

    // The heads of a table in the report's own group header come again on
    // the next pages; the report header before the table brings none.
    void groupHeadsOnTheNextPages()
    {
        Report r("Planilha");
        const int w = r.printableWidth();
        r.data = ReportData({"RAZAO"});
        for (int i = 1; i <= 80; ++i)
            r.data.addRow({QStringLiteral("FORNECEDOR %1").arg(i)});
        r.reportHeader.height = 9000;
        r.reportHeader.addLabel("RH", QRect(0, 0, w, 400), "PLANILHA DIÁRIA DOS TRANSPORTES");
        ReportGroup &g = r.addGroup("Despesas");
        g.header.height = 700;
        g.header.addLabel("Titulo", QRect(0, 0, w, 360), "DEMONSTRATIVO DAS DESPESAS");
        g.header.addLabel("hRazao", QRect(0, 400, w, 300), "RAZÃO SOCIAL").bold();
        r.continuedHeader.height = 300;
        r.continuedHeader.addLabel("hRazao", QRect(0, 0, w, 300), "RAZÃO SOCIAL").bold();
        r.detail.height = 290;
        r.detail.addField("Razao", QRect(0, 0, w, 290), "RAZAO");
        r.pageFooter.height = 2000;
        r.pageFooter.addLabel("PF", QRect(0, 0, w, 300), "ASSINATURAS");
        QVERIFY(r.exportPdf(pdf("group")));
        const int pages = PdfTools::pageCount(pdf("group"));
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        const QStringList one = PdfTools::lines(pdf("group"), 1);
        QCOMPARE(one.mid(0, 4), QStringList({"PLANILHA DIÁRIA DOS TRANSPORTES", "DEMONSTRATIVO DAS DESPESAS", "RAZÃO SOCIAL", "FORNECEDOR 1"}));
        QCOMPARE(one.count(QStringLiteral("RAZÃO SOCIAL")), 1);
        int proxima = 1;
        for (int p = 1; p <= pages; ++p) {
            const QStringList page = PdfTools::lines(pdf("group"), p);
            if (p > 1)
                QCOMPARE(page.first(), QStringLiteral("RAZÃO SOCIAL"));
            for (const QString &l : page) {
                if (l.startsWith(QStringLiteral("FORNECEDOR")))
                    QCOMPARE(l, QStringLiteral("FORNECEDOR %1").arg(proxima++));
            }
        }
        QCOMPARE(proxima, 81);
    }

    // Pages chosen in the print dialog: only those print, numbered as in
    // the whole document.
    void pageRangesPrintTheirPagesOnly()
    {
        auto r = ledger(expenseLines(120));
        const std::optional<ReportDocument> doc = r->layout();
        QVERIFY(doc);
        QCOMPARE(doc->pages.size(), 3);
        QPdfWriter writer(pdf("range"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPageRanges ranges;
        ranges.addPage(2);
        writer.setPageRanges(ranges);
        QVERIFY(ReportEngine::paint(*doc, &writer));
        QCOMPARE(PdfTools::pageCount(pdf("range")), 1);
        QCOMPARE(PdfTools::lines(pdf("range")).last().simplified(), QStringLiteral("Pag: 2 de 3"));
    }
};

QTEST_MAIN(TstReportEngine)
#include "tst_reportengine.moc"
