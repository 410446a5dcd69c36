#include "advances/accounting/arPrestContas.h"
#include "advances/accounting/cPrestContas.h"
#include "advances/advance/Encerramento.h"
#include "advances/advance/cAdiantamento.h"
#include "advances/main/frmOficce.h"
#include "advances/processes/cTodos.h"
#include "core/platform/files/WholeFile.h"
#include "core/platform/lists/ListView.h"
#include "core/records/Processos.h"
#include "support/Controles.h"
#include "support/PdfTools.h"
#include "support/TestEnv.h"
#include "support/UmAdiantamento.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cerrno>

using namespace UmAdiantamento;

namespace {

const QString Salvo = QStringLiteral("Registro Salvo!");
const QString Concluida = QStringLiteral("Se o registro não for excluido da listagem,\n"
                                         "será porque tem algum outro cadastro\n"
                                         "ligado a ele. Operação concluida !!!!!!");

QVariant valor(const QString &coluna, qint64 empenho = Empenho)
{
    return TestEnv::scalar(QString("SELECT %1 FROM Adiantamento WHERE EMPENHO = ?").arg(coluna), {empenho});
}

int conta(const QString &sql)
{
    return TestEnv::scalar(sql).toInt();
}

// The closing columns of the advance: FECHAMENTO|DEVOLUCAO|DATADEV.
QString fechamento()
{
    return QStringList{valor("FECHAMENTO").toString(), valor("DEVOLUCAO").toString(), valor("DATADEV").toString()}
        .join(u'|');
}

// A new advance 00777/26 of the requisition in the members.
void preenche(cAdiantamento &a)
{
    a.Empenho = 77726;
    a.processo = Processo;
    a.Abertura = QDate(2026, 12, 10);
    a.Retirada = QDate(2026, 12, 11);
    a.Fechar = QDate(2026, 12, 16);
    a.Fechamento = QDate();
    a.Devolucao = Money();
    a.Datadev = QDate();
    a.OP = 9001;
    a.Nulo = false;
}

}  // namespace

class TstCAdiantamento : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        TestEnv::deleteWindows();
        env.reset();
    }

    // Inserting asks, stores every member and confirms; altering rewrites
    // the row. "Não" writes nothing. Both announce the change.
    void saveInsertsAndAlters()
    {
        cria(Opcoes{.adiantamento = false});
        QSignalSpy anuncios(&Processos::instancia(), &Processos::alteracao);
        cAdiantamento &a = gAdiantamento();
        preenche(a);
        env->dialogs.answers << Msg::No;
        QVERIFY(!a.Save_ad(env->dono(), Gravacao::Inclui));
        QCOMPARE(conta("SELECT count(*) FROM Adiantamento"), 0);
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Confirma inclusão do novo registro?"});

        env->dialogs.clear();
        QVERIFY(a.Save_ad(env->dono(), Gravacao::Inclui));
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma inclusão do novo registro?", Salvo}));
        QCOMPARE(TestEnv::scalar("SELECT EMPENHO || '|' || PROCESSO || '|' || ABERTURA || '|' || RETIRADA || '|' || "
                                 "FECHAR_EM || '|' || ifnull(FECHAMENTO, '-') || '|' || DEVOLUCAO || '|' || "
                                 "ifnull(DATADEV, '-') || '|' || ANULADO || '|' || OP FROM Adiantamento")
                     .toString(),
                 QString("77726|526|2026-12-10|2026-12-11|2026-12-16|-|0|-|0|9001"));

        env->dialogs.clear();
        a.Nulo = true;
        a.Fechamento = QDate(2026, 12, 20);
        a.Devolucao = Money::fromCents(1050);
        a.Datadev = QDate(2026, 12, 20);
        QVERIFY(a.Save_ad(env->dono(), Gravacao::Altera));
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{"Confirma alteração do registro?", "Registro Alterado!"}));
        QCOMPARE(valor("ANULADO", 77726).toInt(), 1);
        QCOMPARE(valor("DEVOLUCAO", 77726).toLongLong(), 105000);
        QCOMPARE(valor("DATADEV", 77726).toString(), QString("2026-12-20"));
        QCOMPARE(anuncios.size(), 2);
    }

    // A taken empenho, a second advance of one requisition and an advance
    // that has gone are told in words; nothing is written.
    void saveRefusals()
    {
        cria();
        cAdiantamento &a = gAdiantamento();
        preenche(a);
        a.Empenho = Empenho;
        QVERIFY(!a.Save_ad(env->dono(), Gravacao::Inclui));
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"O empenho 00123/26 já está cadastrado."});

        env->dialogs.clear();
        a.Empenho = 77726;
        QVERIFY(!a.Save_ad(env->dono(), Gravacao::Inclui));
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList{"O processo 0005/26 já tem o adiantamento do empenho 00123/26."});
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);

        env->dialogs.clear();
        QVERIFY(!a.Save_ad(env->dono(), Gravacao::Altera));
        QVERIFY(env->dialogs.lastMessage().text.startsWith("Erro n°: 3021"));
        QCOMPARE(conta("SELECT count(*) FROM Adiantamento"), 1);
    }

    // The list's texts: empenho "00000/00", dates, refund, O.P., "SIM"/"NÃO";
    // the key of each row is its empenho.
    void listShowsAdvances()
    {
        cria();
        TestEnv::exec("UPDATE Adiantamento SET EMPENHO = 1234514, ANULADO = 1");
        TestEnv::exec("INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, VALOR, FINALIDADE) "
                      "VALUES (626, '2026-12-01', 1, 1, 100, 1)");
        TestEnv::exec("INSERT INTO Adiantamento (EMPENHO, PROCESSO, ABERTURA, FECHAMENTO, DEVOLUCAO, DATADEV) "
                      "VALUES (514, 626, '2026-12-02', '2026-12-10', 123400, '2026-12-10')");
        ListView lista;
        Prepara_Lista(&lista, cAdiantamento::formaLista());
        QVERIFY(cAdiantamento::Lista_Adiantamento(&lista, Processo));
        QCOMPARE(lista.count(), 1);
        QStringList textos;
        for (int c = 0; c < lista.columnCount(); ++c)
            textos << lista.row(0).text(c);
        QCOMPARE(textos, (QStringList{"12345/14", "01/12/2026", "02/12/2026", "07/12/2026", "", "0,00", "", "4120", "SIM"}));
        QCOMPARE(lista.row(0).key(), 1234514);
        QVERIFY(cAdiantamento::Lista_Adiantamento(&lista, 626));
        QCOMPARE(lista.row(0).text(0), QString("00005/14"));
        QCOMPARE(lista.row(0).text(4), QString("10/12/2026"));
        QCOMPARE(lista.row(0).text(5), QString("12,34"));
        QCOMPARE(lista.row(0).text(7), QString(""));
        QCOMPARE(lista.row(0).text(8), QString("NÃO"));
        QVERIFY(cAdiantamento::Lista_Adiantamento(&lista, 999));
        QCOMPARE(lista.count(), 0);
        // Every header shows whole ("Data devolução" among them).
        for (int c = 0; c < lista.columnCount(); ++c)
            QVERIFY2(cabecalhoInteiro(&lista, c), qPrintable(lista.headerItem().text(c)));
    }

    // The total of the advance's lines only; 0,00 without any.
    void sumOfExpenses()
    {
        cria();
        QCOMPARE(*cAdiantamento::Soma_despesas(env->dono(), Empenho), Money());
        linhas(3, Money::fromCents(4017));
        linhas(2, Money::fromReais(99), 55526);
        QCOMPARE(*cAdiantamento::Soma_despesas(env->dono(), Empenho), Money::fromCents(12051));
    }

    // Deleting removes the advance row only: its lines, trips and
    // transport sheets stay under the empenho, the requisition can then be
    // deleted, and an advance entered again with the same empenho finds
    // its accounting whole.
    void deleteLeavesItsLines()
    {
        cria();
        linhas(4, Money::fromReais(10));
        linhas(2, Money::fromReais(10), 55526);
        TestEnv::exec("INSERT INTO Viagem (PROCESSO, PLANILHA, DESTINO) VALUES (?, 1, 'BELO HORIZONTE')", {Empenho});
        TestEnv::exec("INSERT INTO IdentificaTransp (PROCESSO, PLANILHA, DESTINO) VALUES (?, 1, 'CONTAGEM')",
                      {Empenho});
        QSignalSpy anuncios(&Processos::instancia(), &Processos::alteracao);
        cAdiantamento &a = gAdiantamento();
        a.Empenho = Empenho;
        QVERIFY(a.Del_ad(env->dono()));
        QCOMPARE(conta("SELECT count(*) FROM Adiantamento"), 0);
        QCOMPARE(conta("SELECT count(*) FROM PrestContas WHERE PROCESSO = 12326"), 4);
        QCOMPARE(conta("SELECT count(*) FROM PrestContas WHERE PROCESSO = 55526"), 2);
        QCOMPARE(conta("SELECT count(*) FROM Viagem WHERE PROCESSO = 12326"), 1);
        QCOMPARE(conta("SELECT count(*) FROM IdentificaTransp WHERE PROCESSO = 12326"), 1);
        QCOMPARE(env->dialogs.shown.size(), 2);
        QCOMPARE(env->dialogs.shown[0].text, QString("Status"));
        QCOMPARE(env->dialogs.shown[1].text, Concluida);
        QCOMPARE(anuncios.size(), 1);

        // Gone already: told, and nothing else changes.
        env->dialogs.clear();
        QVERIFY(!a.Del_ad(env->dono()));
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList{"O adiantamento do empenho 00123/26 não foi encontrado: ele pode ter sido excluído."});
        QCOMPARE(conta("SELECT count(*) FROM PrestContas"), 6);

        // The same empenho entered again: its lines are its accounting.
        preenche(a);
        a.Empenho = Empenho;
        QVERIFY(a.Save_ad(env->dono(), Gravacao::Inclui));
        QCOMPARE(*cAdiantamento::Soma_despesas(env->dono(), Empenho), Money::fromReais(40));
    }

    // A deletion refused by the database deletes nothing.
    void failedDeleteKeepsEverything()
    {
        cria();
        linhas(3, Money::fromReais(10));
        TestEnv::exec("CREATE TRIGGER recusa BEFORE DELETE ON Adiantamento BEGIN SELECT RAISE(ABORT, 'recusado'); END");
        gAdiantamento().Empenho = Empenho;
        QVERIFY(!gAdiantamento().Del_ad(env->dono()));
        QVERIFY(env->dialogs.lastMessage().text.startsWith("Erro n°: "));
        QCOMPARE(conta("SELECT count(*) FROM Adiantamento"), 1);
        QCOMPARE(conta("SELECT count(*) FROM PrestContas"), 3);
    }

    // The closing fields: closed on the day, what is left refunded on the
    // refund's day (the closing's unless given: the second accounting
    // window closes on a typed day and refunds today), nothing refunded
    // and no refund date when all was spent.
    void closingValues_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("gasto");       // cents
        QTest::addColumn<qint64>("devolucao");   // cents; -1: refused
        QTest::addColumn<bool>("comData");
        QTest::addColumn<QDate>("devolvidaEm");  // invalid: the closing's day
        QTest::newRow("money left") << qint64(12050) << qint64(37950) << true << QDate();
        QTest::newRow("nothing spent") << qint64(0) << qint64(50000) << true << QDate();
        QTest::newRow("all spent") << qint64(50000) << qint64(0) << false << QDate();
        QTest::newRow("overspent") << qint64(60000) << qint64(0) << false << QDate();
        QTest::newRow("money left, refunded another day")
            << qint64(12050) << qint64(37950) << true << QDate(2026, 12, 15);
        QTest::newRow("all spent, refunded another day")
            << qint64(50000) << qint64(0) << false << QDate(2026, 12, 15);
        // Lines summing below zero would give back more than was advanced.
        QTest::newRow("below zero") << qint64(-1) << qint64(-1) << false << QDate();
        QTest::newRow("far below zero") << qint64(-1999999998) << qint64(-1) << false << QDate();
        QTest::newRow("below zero, refunded another day") << qint64(-1) << qint64(-1) << false << QDate(2026, 12, 15);
        // clang-format on
    }
    void closingValues()
    {
        QFETCH(qint64, gasto);
        QFETCH(qint64, devolucao);
        QFETCH(bool, comData);
        QFETCH(QDate, devolvidaEm);
        const QDate dia(2026, 12, 12);
        cAdiantamento a;
        a.Devolucao = Money::fromCents(7);  // what the record held before
        a.Datadev = QDate(2026, 1, 2);
        const bool aceito = devolvidaEm.isValid()
            ? a.Prepara_Encerramento(dia, Money::fromReais(500), Money::fromCents(gasto), devolvidaEm)
            : a.Prepara_Encerramento(dia, Money::fromReais(500), Money::fromCents(gasto));
        QCOMPARE(aceito, devolucao >= 0);
        QCOMPARE(cAdiantamento::Devolucao_Devida(Money::fromReais(500), Money::fromCents(gasto)),
                 aceito ? std::optional<Money>(Money::fromCents(devolucao)) : std::nullopt);
        if (!aceito) {
            QCOMPARE(a.Fechamento, QDate());
            QCOMPARE(a.Devolucao, Money::fromCents(7));
            QCOMPARE(a.Datadev, QDate(2026, 1, 2));
            return;
        }
        QCOMPARE(a.Fechamento, dia);
        QCOMPARE(a.Devolucao, Money::fromCents(devolucao));
        QCOMPARE(a.Datadev, comData ? (devolvidaEm.isValid() ? devolvidaEm : dia) : QDate());
        a.Prepara_Reativacao();
        QCOMPARE(a.Fechamento, QDate());
        QCOMPARE(a.Devolucao, Money());
        QCOMPARE(a.Datadev, QDate());
    }

    // Closing: today, the refund of what is left, the voucher made first
    // and printed after the message; with nothing left, no voucher.
    void closeAdvance_data()
    {
        // clang-format off
        QTest::addColumn<int>("linhas");
        QTest::addColumn<qint64>("cada");   // cents
        QTest::addColumn<QString>("gravado");
        QTest::addColumn<bool>("guia");
        QTest::newRow("120,50 of 500,00") << 1 << qint64(12050) << "2026-12-12|3795000|2026-12-12" << true;
        QTest::newRow("exactly spent") << 5 << qint64(10000) << "2026-12-12|0|" << false;
        QTest::newRow("overspent") << 6 << qint64(10000) << "2026-12-12|0|" << false;
        // clang-format on
    }
    void closeAdvance()
    {
        QFETCH(int, linhas);
        QFETCH(qint64, cada);
        QFETCH(QString, gravado);
        QFETCH(bool, guia);
        cria();
        UmAdiantamento::linhas(linhas, Money::fromCents(cada));
        const Encerramento::Fechamento f = Encerramento::Encerra(env->dono(), Empenho);
        QVERIFY(f.encerrado);
        QCOMPARE(fechamento(), gravado);
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{"Deseja Encerrar o Adiantamento agora?", "Empenho Encerrado!!!"}));
        QCOMPARE(env->dialogs.messages().at(0).flags, Msg::YesNo | Msg::Information);
        QCOMPARE(env->dialogs.lastMessage().title, QString("Finalizar Prestação de Contas"));
        QCOMPARE(f.guia.has_value(), guia);
        QVERIFY(env->dialogs.printed.isEmpty());  // the voucher is the caller's to print
        if (guia) {
            QCOMPARE(Encerramento::Imprime_guia(env->dono(), f), Encerramento::Guia::Impressa);
            const QString texto = PdfTools::text(env->dialogs.printed.last());
            QCOMPARE(texto.count("379,50"), 6);
            QCOMPARE(texto.count("07/12/2026"), 3);  // due: the deadline
        }
    }

    // Every form in which a tool or an older program may have stored a
    // line's amount is read to whole cents by the one rule (half up, once
    // from the stored value): the total of the advance, its list and the
    // refund its closing stores. A real once made the whole sum a real,
    // taken for an overflow; a text with a decimal comma once counted 0,00.
    // A value that is no amount is never counted as any: the list shows it
    // "ilegível" (and its running total from there on), and the sum, the
    // closing and the statement refuse with words that name the line,
    // storing nothing.
    void everyStoredFormOfAnAmountSums_data()
    {
        // clang-format off
        QTest::addColumn<QString>("despesas");  // the SQL the other tool wrote
        QTest::addColumn<bool>("semTipo");      // into a column without a type, as an older table has it
        QTest::addColumn<QString>("tipo");      // how SQLite keeps it
        QTest::addColumn<qint64>("gasto");      // cents, with the other line's 100,00; -1: no amount
        QTest::newRow("integer") << "1205000" << false << "integer" << qint64(22050);
        QTest::newRow("real with a fraction") << "1205000 + 0.0001" << false << "real" << qint64(22050);
        QTest::newRow("computed real") << "(0.1 + 0.2) * 10000" << false << "real" << qint64(10030);
        QTest::newRow("real on half a cent") << "1204950.25" << false << "real" << qint64(22050);
        QTest::newRow("1,005 computed as a real") << "1.005 * 10000" << false << "real" << qint64(10101);
        QTest::newRow("real under half a cent") << "1204949.4" << false << "real" << qint64(22049);
        QTest::newRow("real rounded once, not twice") << "1204949.75" << false << "real" << qint64(22049);
        QTest::newRow("whole real") << "1205000.0" << true << "real" << qint64(22050);
        QTest::newRow("numeric text") << "'1205000'" << true << "text" << qint64(22050);
        QTest::newRow("numeric text with a fraction") << "' 1205000.5 '" << true << "text" << qint64(22050);
        QTest::newRow("text of a real") << "'1.2049e6'" << true << "text" << qint64(22049);
        QTest::newRow("text with a comma") << "'97,35'" << false << "text" << qint64(19735);
        QTest::newRow("text with stops and a comma") << "'1.247,00'" << false << "text" << qint64(134700);
        QTest::newRow("text with a comma, no type") << "'120,494975'" << true << "text" << qint64(22049);
        QTest::newRow("text that is no number") << "'abc'" << false << "text" << qint64(-1);
        QTest::newRow("text with a comma that is no amount") << "'97,35 reais'" << false << "text" << qint64(-1);
        QTest::newRow("text nan") << "'nan'" << false << "text" << qint64(-1);
        QTest::newRow("text inf") << "'inf'" << false << "text" << qint64(-1);
        QTest::newRow("empty text") << "''" << true << "text" << qint64(-1);
        QTest::newRow("blob") << "x'0102'" << false << "blob" << qint64(-1);
        // clang-format on
    }
    void everyStoredFormOfAnAmountSums()
    {
        QFETCH(QString, despesas);
        QFETCH(bool, semTipo);
        QFETCH(QString, tipo);
        QFETCH(qint64, gasto);
        cria();
        if (semTipo) {
            TestEnv::exec("DROP TABLE PrestContas");
            TestEnv::exec("CREATE TABLE PrestContas (SEQ INTEGER PRIMARY KEY AUTOINCREMENT, PROCESSO INTEGER NOT NULL, "
                          "DATA TEXT NOT NULL, ORDEM TEXT, HISTORICO TEXT, DESPESAS NOT NULL DEFAULT 0, "
                          "ID_VIAGEM INTEGER NOT NULL DEFAULT 0)");
        }
        linhas(2, Money::fromReais(100));
        TestEnv::exec(QStringLiteral("UPDATE PrestContas SET DESPESAS = %1 WHERE ORDEM = 'NF 1'").arg(despesas));
        QCOMPARE(TestEnv::scalar("SELECT typeof(DESPESAS) FROM PrestContas WHERE ORDEM = 'NF 1'").toString(), tipo);
        const qint64 seq = TestEnv::scalar("SELECT SEQ FROM PrestContas WHERE ORDEM = 'NF 1'").toLongLong();
        const bool legivel = gasto >= 0;

        QCOMPARE(cAdiantamento::Soma_despesas(env->dono(), Empenho),
                 legivel ? std::optional<Money>(Money::fromCents(gasto)) : std::nullopt);
        const QString nomeada = QStringLiteral("o valor do item %1 (NF 1, de 01/12/2026) do empenho 00123/26 não é "
                                               "uma quantia")
                                    .arg(seq, 4, 10, QChar(u'0'));
        const QString recusaEncerramento =
            QStringLiteral("O adiantamento não pode ser encerrado: %1. Corrija-o na Prestação de Contas.").arg(nomeada);
        QCOMPARE(env->dialogs.messageTexts(), legivel ? QStringList() : QStringList{recusaEncerramento});
        ListView lista;
        Prepara_Lista(&lista, cPrestContas::formaNotas());
        cPrestContas &p = gPrestContas();
        p.processo = Empenho;
        env->dialogs.clear();
        const std::optional<Money> lido = p.Lista_Prest(&lista);
        QVERIFY(env->dialogs.messages().isEmpty());  // a list shows, it does not refuse
        QVERIFY(lido);
        const Money total = *lido;
        QCOMPARE(lista.count(), 2);
        if (legivel) {
            QCOMPARE(total, Money::fromCents(gasto));
            QCOMPARE(lista.row(0).text(4), Money::fromCents(gasto - 10000).toString());
        } else {
            QVERIFY(total.isUnreadable());
            QCOMPARE(lista.row(0).text(4), QString("ilegível"));
            QCOMPARE(lista.row(0).text(5), QString("ilegível"));
            QCOMPARE(lista.row(1).text(4), QString("100,00"));
            QCOMPARE(lista.row(1).text(5), QString("ilegível"));
        }

        const Encerramento::Fechamento f = Encerramento::Encerra(env->dono(), Empenho);
        QCOMPARE(f.encerrado, legivel);
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{"Deseja Encerrar o Adiantamento agora?",
                              legivel ? QString("Empenho Encerrado!!!") : recusaEncerramento}));
        const qint64 devolucao = std::max<qint64>(50000 - gasto, 0) * 100;
        QCOMPARE(fechamento(), !legivel ? QString("|0|") : devolucao > 0 ? QStringLiteral("2026-12-12|%1|2026-12-12").arg(devolucao)
                                                                         : QString("2026-12-12|0|"));
        QCOMPARE(f.guia.has_value(), legivel && devolucao > 0);
        QCOMPARE(TestEnv::scalar("SELECT typeof(DESPESAS) FROM PrestContas WHERE ORDEM = 'NF 1'").toString(), tipo);

        // The statement prints the line as it counted, or not at all.
        env->dialogs.clear();
        const std::unique_ptr<Report> prestacao = arPrestContas::criar(env->dono(), Processo, QDateTime());
        QCOMPARE(prestacao != nullptr, legivel);
        if (prestacao)
            QCOMPARE(prestacao->data.value(0, QStringLiteral("DESPESAS")).value<Money>(),
                     Money::fromCents(gasto - 10000));
        QCOMPARE(env->dialogs.messageTexts(),
                 legivel ? QStringList()
                         : QStringList{QStringLiteral("A prestação de contas não foi impressa: %1. Corrija-o na "
                                                      "Prestação de Contas.")
                                           .arg(nomeada)});
        if (!legivel)
            QCOMPARE(env->dialogs.lastMessage().title, QString("Aviso"));
    }

    // The value of the advance is its requisition's amount as another tool
    // may have left it: a text with a decimal comma is the amount it
    // writes, and the closing refunds from it; a value that is no amount
    // is never taken for 0,00: the closing and the statement refuse,
    // naming it, and store nothing.
    void theValueOfTheAdvanceAsStored_data()
    {
        // clang-format off
        QTest::addColumn<QString>("valor");  // the SQL the other tool wrote into Requisicao.VALOR
        QTest::addColumn<qint64>("centavos"); // -1: no amount
        QTest::newRow("integer") << "12000000" << qint64(120000);
        QTest::newRow("text with a comma") << "'1200,00'" << qint64(120000);
        QTest::newRow("text with stops and a comma") << "'1.200,00'" << qint64(120000);
        QTest::newRow("real") << "12000000.0" << qint64(120000);
        QTest::newRow("text that is no number") << "'mil e duzentos'" << qint64(-1);
        QTest::newRow("text nan") << "'nan'" << qint64(-1);
        // clang-format on
    }
    void theValueOfTheAdvanceAsStored()
    {
        QFETCH(QString, valor);
        QFETCH(qint64, centavos);
        cria();
        linhas(2, Money::fromReais(100));
        TestEnv::exec(QStringLiteral("UPDATE Requisicao SET VALOR = %1").arg(valor));
        const bool legivel = centavos >= 0;
        cAdiantamento a;
        QCOMPARE(a.Dados_Planilha(env->dono(), Processo), Resultado::Feito);
        QCOMPARE(a.Valor.isUnreadable(), !legivel);
        if (legivel)
            QCOMPARE(a.Valor, Money::fromCents(centavos));

        const QString nomeado = "o valor da requisição do empenho 00123/26 não é uma quantia";
        const Encerramento::Fechamento f = Encerramento::Encerra(env->dono(), Empenho);
        QCOMPARE(f.encerrado, legivel);
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{"Deseja Encerrar o Adiantamento agora?",
                              legivel ? QString("Empenho Encerrado!!!")
                                      : QStringLiteral("O adiantamento não foi encerrado: %1. Corrija o valor na "
                                                       "requisição e encerre-o de novo.")
                                            .arg(nomeado)}));
        QCOMPARE(fechamento(), legivel ? QStringLiteral("2026-12-12|%1|2026-12-12").arg((centavos - 20000) * 100) : QString("|0|"));
        QCOMPARE(f.guia.has_value(), legivel);

        env->dialogs.clear();
        QCOMPARE(arPrestContas::criar(env->dono(), Processo, QDateTime()) != nullptr, legivel);
        QCOMPARE(env->dialogs.messageTexts(),
                 legivel ? QStringList()
                         : QStringList{QStringLiteral("A prestação de contas não foi impressa: %1. Corrija o valor na "
                                                      "requisição.")
                                           .arg(nomeado)});
    }

    // The advance record keeps the rules of an advance in its save,
    // whichever window stores it: a refund above the value, a deadline
    // before the withdrawal and, for an advance stored closed, every
    // closing the closing itself refuses, each told before the question in
    // the words the closing and the advance window use, with nothing
    // written. A refund of 0,00 is stored without a refund date.
    void saveKeepsTheRulesOfAnAdvance_data()
    {
        // clang-format off
        QTest::addColumn<bool>("nova");              // a new advance 00777/26, else 00123/26 altered
        QTest::addColumn<QList<qint64>>("linhas");   // cents; -1: a line whose amount is the text 'abc'
        QTest::addColumn<QString>("valor");          // the SQL of Requisicao.VALOR; "" leaves 500,00
        QTest::addColumn<QDate>("encerramento");     // the closing date stored, invalid: open
        QTest::addColumn<qint64>("devolucao");       // cents
        QTest::addColumn<QDate>("fechar");           // the deadline; invalid: as it is (07/12, after the withdrawal)
        QTest::addColumn<QString>("recusa");         // "" stored; "%seq" is the line's key
        QTest::addColumn<QString>("gravado");        // FECHAMENTO|DEVOLUCAO|DATADEV when stored
        const QDate dia(2026, 12, 12);
        const QString abaixo = "O adiantamento não foi encerrado: as despesas do empenho 00123/26 somam -10,00, menos "
                               "que zero, e a devolução passaria do valor do adiantamento, 500,00. Corrija ou exclua "
                               "as despesas de valor negativo na Prestação de Contas e encerre-o de novo.";
        const QString prazo = "A data de encerramento não pode ser menor que a da retirada !!";
        QTest::newRow("closed over lines below zero")
            << false << QList<qint64>{-500, -500} << "" << dia << qint64(0) << QDate() << abaixo << "";
        QTest::newRow("closed over a line that is no amount")
            << false << QList<qint64>{10000, -1} << "" << dia << qint64(0) << QDate()
            << "O adiantamento não pode ser encerrado: o valor do item %seq (NF 1, de 01/12/2026) do empenho "
               "00123/26 não é uma quantia. Corrija-o na Prestação de Contas." << "";
        QTest::newRow("closed with a value that is no amount")
            << false << QList<qint64>{10000} << "'abc'" << dia << qint64(0) << QDate()
            << "O adiantamento não foi encerrado: o valor da requisição do empenho 00123/26 não é uma quantia. "
               "Corrija o valor na requisição e encerre-o de novo." << "";
        QTest::newRow("refund above the advance")
            << false << QList<qint64>{} << "" << dia << qint64(50001) << QDate()
            << "O valor devolvido não pode passar do valor do adiantamento, 500,00 !!" << "";
        QTest::newRow("refund against a value that is no amount")
            << false << QList<qint64>{} << "'abc'" << QDate() << qint64(1000) << QDate()
            << "O valor devolvido não pode ser conferido: o valor da requisição do empenho 00123/26 não é uma "
               "quantia. Corrija-o na requisição." << "";
        QTest::newRow("deadline before the withdrawal")
            << false << QList<qint64>{} << "" << QDate() << qint64(0) << QDate(2026, 12, 1) << prazo << "";
        QTest::newRow("new advance, deadline before the withdrawal")
            << true << QList<qint64>{} << "" << QDate() << qint64(0) << QDate(2026, 12, 10) << prazo << "";
        QTest::newRow("open over lines below zero")
            << false << QList<qint64>{-500, -500} << "" << QDate() << qint64(0) << QDate() << "" << "|0|";
        QTest::newRow("the whole advance refunded")
            << false << QList<qint64>{} << "" << dia << qint64(50000) << QDate() << ""
            << "2026-12-12|5000000|2026-12-12";
        QTest::newRow("nothing refunded, no refund date")
            << false << QList<qint64>{60000} << "" << dia << qint64(0) << QDate() << "" << "2026-12-12|0|";
        QTest::newRow("closed with the value as a text with a comma")
            << false << QList<qint64>{10000} << "'500,00'" << dia << qint64(40000) << QDate() << ""
            << "2026-12-12|4000000|2026-12-12";
        // clang-format on
    }
    void saveKeepsTheRulesOfAnAdvance()
    {
        QFETCH(bool, nova);
        QFETCH(QList<qint64>, linhas);
        QFETCH(QString, valor);
        QFETCH(QDate, encerramento);
        QFETCH(qint64, devolucao);
        QFETCH(QDate, fechar);
        QFETCH(QString, recusa);
        QFETCH(QString, gravado);
        cria(Opcoes{.adiantamento = !nova});
        for (qint64 l : linhas)
            UmAdiantamento::linhas(1, Money::fromCents(l == -1 ? 100 : l));
        if (linhas.contains(-1))
            TestEnv::exec("UPDATE PrestContas SET DESPESAS = 'abc' WHERE SEQ = (SELECT MAX(SEQ) FROM PrestContas)");
        recusa.replace("%seq", TestEnv::scalar("SELECT printf('%04d', MAX(SEQ)) FROM PrestContas").toString());
        if (!valor.isEmpty())
            TestEnv::exec(QStringLiteral("UPDATE Requisicao SET VALOR = %1").arg(valor));
        cAdiantamento a;
        if (nova)
            preenche(a);
        else
            QCOMPARE(a.Le(Empenho), Resultado::Feito);
        a.Fechamento = encerramento;
        a.Devolucao = Money::fromCents(devolucao);
        a.Datadev = encerramento;  // as the calendar sets both
        if (fechar.isValid())
            a.Fechar = fechar;
        const QStringList antes = TestEnv::rows("SELECT * FROM Adiantamento");
        const bool gravou = a.Save_ad(env->dono(), nova ? Gravacao::Inclui : Gravacao::Altera);
        QCOMPARE(gravou, recusa.isEmpty());
        if (!gravou) {
            QCOMPARE(env->dialogs.messageTexts(), QStringList{recusa});
            QCOMPARE(env->dialogs.lastMessage().title, QString("Aviso"));
            QCOMPARE(TestEnv::rows("SELECT * FROM Adiantamento"), antes);
            return;
        }
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma alteração do registro?", "Registro Alterado!"}));
        QCOMPARE(fechamento(), gravado);
    }

    // No closing stores or prints a refund above the advance: lines stored
    // below zero (before amounts had to be above zero) that make the total
    // negative leave the advance open, and the box says why; negative
    // lines within a positive total close as usual.
    void aClosingNeverRefundsMoreThanTheAdvance_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("valor");        // reais
        QTest::addColumn<QList<qint64>>("linhas"); // cents
        QTest::addColumn<QString>("gravado");      // FECHAMENTO|DEVOLUCAO|DATADEV; "" refused
        QTest::addColumn<QString>("soma");
        QTest::newRow("two lines at the bound below zero")
            << qint64(700) << QList<qint64>{-999999999, -999999999, 10000} << "" << "-19.999.899,98";
        QTest::newRow("one small line below zero") << qint64(500) << QList<qint64>{-500} << "" << "-5,00";
        QTest::newRow("a line below zero within the spending")
            << qint64(500) << QList<qint64>{30000, -5000} << "2026-12-12|2500000|2026-12-12" << "";
        // clang-format on
    }
    void aClosingNeverRefundsMoreThanTheAdvance()
    {
        QFETCH(qint64, valor);
        QFETCH(QList<qint64>, linhas);
        QFETCH(QString, gravado);
        QFETCH(QString, soma);
        cria({.valor = Money::fromReais(valor)});
        for (qint64 l : linhas)
            UmAdiantamento::linhas(1, Money::fromCents(l));
        const Encerramento::Fechamento f = Encerramento::Encerra(env->dono(), Empenho);
        if (!gravado.isEmpty()) {
            QVERIFY(f.encerrado);
            QCOMPARE(fechamento(), gravado);
            return;
        }
        QVERIFY(!f.encerrado);
        QVERIFY(!f.guia);
        QCOMPARE(fechamento(), QString("|0|"));
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{"Deseja Encerrar o Adiantamento agora?",
                              QStringLiteral("O adiantamento não foi encerrado: as despesas do empenho 00123/26 somam "
                                             "%1, menos que zero, e a devolução passaria do valor do adiantamento, "
                                             "%2. Corrija ou exclua as despesas de valor negativo na Prestação de "
                                             "Contas e encerre-o de novo.")
                                  .arg(soma, Money::fromReais(valor).toString())}));
        QCOMPARE(env->dialogs.lastMessage().title, QString("Aviso"));
        QVERIFY(env->dialogs.printed.isEmpty());
    }

    // "Não" writes nothing; reopening clears the closing whatever it was.
    void declineAndReopen()
    {
        cria();
        env->dialogs.answers << Msg::No;
        QVERIFY(!Encerramento::Encerra(env->dono(), Empenho).encerrado);
        QCOMPARE(fechamento(), QString("|0|"));
        QCOMPARE(env->dialogs.messages().size(), 1);

        TestEnv::exec("UPDATE Adiantamento SET FECHAMENTO = '2026-12-10', DEVOLUCAO = 50000, DATADEV = '2026-12-10'");
        env->dialogs.clear();
        env->dialogs.answers << Msg::No;
        QVERIFY(!Encerramento::Reativa(env->dono(), Empenho));
        QCOMPARE(fechamento(), QString("2026-12-10|50000|2026-12-10"));
        QVERIFY(Encerramento::Reativa(env->dono(), Empenho));
        QCOMPARE(fechamento(), QString("|0|"));
        QCOMPARE(env->dialogs.lastMessage().text, QString("Empenho Reativado!!!"));
        QCOMPARE(env->dialogs.lastMessage().title, QString("Reativar Prestação de Contas"));
    }

    // A voucher that cannot be made (no deadline to be its due date) leaves
    // the advance open; a closing the database refuses writes nothing and
    // says so; an advance that has gone is told.
    void closingThatFails()
    {
        cria();
        linhas(1, Money::fromReais(100));
        TestEnv::exec("UPDATE Adiantamento SET FECHAR_EM = NULL");
        Encerramento::Fechamento f = Encerramento::Encerra(env->dono(), Empenho);
        QVERIFY(!f.encerrado);
        QVERIFY(!f.guia);
        QCOMPARE(fechamento(), QString("|0|"));
        QCOMPARE(env->dialogs.lastMessage().text,
                 QString("O adiantamento não foi encerrado: a guia de devolução não pôde ser montada."));

        TestEnv::exec("UPDATE Adiantamento SET FECHAR_EM = '2026-12-07'");
        env->dialogs.clear();
        TestEnv::exec("CREATE TRIGGER recusa BEFORE UPDATE OF FECHAMENTO ON Adiantamento "
                      "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
        f = Encerramento::Encerra(env->dono(), Empenho);
        QVERIFY(!f.encerrado);
        QVERIFY(!f.guia);
        QVERIFY(env->dialogs.lastMessage().text.contains("recusado"));
        QVERIFY(env->dialogs.lastMessage().text.contains("Encerra_adiantamento"));
        QCOMPARE(fechamento(), QString("|0|"));
        TestEnv::exec("DROP TRIGGER recusa");

        env->dialogs.clear();
        QVERIFY(!Encerramento::Encerra(env->dono(), 99926).encerrado);
        QVERIFY(env->dialogs.lastMessage().text.contains("00999/26"));
    }

    // A voucher that could not be printed (its PDF not written) does not
    // leave the advance closed: the closing columns go back to what they
    // were, and the user is told; when even that is refused, the user is
    // told that it stays closed and how to have the voucher.
    void aVoucherNotPrintedUndoesTheClosing()
    {
        cria();
        linhas(1, Money::fromCents(12050));
        const Encerramento::Fechamento f = Encerramento::Encerra(env->dono(), Empenho);
        QVERIFY(f.encerrado && f.guia);
        QCOMPARE(fechamento(), QString("2026-12-12|3795000|2026-12-12"));
        env->dialogs.clear();
        WholeFile::setFault([](const QString &) { return ENOSPC; });
        QCOMPARE(Encerramento::Imprime_guia(env->dono(), f), Encerramento::Guia::NaoImpressa);
        WholeFile::setFault({});
        QVERIFY(env->dialogs.lastMessage().text.contains("disco cheio"));
        QVERIFY(Encerramento::Desfaz(env->dono(), f));
        QCOMPARE(fechamento(), QString("|0|"));
        QCOMPARE(env->dialogs.lastMessage().text,
                 QString("A guia de devolução não foi impressa, por isso o encerramento foi desfeito: o adiantamento "
                         "do empenho 00123/26 continua aberto. Encerre-o de novo quando a guia puder ser impressa."));

        QVERIFY(Encerramento::Encerra(env->dono(), Empenho).encerrado);
        TestEnv::exec("CREATE TRIGGER recusa BEFORE UPDATE OF FECHAMENTO ON Adiantamento "
                      "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
        env->dialogs.clear();
        QVERIFY(!Encerramento::Desfaz(env->dono(), f));
        QCOMPARE(fechamento(), QString("2026-12-12|3795000|2026-12-12"));
        const QStringList textos = env->dialogs.messageTexts();
        QCOMPARE(textos.size(), 2);
        QVERIFY(textos[0].contains("recusado"));
        QVERIFY(textos[1].contains("o encerramento não pôde ser desfeito: o adiantamento do empenho 00123/26 "
                                   "continua encerrado"));
    }

    // The main list follows a closing and a reopening at once: the row
    // leaves the open advances for this year's closed ones and back.
    void mainListMovesTheRow()
    {
        cria();
        linhas(1, Money::fromReais(100));
        auto *w = new frmOficce;
        controle<QTimer>(w, "Timer1")->stop();
        w->show();
        const auto numeros = [w] { return w->ListView1()->columnTexts(cTodos::ColProcesso); };
        w->Ribbon_ButtonClick("19");  // open advances
        QCOMPARE(numeros(), QStringList{"0005/26"});
        Encerramento::Encerra(w, Empenho);
        QCOMPARE(numeros(), QStringList());
        w->Ribbon_ButtonClick("20");  // closed this year
        QCOMPARE(numeros(), QStringList{"0005/26"});
        Encerramento::Reativa(w, Empenho);
        QCOMPARE(numeros(), QStringList());
        w->Ribbon_ButtonClick("19");
        QCOMPARE(numeros(), QStringList{"0005/26"});
        w->close();
    }

    // The spreadsheet's header of the requisition's advance.
    void spreadsheetData()
    {
        cria();
        cAdiantamento &a = gAdiantamento();
        QCOMPARE(a.Dados_Planilha(env->dono(), Processo), Resultado::Feito);
        QCOMPARE(a.Empenho, Empenho);
        QCOMPARE(a.Executor, QString("Roberto Alves Nogueira"));
        QCOMPARE(a.Orgao, QString("Secretaria Municipal de Saúde"));
        const DadosPlanilha d = a.Planilha();
        QCOMPARE(d.nome, QString("Luiz Fernando Almeida"));
        QCOMPARE(d.funcao, QString("Enfermeiro"));
        QCOMPARE(d.empenho, std::optional<qint64>(Empenho));
        QCOMPARE(d.abertura, QDate(2026, 12, 1));
        QCOMPARE(d.retirada, QDate(2026, 12, 2));
        QCOMPARE(d.valor, Money::fromReais(500));
        QCOMPARE(a.Dados_Planilha(env->dono(), 999), Resultado::NaoEncontrado);
    }
};

QTEST_MAIN(TstCAdiantamento)
#include "tst_cadiantamento.moc"
