#include "core/platform/report/Report.h"
#include "support/PdfTools.h"
#include "support/TestEnv.h"
#include "trips/arTransporte.h"

#include <QRegularExpression>
#include <QTest>

// The trip sheet over the demo rows: trip 0001 of the advance 00951/26 to
// Belo Horizonte with the lines 0027-0029 (616,00), trip 0003 of 00783/26
// without lines. The same sheet of the transport sheets: sheet 0002 of
// 00978/26 with its line 0002 (355,10), sheet 0003 without lines.

namespace {

void linha(qint64 empenho, const QString &dataIso, const QString &ordem, const QString &historico, qint64 unidades,
           qint64 viagem)
{
    TestEnv::exec("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM) "
                  "VALUES (?, ?, ?, ?, ?, ?)",
                  {empenho, dataIso, ordem, historico, unidades, viagem});
}

// The sheet of a trip as a PDF, read back as its trimmed lines.
QStringList folha(const TestEnv &env, qint64 viagem, int pagina = 0, int *paginas = nullptr)
{
    std::unique_ptr<Report> r = arTransporte::Viagem(viagem);
    if (!r)
        return {QStringLiteral("no report")};
    const QString pdf = env.file(QStringLiteral("viagem%1.pdf").arg(viagem));
    if (!r->exportPdf(pdf))
        return {QStringLiteral("no pdf")};
    if (paginas)
        *paginas = PdfTools::pageCount(pdf);
    return PdfTools::lines(pdf, pagina);
}

// The transport sheet `item` as a PDF, read back as its trimmed lines.
QStringList transporte(const TestEnv &env, qint64 item)
{
    std::unique_ptr<Report> r = arTransporte::Transporte(item);
    if (!r)
        return {QStringLiteral("no report")};
    const QString pdf = env.file(QStringLiteral("transporte%1.pdf").arg(item));
    if (!r->exportPdf(pdf))
        return {QStringLiteral("no pdf")};
    return PdfTools::lines(pdf);
}

// The lines after the heading (whose first box is a date too).
QStringList depoisDoCabecalho(const QStringList &linhas)
{
    const qsizetype i = linhas.indexOf(QStringLiteral("DEMONSTRATIVO DAS DESPESAS CONTRAÍDAS"));
    return i < 0 ? QStringList{QStringLiteral("no heading")} : linhas.mid(i);
}

// The lines that begin with a date: the sheet's expense lines.
QStringList linhasDeDespesa(const QStringList &linhas)
{
    QStringList out;
    for (const QString &l : linhas)
        if (QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}\\s")).match(l).hasMatch())
            out << l.simplified();
    return out;
}

bool tem(const QStringList &linhas, const QString &texto)
{
    for (const QString &l : linhas)
        if (l.simplified().contains(texto))
            return true;
    return false;
}

}  // namespace

class TstArTransporte : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true}); }
    void cleanup() { env.reset(); }

    void theSheetOfATripWithItsLinesAndTotal()
    {
        const QStringList l = folha(*env, 1);
        for (const QString &t : {QStringLiteral("PREFEITURA MUNICIPAL DE VILAMORENA"),
                                 QStringLiteral("PLANILHA DIÁRIA DOS TRANSPORTES"),
                                 QStringLiteral("Secretaria Municipal de Saúde"),
                                 QStringLiteral("Belo Horizonte - MG 320 KM"),
                                 QStringLiteral("Superintendência Regional de Saúde - Cidade Administrativa"),
                                 QStringLiteral("VW Gol 1.6 QNB-4F21 09/12/2026 07:00 10/12/2026 19:30"),
                                 QStringLiteral("Entrega da documentação do programa estadual de imunização"),
                                 QStringLiteral("DEMONSTRATIVO DAS DESPESAS CONTRAÍDAS"),
                                 QStringLiteral("DATA RAZÃO SOCIAL DOC. FISCAIS VALOR"), QStringLiteral("TOTAL 616,00"),
                                 QStringLiteral("João Batista Rocha"),
                                 QStringLiteral("Luiz Fernando Almeida - Enfermeiro / Patrícia Gomes Ribeiro"),
                                 QStringLiteral("Pernoite em Belo Horizonte."),
                                 QStringLiteral("Assinatura do Responsável Assinatura de quem usufruiu da viagem"),
                                 QStringLiteral("(Servidor Responsável pelo Empenho) (Servidor Responsável pela Viagem)")})
            QVERIFY2(tem(l, t), qPrintable(t + QStringLiteral(" not in:\n") + l.join(u'\n')));
        QCOMPARE(linhasDeDespesa(l), (QStringList{"09/12/2026 AUTO POSTO TREVO LTDA NF 91533 280,00", "09/12/2026 HOTEL CONFIANCA NF 2210 240,00", "10/12/2026 RESTAURANTE PANORAMA CF 7702 96,00"}));
    }

    // The largest amount prints whole on its line, and the total of the
    // sheet with it.
    void theLargestAmountPrintsWhole()
    {
        linha(95126, "2026-12-10", "NF 1", "OFICINA", 99999999900, 1);
        const QStringList l = folha(*env, 1);
        QVERIFY2(linhasDeDespesa(l).contains("10/12/2026 OFICINA NF 1 9.999.999,99"), qPrintable(l.join(u'\n')));
        QVERIFY2(tem(l, "TOTAL 10.000.615,99"), qPrintable(l.join(u'\n')));
    }

    void aTripWithoutLinesPrintsItsHeadingAndANilTotal()
    {
        const QStringList l = folha(*env, 3);
        QVERIFY(tem(l, "Expominas - Congresso Estadual de Educação Infantil"));
        QVERIFY(tem(l, "DATA RAZÃO SOCIAL DOC. FISCAIS VALOR"));
        QVERIFY(tem(l, "TOTAL 0,00"));
        QVERIFY(tem(l, "Mariana Costa Rezende - Professora"));
        QVERIFY(linhasDeDespesa(l).isEmpty());
    }

    void linesAreThoseOfTheTripsAdvanceByDateThenKey()
    {
        // Another advance's line with the same trip number is not the trip's;
        // a later line dated first comes first, and one of a shared date
        // after the lines stored before it.
        linha(78326, "2026-11-05", "NF 1", "OUTRO ADIANTAMENTO", 1000000, 1);
        linha(95126, "2026-12-10", "NF 2", "MESMO DIA", 50000, 1);
        linha(95126, "2026-12-08", "NF 3", "ANTES", 20000, 1);
        const QStringList l = folha(*env, 1);
        QCOMPARE(linhasDeDespesa(l), (QStringList{"08/12/2026 ANTES NF 3 2,00", "09/12/2026 AUTO POSTO TREVO LTDA NF 91533 280,00", "09/12/2026 HOTEL CONFIANCA NF 2210 240,00", "10/12/2026 RESTAURANTE PANORAMA CF 7702 96,00", "10/12/2026 MESMO DIA NF 2 5,00"}));
        QVERIFY(tem(l, "TOTAL 623,00"));
    }

    // A sheet of more lines than a page holds: the foot on every page, the
    // heads of the columns again over the lines of the next page.
    void theFootIsOnEveryPageOfALongSheet()
    {
        for (int i = 0; i < 30; ++i)
            linha(95126, "2026-12-11", QStringLiteral("NF %1").arg(100 + i), "POSTO", 100000, 2);
        int paginas = 0;
        QStringList todas = folha(*env, 2, 0, &paginas);
        QCOMPARE(paginas, 2);
        QCOMPARE(linhasDeDespesa(todas).size(), 32);
        for (int p = 1; p <= paginas; ++p) {
            const QStringList l = folha(*env, 2, p);
            QVERIFY2(tem(l, "NOME DO MOTORISTA"), qPrintable(QString::number(p)));
            QVERIFY(tem(l, "João Batista Rocha"));
            QVERIFY(tem(l, "Luiz Fernando Almeida - Enfermeiro"));
            QVERIFY(tem(l, "OBSERVAÇÕES"));
            QVERIFY(tem(l, "(Servidor Responsável pelo Empenho) (Servidor Responsável pela Viagem)"));
        }
        QVERIFY(tem(folha(*env, 2, 2), "TOTAL 492,50"));
        // The heads of the lines' columns once on the first page and again
        // over the lines of the second; the title of the lines once.
        const QString cabecas = QStringLiteral("DATA RAZÃO SOCIAL DOC. FISCAIS VALOR");
        const QStringList um = folha(*env, 2, 1);
        const QStringList dois = folha(*env, 2, 2);
        QCOMPARE(um.filter(QStringLiteral("DOC. FISCAIS")).size(), 1);
        QCOMPARE(dois.filter(QStringLiteral("DOC. FISCAIS")).size(), 1);
        QCOMPARE(dois.first().simplified(), cabecas);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}\\s")).match(dois[1]).hasMatch());
        QVERIFY(!tem(dois, "DEMONSTRATIVO DAS DESPESAS CONTRAÍDAS"));
        QCOMPARE(linhasDeDespesa(um).size() + linhasDeDespesa(dois).size(), 32);
    }

    // A transport sheet prints its own columns: its date, destination,
    // place, vehicle, plate, the odometer readings and the distance
    // driven, the reason, its lines by document date then key with their
    // total, the driver and the companions.
    void theTransportSheetWithItsLines()
    {
        TestEnv::exec("INSERT INTO ItensTransp (IDENT_TRANSP, DATADOC, RAZAO, DOCUMENTO, VALOR) VALUES "
                      "(2, '2026-11-27', 'BORRACHARIA', 'RPA 7', 400000), (2, '2026-11-26', 'ANTES', 'CF 1', 5000)");
        const QStringList l = transporte(*env, 2);
        for (const QString &t : {QStringLiteral("PLANILHA DIÁRIA DOS TRANSPORTES"),
                                 QStringLiteral("27/11/2026 Vilamorena - zona rural"),
                                 QStringLiteral("Estrada do Pinhal e ponte do Ribeirão Claro"),
                                 QStringLiteral("Caminhão basculante MB 1718 HMT-2J47 45388 km 45603 km 215 km"),
                                 QStringLiteral("Transporte de cascalho para a recuperação da Estrada do Pinhal."),
                                 QStringLiteral("TOTAL 395,60"), QStringLiteral("Sebastião Moreira Dias"),
                                 QStringLiteral("Pedro Lopes - Operador de máquinas / Carlos Henrique Souza"),
                                 QStringLiteral("Três viagens de cascalho da jazida do Pinhal."),
                                 QStringLiteral("Assinatura do Responsável Assinatura de quem usufruiu da viagem")})
            QVERIFY2(tem(l, t), qPrintable(t + QStringLiteral(" not in:\n") + l.join(u'\n')));
        QCOMPARE(linhasDeDespesa(depoisDoCabecalho(l)), (QStringList{"26/11/2026 ANTES CF 1 0,50", "27/11/2026 POSTO SAO CRISTOVAO NF 11955 355,10", "27/11/2026 BORRACHARIA RPA 7 40,00"}));
    }

    void aTransportSheetWithoutLinesPrintsItsHeading()
    {
        const QStringList l = transporte(*env, 3);
        QVERIFY(tem(l, "Concessionária Mercedes-Benz - oficina"));
        QVERIFY(tem(l, "45603 km 45795 km 192 km"));
        QVERIFY(tem(l, "TOTAL 0,00"));
        QVERIFY(linhasDeDespesa(depoisDoCabecalho(l)).isEmpty());
        QCOMPARE(arTransporte::consultaTransporte(99)->rowCount(), 0);
    }

    void aTripThatIsNotThereHasNoRow()
    {
        const std::optional<ReportData> d = arTransporte::consultaViagem(99);
        QVERIFY(d);
        QCOMPARE(d->rowCount(), 0);
        // The trip's own columns by name, none of the lines' among them.
        QVERIFY(d->columnIndex("DISTANCIA") >= 0 && d->columnIndex("DESPESAS") >= 0);
    }
};

QTEST_MAIN(TstArTransporte)
#include "tst_artransporte.moc"
