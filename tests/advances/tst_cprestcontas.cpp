/*
 * Tests the engine of expense lines for an advance. Each case gets its own TestEnv, which also
 * scripts the dialogs: modal windows return at once, and message boxes take their answers from
 * env->dialogs.answers and record their texts and flags. init seeds one advance, empenho 1214
 * under requisition 114. Cases put rows in directly with linha, run a cPrestContas method, and
 * compare the stored rows read back by linhas, the dialogs shown, the Processos::alteracao signals
 * and the Err state. Cases that read Err clear it afterwards.
 */
#include "advances/accounting/cPrestContas.h"
#include "core/platform/base/Formats.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/lists/ListView.h"
#include "core/records/Processos.h"
#include "core/routines/AbreBD.h"
#include "support/TestEnv.h"

#include <QSignalSpy>
#include <QTest>

// The expense-line engine: the checks of a typed line, the stored line,
// the list with its running total, the loads, deletes and the replacement
// of an advance's lines in one transaction.

namespace {

// Inserts a line straight into the table; its key.
qint64 linha(qint64 empenho, const QString &dataIso, const QString &historico, qint64 unidades,
             const QString &ordem = QStringLiteral("NF 1"), qint64 viagem = 0)
{
    // DESPESAS holds ten-thousandths of a real, as the cases show: 100000 loads back as 10 reais,
    // and a typed 1.234,50 is stored as 12345000.
    QSqlQuery q = TestEnv::exec("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM) "
                                "VALUES (?, ?, ?, ?, ?, ?)",
                                {empenho, dataIso, ordem, historico, unidades, viagem});
    // The new row's SEQ, which the cases pass to Envia_dados and Del_prest or compare with listed
    // keys.
    return q.lastInsertId().toLongLong();
}

// The stored lines of an empenho, in key order: "DATA|ORDEM|HISTORICO|DESPESAS|ID_VIAGEM".
QStringList linhas(qint64 empenho)
{
    // Ordered by SEQ, so rows come back in insertion order and a whole stored set can be compared
    // as one list.
    return TestEnv::rows("SELECT DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM FROM PrestContas "
                         "WHERE PROCESSO = ? ORDER BY SEQ",
                         {empenho});
}

}  // namespace

// Holds one TestEnv per test function: init builds it and cleanup resets it, so rows and dialog
// scripts do not carry over between cases.
class TstCPrestContas : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        // Modal windows, such as the progress window of the deletes, return 0 at once so a case
        // never waits on them.
        env->dialogs.onModal = [](QDialog *) { return 0; };
        // The advance 00012/14 whose lines the cases store.
        TestEnv::exec("INSERT INTO Orgao (IDORGAO, ORGAO) VALUES (1, 'Saúde')");
        TestEnv::exec("INSERT INTO Executor (ORDEM, IDORGAO, NOME) VALUES (1, 1, 'Helena')");
        TestEnv::exec("INSERT INTO Tomador (ID, NOME1) VALUES (1, 'Ana')");
        TestEnv::exec("INSERT INTO Tipos (SEQUENCIA, IDORGAO, TIPO) VALUES (1, 1, 'Viagens')");
        TestEnv::exec("INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, FINALIDADE) VALUES (114, '2014-03-01', 1, 1, 1)");
        // This is the advance the engine requires before it stores a line; in messages, empenho
        // 1214 is shown as 00012/14 and 1314 as 00013/14.
        TestEnv::exec("INSERT INTO Adiantamento (EMPENHO, PROCESSO) VALUES (1214, 114)");
    }
    void cleanup() { env.reset(); }

    void checksOfATypedLine_data()
    {
        // clang-format off
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("historico");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("excecoes");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<int>("campo");
        // Expected fields are kept as ints and compared with int(a->campo); rows with no warning
        // put 0 there, which is not checked.
        const int data = int(AvisoLinha::Campo::Data);
        const int historico = int(AvisoLinha::Campo::Historico);
        const int valor = int(AvisoLinha::Campo::Valor);
        // The advance: withdrawn on 10/03/2014, deadline 15/03/2014.
        QTest::newRow("withdrawal day") << "10/03/2014" << "POSTO" << "10,00" << true << "" << 0;
        QTest::newRow("deadline day") << "15/03/2014" << "POSTO" << "10,00" << true << "" << 0;
        QTest::newRow("day before the withdrawal")
            << "09/03/2014" << "POSTO" << "10,00" << true << "A data da nota é menor que a da retirada !!" << data;
        QTest::newRow("day after the deadline")
            << "16/03/2014" << "POSTO" << "10,00" << true << "A data da nota é maior que a do fechamento !!" << data;
        // With excecoesNaData false, a date past the deadline is accepted.
        QTest::newRow("after the deadline, no date exceptions") << "16/03/2014" << "POSTO" << "10,00" << false << ""
                                                                << 0;
        QTest::newRow("empty date") << "" << "POSTO" << "10,00" << true << "Data inválida!!" << data;
        QTest::newRow("impossible date") << "31/02/2014" << "POSTO" << "10,00" << true << "Data inválida!!" << data;
        QTest::newRow("half-typed date") << "10/03/20" << "POSTO" << "10,00" << true << "Data inválida!!" << data;
        QTest::newRow("blank supplier")
            << "10/03/2014" << "   " << "10,00" << true << "Informe a Identificação da nota !!" << historico;
        QTest::newRow("empty amount") << "10/03/2014" << "POSTO" << "" << true << "Informe um valor !!" << valor;
        QTest::newRow("amount that is not one")
            << "10/03/2014" << "POSTO" << "12,3,4" << true << "Valor inválido!!" << valor;
        // An amount above zero and up to the limit, as the requisition's.
        const QString faixa = "Informe um valor maior que zero e até 9.999.999,99 !!";
        QTest::newRow("amount of the limit") << "10/03/2014" << "POSTO" << "9.999.999,99" << true << "" << 0;
        // 0,005 rounds half up to 0,01, so it counts as above zero.
        QTest::newRow("the least amount") << "10/03/2014" << "POSTO" << "0,005" << true << "" << 0;
        QTest::newRow("amount above the limit") << "10/03/2014" << "POSTO" << "10.000.000,00" << true << faixa << valor;
        // Negative amounts are refused whatever their size; this one would also round past the
        // limit.
        QTest::newRow("amount rounding above the limit")
            << "10/03/2014" << "POSTO" << "-9.999.999,995" << true << faixa << valor;
        QTest::newRow("negative amount") << "10/03/2014" << "POSTO" << "-5,00" << true << faixa << valor;
        QTest::newRow("negative with a fraction") << "10/03/2014" << "POSTO" << "-2,345" << true << faixa << valor;
        QTest::newRow("zero") << "10/03/2014" << "POSTO" << "0,00" << true << faixa << valor;
        // 0,0049 rounds to 0,00, which is refused as zero.
        QTest::newRow("rounding to zero") << "10/03/2014" << "POSTO" << "0,0049" << true << faixa << valor;
        // All three fields are wrong, but only the date warning comes, so the checks run date,
        // then supplier, then amount, and stop at the first fault.
        QTest::newRow("the date checked first") << "xx" << "" << "" << true << "Data inválida!!" << data;
        // clang-format on
    }
    void checksOfATypedLine()
    {
        QFETCH(QString, data);
        QFETCH(QString, historico);
        QFETCH(QString, valor);
        QFETCH(bool, excecoes);
        QFETCH(QString, aviso);
        QFETCH(int, campo);
        RegrasLinha regras;
        regras.excecoesNaData = excecoes;
        LinhaDespesa lida;
        // Confere_Linha takes the typed date, order, supplier and amount, the withdrawal and
        // deadline dates, and the rules. It returns a warning on the first fault, or nothing after
        // filling lida.
        const std::optional<AvisoLinha> a = cPrestContas::Confere_Linha(
            {data, QStringLiteral("12"), historico, valor}, {QDate(2014, 3, 10), QDate(2014, 3, 15)}, regras, &lida);
        QCOMPARE(a ? a->texto : QString(), aviso);
        if (a)
            QCOMPARE(int(a->campo), campo);
        else
            QCOMPARE(lida.Data, Fmt::parseDate(data));
    }

    // A typed amount is kept in whole cents, rounded half up.
    void aTypedAmountIsKeptInWholeCents_data()
    {
        // clang-format off
        QTest::addColumn<QString>("valor");
        QTest::addColumn<qint64>("centavos");
        // 1,005 rounds up to 101 cents, 1,0005 down to 100, and 9999999,994 to 999999999, the
        // limit itself.
        QTest::newRow("third decimal up") << "1,005" << qint64(101);
        QTest::newRow("fourth decimal") << "1,0005" << qint64(100);
        QTest::newRow("half a cent") << "0,005" << qint64(1);
        QTest::newRow("the limit") << "9999999,994" << qint64(999999999);
        // clang-format on
    }
    void aTypedAmountIsKeptInWholeCents()
    {
        QFETCH(QString, valor);
        QFETCH(qint64, centavos);
        LinhaDespesa lida;
        // An empty date range with default rules lets 10/03/2014 through, so only the amount is
        // under test here.
        QVERIFY(!cPrestContas::Confere_Linha({"10/03/2014", "12", "POSTO", valor}, {}, RegrasLinha(), &lida));
        QCOMPARE(lida.Despesas, Money::fromCents(centavos));
    }

    void aLineIsStoredAsTheOfficeKeepsIt()
    {
        LinhaDespesa lida;
        QVERIFY(!cPrestContas::Confere_Linha({"05/03/2014", "  123 ", "  posto são joão ", "1.234,50"}, {},
                                             RegrasLinha(), &lida));
        // gPrestContas returns a reference to an object that lives on after the case, so each case
        // sets the fields it relies on.
        cPrestContas &p = gPrestContas();
        // This value does not reach the stored row: ID_VIAGEM is 0 below, the trip of the defined
        // line.
        p.ID_Viagem = 7;  // left by the trip editor
        p.processo = 1214;
        p.Define(lida);
        // Counts announcements; a successful insert makes exactly one.
        QSignalSpy anuncios(&Processos::instancia(), &Processos::alteracao);
        QVERIFY(p.Save_prest(env->dono(), Gravacao::Inclui));
        // The stored line is trimmed, upper-cased and stripped of accents: "  posto são joão "
        // becomes POSTO SAO JOAO, and "  123 " becomes 123.
        QCOMPARE(linhas(1214), QStringList{"2014-03-05|123|POSTO SAO JOAO|12345000|0"});
        // After an insert, Seq holds the key of the new row.
        QCOMPARE(p.Seq, TestEnv::scalar("SELECT MAX(SEQ) FROM PrestContas").toLongLong());
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Registro Salvo!"});
        QCOMPARE(anuncios.count(), 1);
    }

    // Under an empenho without an advance (never there, or deleted on
    // another computer) no line is stored, new or altered; the box says why.
    void noLineUnderAnEmpenhoWithoutAdvance()
    {
        const qint64 seq = linha(1214, "2014-03-05", "POSTO", 100000);
        cPrestContas p;
        // No advance was seeded for 1314, so the insert is refused before any row is written.
        p.processo = 1314;
        p.Define({QDate(2014, 3, 6), "NF 2", "HOTEL", Money::fromReais(10), 0});
        QVERIFY(!p.Save_prest(env->dono(), Gravacao::Inclui));
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"O empenho 00013/14 não está cadastrado. Nada foi gravado."});
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::OKOnly | Msg::Exclamation);
        QCOMPARE(linhas(1314), QStringList());

        QCOMPARE(p.Envia_dados(seq), Resultado::Feito);
        p.Seq = seq;
        p.Historico = "HOTEL";
        // The line is loaded first, then its advance is removed, so the alteration meets a missing
        // advance only after its confirmation.
        TestEnv::exec("DELETE FROM Adiantamento");
        env->dialogs.clear();
        env->dialogs.answers << Msg::Yes;
        QVERIFY(!p.Save_prest(env->dono(), Gravacao::Altera));
        QCOMPARE(env->dialogs.lastMessage().text, QString("O empenho 00012/14 não está cadastrado. Nada foi gravado."));
        // The refused alteration left the stored line as it was.
        QCOMPARE(linhas(1214), QStringList{"2014-03-05|NF 1|POSTO|100000|0"});
    }

    void anAlterationIsAskedFirst()
    {
        const qint64 seq = linha(1214, "2014-03-05", "POSTO", 100000);
        cPrestContas &p = gPrestContas();
        QCOMPARE(p.Envia_dados(seq), Resultado::Feito);
        p.Seq = seq;
        p.Historico = QStringLiteral("HOTEL");
        // Answering No to the confirmation returns false and writes nothing; the question is the
        // only box shown.
        env->dialogs.answers << Msg::No;
        QVERIFY(!p.Save_prest(env->dono(), Gravacao::Altera));
        QCOMPARE(linhas(1214), QStringList{"2014-03-05|NF 1|POSTO|100000|0"});
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Confirma alteração do registro?"});
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::YesNo | Msg::Question);

        env->dialogs.clear();
        env->dialogs.answers << Msg::Yes;
        QVERIFY(p.Save_prest(env->dono(), Gravacao::Altera));
        QCOMPARE(linhas(1214), QStringList{"2014-03-05|NF 1|HOTEL|100000|0"});
        QCOMPARE(env->dialogs.lastMessage().text, QStringLiteral("Registro Alterado!"));

        // A line deleted meanwhile is not recreated: the store fails and says so.
        TestEnv::exec("DELETE FROM PrestContas");
        env->dialogs.clear();
        env->dialogs.answers << Msg::Yes;
        QVERIFY(!p.Save_prest(env->dono(), Gravacao::Altera));
        // Error 3021 is reported when the row to alter is gone; the alteration updates and does
        // not insert.
        QVERIFY(env->dialogs.lastMessage().text.startsWith("Erro n°: 3021"));
        QCOMPARE(linhas(1214), QStringList());
    }

    void listsByDateThenKeyWithTheRunningTotal()
    {
        const qint64 a = linha(1214, "2014-03-07", "C", 30000);
        // 100055 is 10,0055 reais, which lists as 10,01 after rounding half up.
        const qint64 b = linha(1214, "2014-03-05", "A", 100055);  // 10,0055
        const qint64 c = linha(1214, "2014-03-05", "B", 20000);
        // A line of another empenho, which must not appear or add to the total.
        linha(1314, "2014-03-06", "OTHER ADVANCE", 990000);
        ListView lista;
        Prepara_Lista(&lista, cPrestContas::formaNotas());
        cPrestContas &p = gPrestContas();
        p.processo = 1214;
        const std::optional<Money> total = p.Lista_Prest(&lista);
        // Ordered by date, then by key: b and c share 05/03, so they come in key order, then a.
        // Keys are shown padded to four digits.
        QCOMPARE(lista.columnTexts(0), (QStringList{Fmt::zeros(b, 4), Fmt::zeros(c, 4), Fmt::zeros(a, 4)}));
        QCOMPARE(lista.columnTexts(1), (QStringList{"05/03/2014", "05/03/2014", "07/03/2014"}));
        QCOMPARE(lista.columnTexts(4), (QStringList{"10,01", "2,00", "3,00"}));
        QCOMPARE(lista.columnTexts(5), (QStringList{"10,01", "12,01", "15,01"}));
        // A line stored with a fraction of a cent counts as it shows: the
        // running totals and the result add the amounts listed.
        QCOMPARE(lista.row(0).data(4, ListItem::SortRole).toLongLong(), 100100);
        // 10,01 + 2,00 + 3,00 gives 15,01, which is 150100.
        QCOMPARE(lista.row(2).data(5, ListItem::SortRole).toLongLong(), 150100);
        QCOMPARE(total, std::optional<Money>(Money::fromCents(1501)));
        // Verifica_Prest answers true when the empenho has lines and false when it has none.
        QCOMPARE(p.Verifica_Prest(env->dono()), std::optional<bool>(true));

        p.processo = 9999;
        // An empenho with no lines gives a zero total, not an empty result, and empties the list.
        QCOMPARE(p.Lista_Prest(&lista), std::optional<Money>(Money()));
        QCOMPARE(lista.count(), 0);
        QCOMPARE(p.Verifica_Prest(env->dono()), std::optional<bool>(false));
    }

    void loadingALineLeavesItsKeyAlone()
    {
        const qint64 seq = linha(1214, "2014-03-05", "POSTO", 100000, "NF 9", 3);
        cPrestContas &p = gPrestContas();
        // Envia_dados fills the line's fields but not Seq, so callers set Seq themselves, as the
        // other cases do before altering.
        p.Seq = 77;
        QCOMPARE(p.Envia_dados(seq), Resultado::Feito);
        QCOMPARE(p.Seq, 77);
        QCOMPARE(p.processo, 1214);
        QCOMPARE(p.Ordem, QStringLiteral("NF 9"));
        QCOMPARE(p.Despesas, Money::fromReais(10));
        QCOMPARE(p.ID_Viagem, 3);
        // An unknown key returns NaoEncontrado and leaves the fields of the earlier load in place.
        QCOMPARE(p.Envia_dados(seq + 100), Resultado::NaoEncontrado);
        QCOMPARE(p.Historico, QStringLiteral("POSTO"));
        QCOMPARE(p.Data, QDate(2014, 3, 5));
    }

    void deletesOneLineThenTellsItIsGone()
    {
        const qint64 seq = linha(1214, "2014-03-05", "POSTO", 100000);
        linha(1214, "2014-03-06", "HOTEL", 100000);
        cPrestContas &p = gPrestContas();
        p.Seq = seq;
        // Deletes by p.Seq. The modal progress window titled Status comes first, then a message
        // about the listing.
        QVERIFY(p.Del_prest(env->dono()));
        QCOMPARE(linhas(1214).size(), 1);
        QCOMPARE(env->dialogs.shown.first().kind, QStringLiteral("modal"));
        QCOMPARE(env->dialogs.shown.first().text, QStringLiteral("Status"));
        QVERIFY(env->dialogs.lastMessage().text.startsWith("Se o registro não for excluido da listagem,"));

        env->dialogs.clear();
        // Deleting the same key again fails with a single message naming the padded key; no
        // progress window is shown.
        QVERIFY(!p.Del_prest(env->dono()));
        QCOMPARE(env->dialogs.shown.size(), 1);
        QCOMPARE(env->dialogs.lastMessage().text,
                 QStringLiteral("O item %1 não foi encontrado: ele pode ter sido excluído.").arg(Fmt::zeros(seq, 4)));
    }

    void deletesEveryLineOfOneEmpenho()
    {
        linha(1214, "2014-03-05", "POSTO", 100000);
        linha(1214, "2014-03-06", "HOTEL", 100000);
        linha(1314, "2014-03-06", "HOTEL", 100000);
        cPrestContas &p = gPrestContas();
        p.processo = 1214;
        // Deletes by p.processo only, so the 1314 line stays; it shows the progress window and no
        // message.
        QVERIFY(p.Del_prest_todos(env->dono()));
        QCOMPARE(linhas(1214), QStringList());
        QCOMPARE(linhas(1314).size(), 1);
        QCOMPARE(env->dialogs.messages().size(), 0);
        QCOMPARE(env->dialogs.shown.size(), 1);  // the progress window only
    }

    // The lines replaced in one transaction, all or nothing; the advance
    // checked once inside it.
    void replacementIsAllOrNothing_data()
    {
        // clang-format off
        QTest::addColumn<bool>("falha");
        QTest::addColumn<bool>("semAdiantamento");
        QTest::newRow("every row stored") << false << false;
        QTest::newRow("row 3 of 5 refused") << true << false;
        QTest::newRow("the advance deleted") << true << true;
        // clang-format on
    }
    void replacementIsAllOrNothing()
    {
        QFETCH(bool, falha);
        QFETCH(bool, semAdiantamento);
        linha(1214, "2014-03-01", "OLD ONE", 50000);
        linha(1214, "2014-03-02", "OLD TWO", 60000, "NF 2", 4);
        const QStringList antes = linhas(1214);
        // The trigger aborts the insert of N3, the third of the five new rows, so the replacement
        // fails midway.
        if (falha && !semAdiantamento)
            TestEnv::exec("CREATE TEMP TRIGGER recusa BEFORE INSERT ON PrestContas WHEN NEW.ORDEM = 'N3' "
                          "BEGIN SELECT RAISE(ABORT, 'recusada'); END");
        if (semAdiantamento)
            TestEnv::exec("DELETE FROM Adiantamento WHERE EMPENHO = 1214");
        QList<LinhaDespesa> novas;
        for (int i = 1; i <= 5; ++i)
            novas.append({QDate(2014, 3, 10 + i), QStringLiteral("N%1").arg(i), QStringLiteral("Posto Ávila"),
                          Money::fromReais(i), 0});
        QSignalSpy anuncios(&Processos::instancia(), &Processos::alteracao);
        cPrestContas &p = gPrestContas();
        const bool ok = p.Substitui_Prest(1214, novas);
        QCOMPARE(ok, !falha);
        // Substitui_Prest never shows a dialog; a failure is reported only through Err.
        QCOMPARE(env->dialogs.shown.size(), 0);
        if (falha) {
            // The old rows are intact, so their removal was rolled back with the refused inserts.
            QCOMPARE(linhas(1214), antes);
            if (semAdiantamento) {
                QCOMPARE(Err::number(), int(ErrorNumber::RelatedRecordRequired));
                QCOMPARE(Err::description(), QString("O empenho 00012/14 não está cadastrado. Nada foi gravado."));
            } else {
                QVERIFY(Err::description().contains("recusada"));
            }
            // Err is cleared so the check after the run starts with no error.
            Err::clear();
        } else {
            const QStringList agora = linhas(1214);
            QCOMPARE(agora.size(), 5);
            // The supplier is kept as given, Posto Ávila, not upper-cased as a typed line is by
            // Save_prest.
            QCOMPARE(agora.first(), QStringLiteral("2014-03-11|N1|Posto Ávila|10000|0"));
            // The whole replacement makes one announcement, not one per row.
            QCOMPARE(anuncios.count(), 1);
        }
        // The run over, stored or not, a line stored alone requires its
        // advance again.
        TestEnv::exec("DELETE FROM Adiantamento WHERE EMPENHO = 1214");
        const QStringList depois = linhas(1214);
        p.processo = 1214;
        p.Define(novas.first());
        // Save_import also requires the advance: it fails with RelatedRecordRequired and writes
        // nothing.
        QVERIFY(!p.Save_import());
        QCOMPARE(Err::number(), int(ErrorNumber::RelatedRecordRequired));
        Err::clear();
        QCOMPARE(linhas(1214), depois);
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TstCPrestContas)
#include "tst_cprestcontas.moc"
