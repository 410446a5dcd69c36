#include "advances/arPrestContas.h"
#include "advances/arRequisicao.h"
#include "core/ConfigIni.h"
#include "core/Funcao.h"
#include "core/platform/ReportEngine.h"
#include "support/PdfTools.h"
#include "support/TestEnv.h"
#include "support/UmAdiantamento.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The amounts of the statement's detail lines of one page, in order: the
// line's number, its expense and the balance after it.
struct Linha
{
    int numero;
    QString despesa;
    QString saldo;
};
QList<Linha> linhasDaPagina(const QString &pdf, int pagina)
{
    static const QRegularExpression re(
        QStringLiteral("^(\\d+)\\s+\\d\\d/\\d\\d/\\d{4}\\s+.*?\\s(-?[\\d.]+,\\d\\d)\\s+(-?[\\d.]+,\\d\\d)$"));
    QList<Linha> out;
    for (const QString &l : PdfTools::lines(pdf, pagina)) {
        const auto m = re.match(l);
        if (m.hasMatch())
            out.append({m.captured(1).toInt(), m.captured(2), m.captured(3)});
    }
    return out;
}

// The balance on the "ADIANTAMENTO" row of a page.
QString trazido(const QString &pdf, int pagina)
{
    static const QRegularExpression re(QStringLiteral("^ADIANTAMENTO\\s+(-?[\\d.]+,\\d\\d)$"));
    for (const QString &l : PdfTools::lines(pdf, pagina)) {
        const auto m = re.match(l);
        if (m.hasMatch())
            return m.captured(1);
    }
    return QString();
}

} // namespace

class TstDocumentosAdiantamento : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    QTemporaryDir dir;

    QString pdf(const QString &name) const { return dir.filePath(name + ".pdf"); }
    QString exporta(Report &r, const QString &name)
    {
        QString error;
        if (!r.exportPdf(pdf(name), &error))
            qWarning("%s", qPrintable(error));
        return pdf(name);
    }
    QString prestacao(const QString &name)
    {
        std::unique_ptr<Report> r = arPrestContas::criar(526, QDateTime(QDate(2026, 12, 12), QTime(15, 47)));
        return r ? exporta(*r, name) : QString();
    }

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    // Three copies of one voucher: the same servant, body, type, due date,
    // empenho, payment order and amounts in each, "0,00" of interest, and
    // a bar code on the third that reads back as the 44 digits.
    void voucherCopiesAndBarCode()
    {
        UmAdiantamento::cria();
        const std::optional<arRequisicao::Guia> guia = arRequisicao::consulta(12326, Money::fromCents(37950));
        QVERIFY(guia);
        std::unique_ptr<Report> r = arRequisicao::criar(*guia);
        QVERIFY(r);
        const QString file = exporta(*r, "guia");
        QCOMPARE(PdfTools::pageCount(file), 1);
        const QString text = PdfTools::text(file);
        for (const char *once : {"Via Empenho", "Via Contribuinte"})
            QCOMPARE(text.count(QString::fromUtf8(once)), 1);
        for (const char *thrice :
             {"GUIA DE ARRECADAÇÃO", "PREFEITURA DO MUNICIPIO DE Vilamorena", "DEVOLUÇÃO DE ADIANTAMENTO",
              "Luiz Fernando Almeida", "Secretaria Municipal de Saúde", "Viagens", "07/12/2026", "00123/26", "4120",
              "JUROS+MULTA:", "AUTENTICAÇÃO MECÂNICA", "0,00"})
            QVERIFY2(text.count(QString::fromUtf8(thrice)) == 3, thrice);
        QCOMPARE(text.count("379,50"), 6);  // subtotal and total of each copy
        QCOMPARE(text.count("Recorte aqui"), 2);
        const QString digits = arRequisicao::barras(*guia);
        QCOMPARE(digits.size(), 44);
        QVERIFY(digits.startsWith("0009"));
        QVERIFY(digits.contains("0000037950"));
        QCOMPARE(PdfTools::barcodes(PdfTools::toPng(file, 1, 300)), QStringList{"I2/5:" + digits});
    }

    // A voucher whose due date no bar code can carry is not made: the bar
    // code's own box tells why.
    void voucherWithoutDueDateIsRefused()
    {
        UmAdiantamento::cria();
        TestEnv::exec("UPDATE Adiantamento SET FECHAR_EM = NULL");
        QVERIFY(!arRequisicao::Monta_guia(12326, Money::fromCents(37950)));
        QCOMPARE(env->dialogs.messages().size(), 1);
        QVERIFY(env->dialogs.lastMessage().text.contains("vencimento"));
        QVERIFY(!arRequisicao::Monta_guia(99926, Money::fromCents(100)));  // no such advance
        QVERIFY(env->dialogs.lastMessage().text.contains("Função imprimir"));
    }

    // 500,00 with 100,00, 20,50 and 300,00: the running balances, the
    // value on the "ADIANTAMENTO" row, 79,50 not applied with its words,
    // the moment of printing, and the footer.
    void statementOfThreeLines()
    {
        UmAdiantamento::cria();
        for (const auto &[dia, valor] : {std::pair{"2026-12-03", 1000000}, {"2026-12-04", 205000}, {"2026-12-05", 3000000}})
            TestEnv::exec("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS) "
                          "VALUES (12326, ?, 'NF', 'POSTO', ?)",
                          {dia, valor});
        const QString file = prestacao("tres");
        QCOMPARE(PdfTools::pageCount(file), 1);
        const QList<Linha> l = linhasDaPagina(file, 1);
        QCOMPARE(l.size(), 3);
        QCOMPARE((QStringList{l[0].saldo, l[1].saldo, l[2].saldo}), (QStringList{"400,00", "379,50", "79,50"}));
        QCOMPARE(trazido(file, 1), QString("500,00"));
        const QString text = PdfTools::text(file).simplified();
        QVERIFY(text.contains("Importância não Aplicada.: 79,50 (setenta e nove reais e cinquenta centavos)"));
        QVERIFY(text.contains("Momento (dia e hora).....: 12/12/2026 15:47"));
        QVERIFY(text.contains("Vilamorena, 12 de dezembro de 2026"));
        for (const char *s : {"PRESTAÇÃO DE CONTAS DE ADIANTAMENTO", "Responsável....: Luiz Fernando Almeida",
                              "Cargo ou Função: Enfermeiro", "Empenho n°.: 00123/26", "Data de Abertura: 01/12/2026",
                              "Data de Ínicio: 02/12/2026", "Roberto Alves Nogueira", "Ordenador da Despesa",
                              "Responsável pelo Empenho", "Data da Baixa"})
            QVERIFY2(text.contains(QString::fromUtf8(s)), s);
    }

    // 41 lines a page; each page's "ADIANTAMENTO" row brings the balance
    // after the last line of the page before, on every page, and every
    // page has the footer.
    void statementCarriesBalance_data()
    {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("paginas");
        QTest::addColumn<int>("pagina");       // a page to look at
        QTest::addColumn<int>("primeira");     // the number of its first line
        QTest::addColumn<QString>("saldo");    // what it brings
        QTest::newRow("45 lines, page 2") << 45 << 2 << 2 << 42 << "90,00";
        QTest::newRow("500 lines, page 12") << 500 << 13 << 12 << 452 << "49,00";
        QTest::newRow("500 lines, page 13") << 500 << 13 << 13 << 493 << "8,00";
    }
    void statementCarriesBalance()
    {
        QFETCH(int, linhas);
        QFETCH(int, paginas);
        QFETCH(int, pagina);
        QFETCH(int, primeira);
        QFETCH(QString, saldo);
        UmAdiantamento::cria();
        UmAdiantamento::linhas(linhas, linhas > 100 ? Money::fromReais(1) : Money::fromReais(10));
        const QString file = prestacao(QString("carry%1").arg(linhas));
        QCOMPARE(PdfTools::pageCount(file), paginas);
        for (int p = 1; p <= paginas; ++p) {
            const QList<Linha> l = linhasDaPagina(file, p);
            QCOMPARE(l.size(), p < paginas ? 41 : linhas - 41 * (paginas - 1));
            QCOMPARE(l.first().numero, 41 * (p - 1) + 1);
            QVERIFY(PdfTools::text(file, p).contains("Dados preenchidos pelo controle interno"));
            if (p > 1) {
                QCOMPARE(trazido(file, p), linhasDaPagina(file, p - 1).last().saldo);
            }
        }
        QCOMPARE(linhasDaPagina(file, pagina).first().numero, primeira);
        QCOMPARE(trazido(file, pagina), saldo);
    }

    // Expenses above the value: the balances turn negative, nothing is
    // left to apply and no words are printed.
    void overspentStatementHasNoWords()
    {
        UmAdiantamento::cria();
        UmAdiantamento::linhas(6, Money::fromReais(100));
        const QString file = prestacao("over");
        const QList<Linha> l = linhasDaPagina(file, 1);
        QCOMPARE(l.last().saldo, QString("-100,00"));
        const QString text = PdfTools::text(file).simplified();
        QVERIFY(text.contains("Importância não Aplicada.: 0,00 Data do Recolhimento"));
        QVERIFY(!text.contains("reais"));
    }

    // Without lines: the value, no lines, the footer with the whole value.
    // Lines of one date print in the order of their keys.
    void emptyStatementAndOrderOfOneDay()
    {
        UmAdiantamento::cria();
        QString file = prestacao("vazia");
        QCOMPARE(linhasDaPagina(file, 1).size(), 0);
        QCOMPARE(trazido(file, 1), QString("500,00"));
        QVERIFY(PdfTools::text(file).simplified().contains("Importância não Aplicada.: 500,00 (quinhentos reais)"));

        TestEnv::exec("INSERT INTO PrestContas (SEQ, PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS) VALUES "
                      "(7, 12326, '2026-12-04', 'B', 'SEGUNDO', 10000), (3, 12326, '2026-12-04', 'A', 'PRIMEIRO', 10000), "
                      "(9, 12326, '2026-12-03', 'C', 'ANTES', 10000)");
        file = prestacao("ordem");
        const QString text = PdfTools::text(file);
        QVERIFY(text.indexOf("ANTES") < text.indexOf("PRIMEIRO"));
        QVERIFY(text.indexOf("PRIMEIRO") < text.indexOf("SEGUNDO"));
    }

    // A requisition without an advance has no statement.
    void statementWithoutAdvance()
    {
        UmAdiantamento::cria();
        QVERIFY(!arPrestContas::criar(999, QDateTime::currentDateTime()));
        QVERIFY(env->dialogs.lastMessage().text.contains("não tem adiantamento"));
    }

    // The print settings choose: valor2 = 0 goes to the print dialog, 1 or
    // a missing key to the preview.
    void printOrPreview_data()
    {
        QTest::addColumn<QString>("valor2");
        QTest::addColumn<QString>("kind");
        QTest::newRow("0 prints") << "0" << "print";
        QTest::newRow("1 previews") << "1" << "preview";
        QTest::newRow("missing previews") << "" << "preview";
    }
    void printOrPreview()
    {
        QFETCH(QString, valor2);
        QFETCH(QString, kind);
        UmAdiantamento::cria();
        UmAdiantamento::linhas(2, Money::fromReais(10));
        QVERIFY(ConfigIni::grava(ConfigIni::Chave::Preview, valor2));
        env->dialogs.printAnswers << true;
        QVERIFY(arPrestContas::Imprime_prestacao(526));
        QCOMPARE(env->dialogs.shown.last().kind, kind);
        QCOMPARE(env->dialogs.printed.size(), 1);
        QVERIFY(PdfTools::text(env->dialogs.printed.last()).contains("FORNECEDOR 2"));
    }
};

QTEST_MAIN(TstDocumentosAdiantamento)
#include "tst_documentosadiantamento.moc"
