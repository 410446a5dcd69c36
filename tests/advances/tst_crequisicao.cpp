/*
 * Exercises cRequisicao and cReqAvulso against the seeded demo database that TestEnv builds before
 * each test and drops after it. A save test queues answers for the scripted dialogs, fills the
 * record with preenche and calls Save_req with an owner and a Gravacao mode. It then checks the
 * box texts, the stored row as read back by linha, and how often Processos::alteracao fired. Other
 * tests load by number with Envia_dados and call Verifica_registro, Abertura_Adiantamento and
 * Proximo_Livre. Where the next number depends on the counter file, Zera_Contador sets that file
 * first. Tests that take gRequisicao or gReqAvulso work on an object that outlives the test, so
 * they check only fields that the call under test sets.
 */
#include "advances/processes/cRequisicao.h"
#include "advances/requisition/cReqAvulso.h"
#include "core/platform/database/Err.h"
#include "core/records/Processos.h"
#include "core/routines/AbreBD.h"
#include "core/routines/Contador.h"
#include "support/TestEnv.h"

#include <QSignalSpy>
#include <QTest>

// The records of requisitions and of stand-alone requisitions over the demo
// rows: the confirmed save, the open-advance check, the load by number,
// the advance's opening date and the next free process number.

class TstCRequisicao : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // A requisition of servant 1 and type 1 (the 0008/26 of the demo has the same).
    static void preenche(DadosRequisicao &r, qint64 seq)
    {
        // Seq is the process number: the year's two digits follow the number within the year, so
        // 1126 is 0011/26.
        r.Seq = seq;
        r.Data = QDate(2026, 12, 12);
        r.Orgao = 1;
        r.Tomador = 1;
        // Stored with four decimal places: 1500 reais becomes 15000000 in VALOR, as the expected
        // text "novo" shows.
        r.Valor = Money::fromReais(1500);
        r.Finalidade = 1;
        r.Justificativa = QStringLiteral("Material de expediente");
        r.Ficha = QStringLiteral("118");
    }
    static QString linha(const QString &tabela, qint64 seq)
    {
        // Joins the seven columns that preenche writes, so one string comparison checks them all.
        // When no row has that SEQ, the scalar gives an empty string, which the declined insert
        // expects.
        return TestEnv::scalar(QString("SELECT DATA || '|' || ORGAO || '|' || TOMADOR || '|' || VALOR || '|' || "
                                       "FINALIDADE || '|' || JUSTIFICATIVA || '|' || FICHA FROM %1 WHERE SEQ = ?")
                                   .arg(tabela),
                               {seq})
            .toString();
    }

private slots:
    // Every test starts from a freshly seeded database, and cleanup drops it, so no write reaches
    // the next test.
    void init() { env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true}); }
    void cleanup() { env.reset(); }

    void saveAsksThenWritesAndConfirms_data()
    {
        // clang-format off
        QTest::addColumn<int>("modo");
        QTest::addColumn<qint64>("seq");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("gravado");
        // The row that preenche produces, with 1500 reais stored as 15000000.
        const QString novo = "2026-12-12|1|1|15000000|1|Material de expediente|118";
        // Demo row 826 as seeded; a declined update must leave it exactly so.
        const QString antigo = "2026-12-02|2|1|3000000|1|Pequenos reparos nas instalações elétricas do almoxarifado.|118";
        // 1126 is a free number: the highest stored one of 2026 is 1026 (0010/26).
        QTest::newRow("insert, yes") << int(Gravacao::Inclui) << qint64(1126) << Msg::Yes
                                     << QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!"} << novo;
        QTest::newRow("insert, no") << int(Gravacao::Inclui) << qint64(1126) << Msg::No
                                    << QStringList{"Confirma inclusão do novo registro?"} << QString();
        QTest::newRow("update, yes") << int(Gravacao::Altera) << qint64(826) << Msg::Yes
                                     << QStringList{"Confirma alteração do registro?", "Registro Alterado!"} << novo;
        QTest::newRow("update, no") << int(Gravacao::Altera) << qint64(826) << Msg::No
                                    << QStringList{"Confirma alteração do registro?"} << antigo;
        // 32826 does not fit a 16-bit signed integer; the row must still be stored and read back
        // whole.
        QTest::newRow("process number past 32767") << int(Gravacao::Inclui) << qint64(32826) << Msg::Yes
                                                   << QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!"}
                                                   << novo;
        // clang-format on
    }
    void saveAsksThenWritesAndConfirms()
    {
        QFETCH(int, modo);
        QFETCH(qint64, seq);
        QFETCH(int, resposta);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, gravado);
        QSignalSpy anuncios(&Processos::instancia(), &Processos::alteracao);
        cRequisicao r;
        preenche(r, seq);
        // Only one answer is queued, and the confirmation question takes it.
        env->dialogs.answers << resposta;
        // The result is true only when the user confirms and the write succeeds.
        QCOMPARE(r.Save_req(env->dono(), Gravacao(modo)), resposta == Msg::Yes);
        QCOMPARE(env->dialogs.messageTexts(), mensagens);
        // Whatever the answer, the first box is the Yes/No question titled "Aviso".
        QCOMPARE(env->dialogs.messages().first().flags, Msg::YesNo | Msg::Question);
        QCOMPARE(env->dialogs.messages().first().title, QStringLiteral("Aviso"));
        QCOMPARE(linha("Requisicao", seq), gravado);
        // alteracao fires once for a stored save and never for a declined one.
        QCOMPARE(anuncios.count(), resposta == Msg::Yes ? 1 : 0);
    }

    void saveFailuresShowTheErrorBox_data()
    {
        // clang-format off
        QTest::addColumn<int>("modo");
        QTest::addColumn<qint64>("seq");
        // 1126 is not in the demo, so an update under that number has no row to change.
        QTest::newRow("update of a number that has gone") << int(Gravacao::Altera) << qint64(1126);
        // clang-format on
    }
    void saveFailuresShowTheErrorBox()
    {
        QFETCH(int, modo);
        QFETCH(qint64, seq);
        // Read before the save so the test can prove the failed update inserted nothing.
        const QString antes = linha("Requisicao", seq);
        cRequisicao r;
        preenche(r, seq);
        QVERIFY(!r.Save_req(env->dono(), Gravacao(modo)));
        // Two boxes: the confirmation, then the error box with the error number.
        QCOMPARE(env->dialogs.messages().size(), 2);
        QVERIFY(env->dialogs.lastMessage().text.startsWith("Erro n°: "));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Critical);
        QCOMPARE(linha("Requisicao", seq), antes);
        // The error must have been shown and cleared, so it is not left pending for the next
        // database call.
        QVERIFY(!Err::pending());
    }

    // A new requisition under a number stored meanwhile (another clerk
    // confirmed at the same moment) is stored under the next free number of
    // the year, its stored and committed numbers counted; with no number
    // left in the year nothing is stored and the box says so.
    void insertOfATakenNumberTakesTheNextFree_data()
    {
        // clang-format off
        QTest::addColumn<QString>("contador");
        QTest::addColumn<qint64>("livre");
        // With the counter at 0004, the stored rows up to 0010/26 decide and 1126 is free; at 0020
        // the counter decides and 2126 (0021/26) is used; at 9999 the year is full.
        QTest::newRow("the next after the stored ones") << "0004" << qint64(1126);
        QTest::newRow("the next after the committed ones") << "0020" << qint64(2126);
        QTest::newRow("none left") << "9999" << qint64(0);
        // clang-format on
    }
    void insertOfATakenNumberTakesTheNextFree()
    {
        QFETCH(QString, contador);
        QFETCH(qint64, livre);
        // Sets the 2026 counter file to the row's number before the save reads it.
        QVERIFY(Zera_Contador("2026", contador, gCaminhoContador()));
        const QString antes = linha("Requisicao", 826);
        cRequisicao r;
        // 826 is already stored, so the insert meets a taken number.
        preenche(r, 826);
        QCOMPARE(r.Save_req(env->dono(), Gravacao::Inclui), livre != 0);
        // The stored 826 must be untouched by the clash.
        QCOMPARE(linha("Requisicao", 826), antes);
        if (livre) {
            QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!"}));
            // Seq is updated in place to the number actually used, so the caller sees the real
            // number.
            QCOMPARE(r.Seq, livre);
            QVERIFY(!linha("Requisicao", livre).isEmpty());
        } else {
            QCOMPARE(env->dialogs.lastMessage().text,
                     QString("Erro n°: 6 Descrição: Não há mais números de processo neste ano: as 9999 requisições do "
                             "ano já foram numeradas."));
            // The row count stays at the seeded total: nothing was inserted.
            QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM Requisicao").toInt(), 18);
        }
        QVERIFY(!Err::pending());
    }

    void aProcessNumberPast32767IsLoadedAndDeleted()
    {
        // A shared object: the load below must overwrite whatever an earlier test left in it.
        cRequisicao &r = gRequisicao();
        // 32824 is the demo row 0328/24.
        QCOMPARE(r.Envia_dados(32824), Resultado::Feito);
        QCOMPARE(r.Seq, 32824);
        QCOMPARE(r.Valor, Money::fromReais(600));
        preenche(r, 32826);
        QVERIFY(r.Insere());
        // Seq is set again before the delete so that Del_req targets 32826.
        r.Seq = 32826;
        QVERIFY(r.Del_req(env->dono()));
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM Requisicao WHERE SEQ = 32826").toInt(), 0);
    }

    void openAdvanceCheck_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("tomador");
        QTest::addColumn<qint64>("finalidade");
        QTest::addColumn<QString>("antes");  // a statement run first
        QTest::addColumn<bool>("aberto");
        // Each case gives servant and type. Servant 1 with type 1 has requisition 826 without an
        // advance, and servant 3 with type 4 has an advance not yet closed. Closing empenho 101226
        // leaves servant 6 with type 9 only closed advances.
        QTest::newRow("requisition without an advance") << qint64(1) << qint64(1) << QString() << true;
        QTest::newRow("advance not closed") << qint64(3) << qint64(4) << QString() << true;
        QTest::newRow("every advance closed") << qint64(6) << qint64(9) << "UPDATE Adiantamento SET FECHAMENTO = '2026-12-10' WHERE EMPENHO = 101226"
                                              << false;
        QTest::newRow("no requisition of that type") << qint64(1) << qint64(2) << QString() << false;
        QTest::newRow("the type, but another servant") << qint64(2) << qint64(1) << QString() << false;
        // clang-format on
    }
    void openAdvanceCheck()
    {
        QFETCH(qint64, tomador);
        QFETCH(qint64, finalidade);
        QFETCH(QString, antes);
        QFETCH(bool, aberto);
        // Runs first so the check below sees the changed rows.
        if (!antes.isEmpty())
            TestEnv::exec(antes);
        cRequisicao r;
        r.Tomador = tomador;
        r.Finalidade = finalidade;
        // Comparing with an engaged optional also proves that no error (nullopt) came back.
        QCOMPARE(r.Verifica_registro(), std::optional<bool>(aberto));
    }

    void loadLeavesNothingOfTheRequisitionBefore()
    {
        cRequisicao &r = gRequisicao();
        // Loading 526 also fills Secretaria, which preenche never sets, from the body's record.
        QCOMPARE(r.Envia_dados(526), Resultado::Feito);
        QCOMPARE(r.Seq, 526);
        QCOMPARE(r.Data, QDate(2026, 11, 3));
        QCOMPARE(r.Orgao, 5);
        QCOMPARE(r.Secretaria, 3);
        QCOMPARE(r.Tomador, 4);
        QCOMPARE(r.Valor, Money::fromReais(1000));
        QCOMPARE(r.Finalidade, 6);
        QCOMPARE(r.Ficha, QStringLiteral("414"));

        // A number without a row empties everything: no later save can
        // write the requisition loaded before under another number.
        QCOMPARE(r.Envia_dados(9999), Resultado::NaoEncontrado);
        // Every field is reset, not only the number.
        QCOMPARE(r.Seq, 0);
        QCOMPARE(r.Orgao, 0);
        QCOMPARE(r.Secretaria, 0);
        QCOMPARE(r.Tomador, 0);
        QCOMPARE(r.Valor, Money());
        QCOMPARE(r.Justificativa, QString());
    }

    void aRequisitionWhoseAuthoriserHasGoneIsStillLoaded()
    {
        // Only an older database holds such a row: its relations were not enforced.
        TestEnv::exec("PRAGMA foreign_keys = OFF");
        // Body 99 does not exist; foreign keys are off only for this one update.
        TestEnv::exec("UPDATE Requisicao SET ORGAO = 99 WHERE SEQ = 526");
        TestEnv::exec("PRAGMA foreign_keys = ON");
        cRequisicao &r = gRequisicao();
        // Loading 226 first leaves another row's Secretaria in the shared object, so the next load
        // must clear it.
        QCOMPARE(r.Envia_dados(226), Resultado::Feito);
        QCOMPARE(r.Envia_dados(526), Resultado::Feito);
        QCOMPARE(r.Orgao, 99);
        // Secretaria falls to 0 because body 99 has none; the value from 226 is not kept.
        QCOMPARE(r.Secretaria, 0);
        QCOMPARE(r.Tomador, 4);
    }

    void openingDateOfTheAdvance()
    {
        // Three outcomes: the opening date of 426; an invalid QDate for 826, which has no advance;
        // and an invalid QDate again once the opening is NULL. Each is engaged, unlike the nullopt
        // of a failed query.
        QCOMPARE(cRequisicao::Abertura_Adiantamento(426), std::optional<QDate>(QDate(2026, 10, 28)));
        QCOMPARE(cRequisicao::Abertura_Adiantamento(826), std::optional<QDate>(QDate()));
        TestEnv::exec("UPDATE Adiantamento SET ABERTURA = NULL WHERE PROCESSO = 426");
        QCOMPARE(cRequisicao::Abertura_Adiantamento(426), std::optional<QDate>(QDate()));
    }

    void nextFreeNumber_data()
    {
        // clang-format off
        QTest::addColumn<QString>("ano");      // the counter file's year and number
        QTest::addColumn<QString>("numero");
        QTest::addColumn<qint64>("seq");
        QTest::addColumn<qint64>("livre");
        // The year comes from the number's last two digits. With 0003, the highest stored 1026
        // gives 1126; with 0042, the counter is ahead and gives 4326 (0043/26). A 2027 counter is
        // ignored for 26. For 25 the highest stored 625 gives 725. With 2024 at 0329, 32824 gives
        // 33024 (0330/24).
        QTest::newRow("after the highest stored") << "2026" << "0003" << qint64(326) << qint64(1126);
        QTest::newRow("after the counter when it is ahead") << "2026" << "0042" << qint64(826) << qint64(4326);
        QTest::newRow("a deleted number is not handed out again") << "2026" << "0010" << qint64(126) << qint64(1126);
        QTest::newRow("the counter of another year does not count") << "2027" << "0042" << qint64(126) << qint64(1126);
        QTest::newRow("a past year's numbers") << "2026" << "0010" << qint64(125) << qint64(725);
        QTest::newRow("past 32767") << "2024" << "0329" << qint64(32824) << qint64(33024);
        // clang-format on
    }
    void nextFreeNumber()
    {
        QFETCH(QString, ano);
        QFETCH(QString, numero);
        QFETCH(qint64, seq);
        QFETCH(qint64, livre);
        // Leaves a hole below the highest stored number; the hole is not handed out again.
        TestEnv::exec("DELETE FROM Requisicao WHERE SEQ = 226");
        QVERIFY(Zera_Contador(ano, numero, gCaminhoContador()));
        // Takes a number of the wanted year and the counter file's path.
        QCOMPARE(cRequisicao::Proximo_Livre(seq, gCaminhoContador()), std::optional<qint64>(livre));
    }

    void standAloneSaveNumbersEachRowAndAllowsTwins()
    {
        // Empty table and reset AUTOINCREMENT so the stand-alone numbering starts at 1.
        TestEnv::exec("DELETE FROM ReqAvulso");
        TestEnv::exec("DELETE FROM sqlite_sequence WHERE name = 'ReqAvulso'");
        QSignalSpy anuncios(&Processos::instancia(), &Processos::alteracao);
        cReqAvulso &r = gReqAvulso();
        // Seq 0 on input: the save assigns the number.
        preenche(r, 0);
        QVERIFY(r.Save_req(env->dono(), Gravacao::Inclui));
        QCOMPARE(r.Seq, 1);
        // The same fields saved again get a new number: twins are not refused.
        QVERIFY(r.Save_req(env->dono(), Gravacao::Inclui));
        QCOMPARE(r.Seq, 2);
        QCOMPARE(linha("ReqAvulso", 1), linha("ReqAvulso", 2));
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{"Confirma inclusão do novo registro?", "Registro Salvo!",
                              "Confirma inclusão do novo registro?", "Registro Salvo!"}));
        // Not a process: the process list is not told.
        QCOMPARE(anuncios.count(), 0);
        // Declining stores nothing, and the count stays at 2.
        env->dialogs.answers << Msg::No;
        QVERIFY(!r.Save_req(env->dono(), Gravacao::Inclui));
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM ReqAvulso").toInt(), 2);
    }
};

QTEST_MAIN(TstCRequisicao)
#include "tst_crequisicao.moc"
