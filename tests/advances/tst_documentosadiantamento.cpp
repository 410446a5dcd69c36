#include "advances/accounting/ArquivoDespesas.h"
#include "advances/accounting/arPrestContas.h"
#include "advances/accounting/cPrestContas.h"
#include "advances/advance/arRequisicao.h"
#include "advances/advance/cAdiantamento.h"
#include "core/platform/report/ReportEngine.h"
#include "core/routines/ConfigIni.h"
#include "core/routines/Funcao.h"
#include "core/routines/Valores.h"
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

// The amount "Importância não Aplicada" of the statement.
QString naoAplicada(const QString &pdf)
{
    static const QRegularExpression re(QStringLiteral("Importância não Aplicada\\.:\\s+(-?[\\d.]+,\\d\\d)"));
    return re.match(PdfTools::text(pdf, 1)).captured(1);
}

Money quantia(const QString &texto)
{
    return Money::parse(texto).value_or(Money::overflow());
}

// Reads every page of a statement as printed and checks that it adds up:
// each page opens with the balance the page before ended with (the value
// on the first), each balance is the one before it less the expense
// printed on its line, and the amount not applied is the last balance
// when money is left. Gives the last balance.
Money confereSaldos(const QString &pdf, int paginas, Money valor)
{
    Money saldo = valor;
    int numero = 0;
    for (int p = 1; p <= paginas; ++p) {
        if (quantia(trazido(pdf, p)) != saldo)
            qFatal("page %d brings %s instead of %s", p, qPrintable(trazido(pdf, p)), qPrintable(saldo.toString()));
        for (const Linha &l : linhasDaPagina(pdf, p)) {
            if (l.numero != ++numero)
                qFatal("line %d missing", numero);
            saldo -= quantia(l.despesa);
            if (quantia(l.saldo) != saldo)
                qFatal("line %d: %s less %s printed as %s", numero, qPrintable((saldo + quantia(l.despesa)).toString()),
                       qPrintable(l.despesa), qPrintable(l.saldo));
        }
    }
    const QString resto = naoAplicada(pdf);
    if (quantia(resto) != (saldo > Money() ? saldo : Money()))
        qFatal("not applied %s, last balance %s", qPrintable(resto), qPrintable(saldo.toString()));
    return saldo;
}

}  // namespace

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
        std::unique_ptr<Report> r = arPrestContas::criar(env->dono(),
                                                         526, QDateTime(QDate(2026, 12, 12), QTime(15, 47)));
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
        std::unique_ptr<Report> r = arRequisicao::criar(env->dono(), *guia);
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
        const QString digits = arRequisicao::barras(env->dono(), *guia);
        QCOMPARE(digits.size(), 44);
        QVERIFY(digits.startsWith("0009"));
        QVERIFY(digits.contains("0000037950"));
        QCOMPARE(PdfTools::barcodes(PdfTools::toPng(file, 1, 300)), QStringList{"I2/5:" + digits});
    }

    // A voucher whose due date no bar code can carry is not made: the bar
    // code's own box tells why. An advance that is not there (deleted on
    // another computer) is told in the plain words of one that has gone,
    // no internal error, and the caller learns that this was the cause.
    void voucherWithoutDueDateIsRefused()
    {
        UmAdiantamento::cria();
        TestEnv::exec("UPDATE Adiantamento SET FECHAR_EM = NULL");
        bool semAdiantamento = true;
        QVERIFY(!arRequisicao::Monta_guia(env->dono(), 12326, Money::fromCents(37950), &semAdiantamento));
        QVERIFY(!semAdiantamento);
        QCOMPARE(env->dialogs.messages().size(), 1);
        QVERIFY(env->dialogs.lastMessage().text.contains("vencimento"));
        env->dialogs.clear();
        QVERIFY(!arRequisicao::Monta_guia(env->dono(), 99926, Money::fromCents(100), &semAdiantamento));
        QVERIFY(semAdiantamento);
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList{"O adiantamento do empenho 00999/26 não foi encontrado: ele pode ter sido excluído."});
        QCOMPARE(env->dialogs.lastMessage().title, QString("Aviso"));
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
        // clang-format off
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("paginas");
        QTest::addColumn<int>("pagina");       // a page to look at
        QTest::addColumn<int>("primeira");     // the number of its first line
        QTest::addColumn<QString>("saldo");    // what it brings
        QTest::newRow("45 lines, page 2") << 45 << 2 << 2 << 42 << "90,00";
        QTest::newRow("500 lines, page 12") << 500 << 13 << 12 << 452 << "49,00";
        QTest::newRow("500 lines, page 13") << 500 << 13 << 13 << 493 << "8,00";
        // clang-format on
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

    // Amounts with more than two decimals, from the import file and typed,
    // come in rounded half up to whole cents; the statement of 130 such
    // lines then adds up as printed, page after page, and the refund of the
    // closing is what it leaves.
    void threeDecimalAmountsAddUpAsPrinted()
    {
        UmAdiantamento::cria();
        const char *valores[] = {"1,005", "1,0005", "0,005", "2,994", "0,0151", "3,3350"};
        QByteArray arquivo;
        Money soma;
        for (int i = 0; i < 130; ++i) {
            const QString v = QString::fromLatin1(valores[i % 6]);
            arquivo += QStringLiteral("%1;00123/26;0%2/12/2026;NF %1;POSTO;%3\r\n").arg(i + 1).arg(2 + i % 5).arg(v).toLatin1();
            soma += Money::parseToCents(v).value_or(Money::overflow());
        }
        const LeituraArquivo lido = Le_Arquivo_Despesas(arquivo, [](qint64) { return std::optional<bool>(true); });
        QVERIFY(lido.falhas.isEmpty());
        QList<LinhaDespesa> linhas;
        for (const LinhaArquivo &l : lido.linhas)
            linhas.append({l.data, l.ordem, l.historico, l.valor, 0});
        LinhaDespesa digitada;
        QVERIFY(!cPrestContas::Confere_Linha({"07/12/2026", "NF 131", "posto", "10,125"}, {}, {}, &digitada));
        QCOMPARE(digitada.Despesas, Money::fromCents(1013));
        linhas.append(digitada);
        soma += digitada.Despesas;
        QVERIFY(gPrestContas().Substitui_Prest(UmAdiantamento::Empenho, linhas, {}));
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM PrestContas WHERE DESPESAS % 100 <> 0").toInt(), 0);
        QCOMPARE(TestEnv::scalar("SELECT SUM(DESPESAS) FROM PrestContas").toLongLong(), soma.units());

        const QString file = prestacao("decimais");
        QCOMPARE(PdfTools::pageCount(file), 4);
        const Money ultimo = confereSaldos(file, 4, Money::fromReais(500));
        QCOMPARE(ultimo, Money::fromReais(500) - soma);
        QCOMPARE(cAdiantamento::Soma_despesas(env->dono(), UmAdiantamento::Empenho), std::optional<Money>(soma));
    }

    // Lines stored with a fraction of a cent before amounts were rounded
    // on entry stay as stored, but print, add up and close as they show:
    // 1,005, 1,0005 and 0,005 of 700,00 are 1,01, 1,00 and 0,01.
    void storedFractionsOfACentCountAsTheyShow()
    {
        UmAdiantamento::cria({.valor = Money::fromReais(700)});
        TestEnv::exec("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS) VALUES "
                      "(12326, '2026-12-03', 'A', 'UM', 10050), (12326, '2026-12-04', 'B', 'DOIS', 10005), "
                      "(12326, '2026-12-05', 'C', 'TRES', 50)");
        const QString file = prestacao("antigas");
        const QList<Linha> l = linhasDaPagina(file, 1);
        QCOMPARE(l.size(), 3);
        QCOMPARE((QStringList{l[0].despesa, l[1].despesa, l[2].despesa}), (QStringList{"1,01", "1,00", "0,01"}));
        QCOMPARE((QStringList{l[0].saldo, l[1].saldo, l[2].saldo}), (QStringList{"698,99", "697,99", "697,98"}));
        QCOMPARE(confereSaldos(file, 1, Money::fromReais(700)), Money::fromCents(69798));
        QCOMPARE(cAdiantamento::Soma_despesas(env->dono(), UmAdiantamento::Empenho), std::optional<Money>(Money::fromCents(202)));
        QCOMPARE(TestEnv::scalar("SELECT SUM(DESPESAS) FROM PrestContas").toLongLong(), 20105);  // not rewritten
    }

    // A balance that overflows (lines stored before amounts had a limit)
    // prints no statement: the error box tells it.
    void anOverflowingBalancePrintsNothing()
    {
        UmAdiantamento::cria();
        TestEnv::exec("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS) VALUES "
                      "(12326, '2026-12-03', 'A', 'UM', -9223372036854775807)");
        QVERIFY(!arPrestContas::criar(env->dono(), 526, QDateTime(QDate(2026, 12, 12), QTime(15, 47))));
        QCOMPARE(env->dialogs.messages().size(), 1);
        QVERIFY(env->dialogs.lastMessage().text.contains("Número do erro:6\n"));
        QVERIFY(env->dialogs.lastMessage().text.contains("Função imprimir"));
    }

    // The largest amounts print whole in every box of the statement and the
    // voucher: the value brought, the expenses, the balances down to the
    // most negative, the amount not applied, the voucher's copies and its
    // bar code.
    void theLargestAmountsPrintWhole()
    {
        UmAdiantamento::cria({.valor = Valor_Maximo});
        const QString pequeno = QStringLiteral("0,01");
        const QString maior = Texto_Valor_Maximo();
        TestEnv::exec("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS) VALUES "
                      "(12326, '2026-12-03', 'A', 'UM', 100), (12326, '2026-12-04', 'B', 'DOIS', ?), "
                      "(12326, '2026-12-05', 'C', 'TRES', ?)",
                      {Valor_Maximo.units(), -Valor_Maximo.units()});
        QString file = prestacao("maiores");
        const QList<Linha> l = linhasDaPagina(file, 1);
        QCOMPARE(l.size(), 3);
        QCOMPARE((QStringList{l[0].despesa, l[1].despesa, l[2].despesa}), (QStringList{pequeno, maior, "-" + maior}));
        QCOMPARE((QStringList{l[0].saldo, l[1].saldo, l[2].saldo}), (QStringList{"9.999.999,98", "-0,01", "9.999.999,98"}));
        QCOMPARE(trazido(file, 1), maior);
        QCOMPARE(naoAplicada(file), QStringLiteral("9.999.999,98"));

        // The most negative balance.
        TestEnv::exec("UPDATE PrestContas SET DESPESAS = ? WHERE HISTORICO = 'TRES'", {Valor_Maximo.units()});
        TestEnv::exec("UPDATE Requisicao SET VALOR = 0");
        file = prestacao("negativo");
        QCOMPARE(linhasDaPagina(file, 1).last().saldo, "-19.999.999,99");
        TestEnv::exec("UPDATE PrestContas SET DESPESAS = 0 WHERE HISTORICO <> 'DOIS'");
        file = prestacao("negativo2");
        QCOMPARE(linhasDaPagina(file, 1).last().saldo, "-" + maior);

        const std::optional<arRequisicao::Guia> guia = arRequisicao::consulta(UmAdiantamento::Empenho, Valor_Maximo);
        QVERIFY(guia);
        std::unique_ptr<Report> r = arRequisicao::criar(env->dono(), *guia);
        QVERIFY(r);
        file = exporta(*r, "guia-maior");
        QCOMPARE(PdfTools::text(file).count(maior), 6);  // the subtotal and the total of each copy
        QVERIFY(arRequisicao::barras(env->dono(), *guia).contains("0999999999"));
    }

    // Every figure the statement can print shows whole in its box, however
    // far an overspent advance goes below zero: the balance carried in bold
    // into each page, each line's expense and balance. Read back page after
    // page, they still add up.
    void everyFigureOfTheStatementPrintsWhole_data()
    {
        // clang-format off
        QTest::addColumn<int>("noLimite");    // lines of 9.999.999,99
        QTest::addColumn<qint64>("antiga");   // units of a line stored before amounts had a bound; 0: none
        QTest::addColumn<int>("paginas");
        QTest::addColumn<QString>("ultimoTrazido");
        QTest::newRow("many lines at the bound") << 130 << qint64(0) << 4 << "-1.229.999.498,77";
        QTest::newRow("an older line beyond any bound")
            << 41 << qint64(9'000'000'000'000'000'000) << 2 << "-900.000.399.999.499,60";
        // clang-format on
    }
    void everyFigureOfTheStatementPrintsWhole()
    {
        QFETCH(int, noLimite);
        QFETCH(qint64, antiga);
        QFETCH(int, paginas);
        QFETCH(QString, ultimoTrazido);
        UmAdiantamento::cria();
        if (antiga != 0)
            TestEnv::exec("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS) "
                          "VALUES (12326, '2026-11-30', 'A', 'ANTIGA', ?)",
                          {antiga});
        UmAdiantamento::linhas(noLimite, Valor_Maximo);
        const QString file = prestacao(QTest::currentDataTag());
        QCOMPARE(PdfTools::pageCount(file), paginas);
        QVERIFY(!PdfTools::text(file).contains(QChar(0x2026)));  // nothing cut with an ellipsis
        confereSaldos(file, paginas, Money::fromReais(500));
        QCOMPARE(trazido(file, paginas), ultimoTrazido);
    }

    // A requisition without an advance has no statement.
    void statementWithoutAdvance()
    {
        UmAdiantamento::cria();
        QVERIFY(!arPrestContas::criar(env->dono(), 999, QDateTime::currentDateTime()));
        QVERIFY(env->dialogs.lastMessage().text.contains("não tem adiantamento"));
    }

    // The print settings choose: valor2 = 0 goes to the print dialog, 1 or
    // a missing key to the preview.
    void printOrPreview_data()
    {
        // clang-format off
        QTest::addColumn<QString>("valor2");
        QTest::addColumn<QString>("kind");
        QTest::newRow("0 prints") << "0" << "print";
        QTest::newRow("1 previews") << "1" << "preview";
        QTest::newRow("missing previews") << "" << "preview";
        // clang-format on
    }
    void printOrPreview()
    {
        QFETCH(QString, valor2);
        QFETCH(QString, kind);
        UmAdiantamento::cria();
        UmAdiantamento::linhas(2, Money::fromReais(10));
        QVERIFY(ConfigIni::grava(ConfigIni::Chave::Preview, valor2));
        env->dialogs.printAnswers << true;
        QVERIFY(arPrestContas::Imprime_prestacao(env->dono(), 526));
        QCOMPARE(env->dialogs.shown.last().kind, kind);
        QCOMPARE(env->dialogs.printed.size(), 1);
        QVERIFY(PdfTools::text(env->dialogs.printed.last()).contains("FORNECEDOR 2"));
    }
};

QTEST_MAIN(TstDocumentosAdiantamento)
#include "tst_documentosadiantamento.moc"
