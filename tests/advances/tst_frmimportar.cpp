/*
 * Drives the expense import window through its own buttons over a seeded database. A file path is
 * queued for the scripted open dialog, "Carregar" checks every line before the list fills, and
 * "Gravar Dados" replaces the advance's PrestContas rows. The TesteDeJanela base supplies env, the
 * window w and the control lookup c, which init sets up and cleanup tears down. Each test reads
 * the stored rows through linhas before and after a store, so identical row lists prove that a
 * refused or failing store changed nothing. Faults are forced with temporary SQL triggers, a page
 * limit and a second connection that holds a read transaction.
 */
#include "advances/accounting/frmImportar.h"
#include "advances/main/frmOficce.h"
#include "core/platform/database/Database.h"
#include "core/platform/lists/ListView.h"
#include "core/routines/AbreBD.h"
#include "core/routines/ProgramFolder.h"
#include "support/Controles.h"
#include "support/Faults.h"
#include "support/TesteDeJanela.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The import window over the demo rows. The advance 00783/26 (78326) has
// the lines 0025 and 0026; 01012/26 (101226) has line 0034.
class TstFrmImportar : public QObject, TesteDeJanela<frmImportar>
{
    Q_OBJECT

    ListView *lista() { return c<ListView>("ListView1"); }

    // Writes the given bytes unchanged into a file in the test environment and returns its path. A
    // failed open or a short write stops the run, because every later check would then read the
    // wrong file.
    QString arquivo(const QByteArray &bytes, const QString &nome = QStringLiteral("despesas.txt"))
    {
        const QString caminho = env->file(nome);
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(caminho));
        return caminho;
    }

    // Chooses the file through the window's dialog and loads it.
    void carrega(const QString &caminho)
    {
        // The path must be queued before "Command3" opens the dialog, which takes it as the chosen
        // file. "Command1" then loads whatever path the window now holds.
        env->dialogs.files << caminho;
        c<QPushButton>("Command3")->click();
        c<QPushButton>("Command1")->click();
    }

    static QStringList linhas(qint64 empenho)
    {
        // Returns one string per stored line of the advance, in SEQ order. As the expected values
        // show, the fields come joined by '|', and DESPESAS is held in ten-thousandths: 10,00 is
        // stored as 100000.
        return TestEnv::rows("SELECT DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM FROM PrestContas "
                             "WHERE PROCESSO = ? ORDER BY SEQ",
                             {empenho});
    }

    // Builds five valid lines of 00783/26, dated 01/11 to 05/11/2026, with ORDEM N1 to N5 and
    // amounts 1,00 to 5,00. The trigger test rejects the line whose ORDEM is N3.
    static QByteArray cincoLinhas()
    {
        QByteArray b;
        for (int i = 1; i <= 5; ++i)
            b += QStringLiteral("%1;00783/26;0%1/11/2026;N%1;POSTO;%1,00\r\n").arg(i).toLatin1();
        return b;
    }

private slots:
    void init()
    {
        prepara({.seed = true});
        // Every modal dialog the window opens returns 0 at once, so no test blocks waiting for
        // input.
        env->dialogs.onModal = [](QDialog *) { return 0; };
        abre();
    }
    void cleanup() { encerra(); }

    // In the fresh window the store button stays disabled until a file loads, and the path box
    // cannot be typed into.
    void opensEmpty()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Importar"));
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!c<QCheckBox>("Check1")->isChecked());
        QVERIFY(!c("Text1")->isEnabled());
        QVERIFY(!c("cmdGravar")->isEnabled());
        QCOMPARE(c<QPushButton>("Command1")->text(), QStringLiteral("Carregar"));
        QCOMPARE(c<QPushButton>("cmdGravar")->text(), QStringLiteral("Gravar Dados"));
        QCOMPARE(c<QPushButton>("Command2")->text(), QStringLiteral("Cancelar / Sair"));
        QCOMPARE(lista()->headerItem().text(4), QStringLiteral("DESCRIÇÃO"));
    }

    void aGoodFileReplacesTheAdvancesLines()
    {
        // The first line names the advance by its bare number 78326 and carries bytes that are not
        // UTF-8, which must show as "POSTO SÃO JOÃO". The blank second line is skipped, so three
        // lines load, all under 00783/26.
        const QString caminho = arquivo("0001;78326;05/11/2026;NF 1;POSTO S\xC3O JO\xC3O;1.234,56\r\n"
                                        "\r\n"
                                        "0002;00783/26;06/11/2026;NF 2;HOTEL;10,00\r\n"
                                        "0003;00783/26;07/11/2026;NF 3;LANCHE;0,44\r\n");
        carrega(caminho);
        QCOMPARE(c<QLineEdit>("Text1")->text(), QDir::toNativeSeparators(caminho));
        // The dialog opens in the program's folder, where the exports go.
        QCOMPARE(env->dialogs.shown.first().kind, QStringLiteral("openFile"));
        QCOMPARE(env->dialogs.shown.first().dir, ProgramFolder::path());
        QCOMPARE(lista()->columnTexts(0), (QStringList{"0001", "0002", "0003"}));
        QCOMPARE(lista()->columnTexts(1), (QStringList{"00783/26", "00783/26", "00783/26"}));
        QCOMPARE(lista()->columnTexts(2), (QStringList{"05/11/2026", "06/11/2026", "07/11/2026"}));
        QCOMPARE(lista()->columnTexts(4).first(), QStringLiteral("POSTO SÃO JOÃO"));
        QCOMPARE(lista()->columnTexts(5), (QStringList{"1.234,56", "10,00", "0,44"}));
        // The total is the sum of the three amounts: 1.234,56 + 10,00 + 0,44 = 1.245,00.
        QCOMPARE(c<QLabel>("lblvalor")->text(), QStringLiteral("1.245,00"));
        QVERIFY(c("cmdGravar")->isEnabled());
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList{"Arquivo carregado: 3 linhas do empenho 00783/26. Confira-as e clique em \"Gravar "
                             "Dados\" para gravá-las."});

        // The advance has lines: "Não" keeps them and the list.
        const QStringList antes = linhas(78326);
        env->dialogs.clear();
        env->dialogs.answers << Msg::No;
        c<QPushButton>("cmdGravar")->click();
        QCOMPARE(env->dialogs.lastMessage().text,
                 QStringLiteral("Já existe Registros Gravados com este Empenho. Deseja apagar os dados já exitentes e "
                                "atualizar com estes?"));
        QCOMPARE(env->dialogs.lastMessage().title, QStringLiteral("Abortar Processo"));
        QCOMPARE(linhas(78326), antes);
        QCOMPARE(lista()->count(), 3);

        env->dialogs.clear();
        env->dialogs.answers << Msg::Yes;
        c<QPushButton>("cmdGravar")->click();
        // After "Sim" the old lines are gone and the three new ones are stored at 10000 times
        // their value: 1.234,56 becomes 12345600 and 0,44 becomes 4400.
        QCOMPARE(linhas(78326), (QStringList{"2026-11-05|NF 1|POSTO SÃO JOÃO|12345600|0", "2026-11-06|NF 2|HOTEL|100000|0", "2026-11-07|NF 3|LANCHE|4400|0"}));
        QCOMPARE(env->dialogs.messageTexts().last(), QStringLiteral("Registro Gravado!!!"));
        QCOMPARE(env->dialogs.lastMessage().title, QStringLiteral("Gravar Registro"));
        QCOMPARE(env->dialogs.shown[1].text, QStringLiteral("Status"));  // the old lines' deletion
        // A successful store empties the list, disables the store button and resets the progress
        // bar, but the total label keeps the last sum.
        QCOMPARE(lista()->count(), 0);
        QVERIFY(!c("cmdGravar")->isEnabled());
        QCOMPARE(c<QProgressBar>("pbr")->value(), 0);
        QCOMPARE(c<QLabel>("lblvalor")->text(), QStringLiteral("1.245,00"));
    }

    void anAdvanceWithoutLinesIsNotAsked()
    {
        // With no lines left on 101226, the store goes ahead without the overwrite question, so
        // the success notice is its only message. The amount 215,60 is stored as 2156000.
        TestEnv::exec("DELETE FROM PrestContas WHERE PROCESSO = 101226");
        carrega(arquivo("0034;01012/26;25/11/2026;NF 4410;SUPERMERCADO;215,60\r\n"));
        env->dialogs.clear();
        c<QPushButton>("cmdGravar")->click();
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Registro Gravado!!!"});
        QCOMPARE(linhas(101226), QStringList{"2026-11-25|NF 4410|SUPERMERCADO|2156000|0"});
    }

    void aFileWithABadLineStoresNothing_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("ruim");
        QTest::addColumn<QString>("motivo");
        // Each row gives one faulty line and the reason the message must state for it. The faults
        // are: too few fields, an impossible date, a non-numeric amount, an amount that is too
        // large, a negative amount, an unknown advance, and a second advance in one file.
        QTest::newRow("fields") << QByteArray("0002;00783/26;06/11/2026;HOTEL;10,00") << "tem 5 campos";
        QTest::newRow("date") << QByteArray("0002;00783/26;31/11/2026;NF 2;HOTEL;10,00") << "a data \"31/11/2026\"";
        QTest::newRow("amount") << QByteArray("0002;00783/26;06/11/2026;NF 2;HOTEL;dez") << "o valor \"dez\"";
        QTest::newRow("amount above the limit")
            << QByteArray("0002;00783/26;06/11/2026;NF 2;HOTEL;99999999999999")
            << "o valor \"99999999999999\" deve ser maior que zero e até 9.999.999,99.";
        QTest::newRow("negative amount") << QByteArray("0002;00783/26;06/11/2026;NF 2;HOTEL;-5,00")
                                         << "o valor \"-5,00\" deve ser maior que zero e até 9.999.999,99.";
        QTest::newRow("no such empenho") << QByteArray("0002;00999/26;06/11/2026;NF 2;HOTEL;10,00")
                                         << "o empenho 00999/26 não está cadastrado";
        QTest::newRow("two empenhos") << QByteArray("0002;01012/26;06/11/2026;NF 2;HOTEL;10,00")
                                      << "o empenho 01012/26 não é o da linha 1 (00783/26)";
        // clang-format on
    }
    void aFileWithABadLineStoresNothing()
    {
        QFETCH(QByteArray, ruim);
        QFETCH(QString, motivo);
        const QStringList antes = linhas(78326);
        // The bad line always sits second, after a correct first line, which proves the load is
        // all or nothing.
        carrega(arquivo("0001;00783/26;05/11/2026;NF 1;POSTO;1,00\r\n" + ruim + "\r\n"
                                                                                "0003;00783/26;07/11/2026;NF 3;LANCHE;0,44\r\n"));
        const ScriptedDialogs::Shown m = env->dialogs.lastMessage();
        QVERIFY2(m.text.startsWith("O arquivo não pode ser importado: nenhuma linha foi carregada."), qPrintable(m.text));
        QVERIFY2(m.text.contains("\n\nLinha 2: " + motivo), qPrintable(m.text));
        // Only the bad line is reported: "Linha " appears exactly once in the message.
        QCOMPARE(m.text.count("Linha "), 1);
        QCOMPARE(lista()->count(), 0);
        QVERIFY(!c("cmdGravar")->isEnabled());
        QCOMPARE(linhas(78326), antes);
    }

    // Amounts with more decimals come in rounded half up to the cent, and
    // the largest ones show whole in the list; the total is the sum of the
    // amounts listed.
    void amountsComeInWholeCents()
    {
        // Amounts round half up to the cent: 1,005 gives 1,01, 1,0005 gives 1,00 and 0,005 gives
        // 0,01. 9.999.999,994 rounds down to the upper limit 9.999.999,99. The total is 1,01 +
        // 1,00 + 0,01 + 2 × 9.999.999,99 = 20.000.002,00.
        carrega(arquivo("0001;00783/26;05/11/2026;NF 1;A;1,005\r\n"
                        "0002;00783/26;05/11/2026;NF 2;B;1,0005\r\n"
                        "0003;00783/26;05/11/2026;NF 3;C;0,005\r\n"
                        "0004;00783/26;06/11/2026;NF 4;D;9.999.999,99\r\n"
                        "0005;00783/26;06/11/2026;NF 5;E;9.999.999,994\r\n"));
        QCOMPARE(lista()->columnTexts(5), (QStringList{"1,01", "1,00", "0,01", "9.999.999,99", "9.999.999,99"}));
        QVERIFY(colunaInteira(lista(), 5));
        QCOMPARE(c<QLabel>("lblvalor")->text(), QStringLiteral("20.000.002,00"));
        env->dialogs.answers << Msg::Yes;
        c<QPushButton>("cmdGravar")->click();
        // Each stored value is the rounded amount times 10000, so 9.999.999,99 is stored as
        // 99999999900.
        QCOMPARE(linhas(78326), (QStringList{"2026-11-05|NF 1|A|10100|0", "2026-11-05|NF 2|B|10000|0", "2026-11-05|NF 3|C|100|0", "2026-11-06|NF 4|D|99999999900|0", "2026-11-06|NF 5|E|99999999900|0"}));
    }

    void aStoreThatFailsHalfwayChangesNothing()
    {
        carrega(arquivo(cincoLinhas()));
        QCOMPARE(lista()->count(), 5);
        const QStringList antes = linhas(78326);
        // The temporary trigger aborts the third insert after two lines have gone in. The
        // unchanged row list then proves that the whole store is undone, including the deletion of
        // the old lines the "Sim" answer allowed.
        TestEnv::exec("CREATE TEMP TRIGGER recusa BEFORE INSERT ON PrestContas WHEN NEW.ORDEM = 'N3' "
                      "BEGIN SELECT RAISE(ABORT, 'recusada'); END");
        env->dialogs.clear();
        env->dialogs.answers << Msg::Yes;
        c<QPushButton>("cmdGravar")->click();
        QCOMPARE(linhas(78326), antes);
        const QStringList textos = env->dialogs.messageTexts();
        // Three messages appear: the overwrite question, the database error carrying the trigger's
        // text, and the notice that nothing was stored. The list and the store button remain for
        // another try.
        QCOMPARE(textos.size(), 3);
        QVERIFY(textos[1].startsWith("Erro n°: ") && textos[1].contains("recusada"));
        QCOMPARE(textos[2], QStringLiteral("Nenhuma linha foi gravada: o empenho 00783/26 continua com as linhas "
                                           "que tinha."));
        QVERIFY(!textos.contains("Registro Gravado!!!"));
        QCOMPARE(lista()->count(), 5);
        QVERIFY(c("cmdGravar")->isEnabled());
    }

    // Another computer reading (its read transaction holds the commit back)
    // or a full disk: the plain words, nothing stored, the file still
    // loaded for another try.
    void aStoreTheDatabaseRefusesChangesNothing_data()
    {
        // clang-format off
        QTest::addColumn<QString>("fault");
        QTest::newRow("another computer reading") << "reader";
        QTest::newRow("full disk") << "full";
        // clang-format on
    }
    void aStoreTheDatabaseRefusesChangesNothing()
    {
        QFETCH(QString, fault);
        carrega(arquivo(cincoLinhas()));
        const QStringList antes = linhas(78326);
        // A short busy timeout keeps the blocked commit from waiting long before it gives up.
        Database::setBusyTimeout(200);
        // Another computer reading: its read transaction holds the commit back.
        auto leitor = std::make_unique<Faults::OtherComputer>(gCaminhoBanco());
        if (fault == "reader") {
            QVERIFY(leitor->exec("BEGIN") && leitor->exec("SELECT COUNT(*) FROM PrestContas"));
        } else {
            // Each stored line takes room the database no longer gets.
            TestEnv::exec("CREATE TABLE Enche (X BLOB)");
            TestEnv::exec("CREATE TEMP TRIGGER enche AFTER INSERT ON PrestContas "
                          "BEGIN INSERT INTO Enche VALUES (zeroblob(100000)); END");
            // Capping max_page_count at the current page count stops the file from growing, while
            // each insert adds a 100000-byte blob through the trigger, so the store runs out of
            // room.
            TestEnv::exec(QStringLiteral("PRAGMA max_page_count = %1").arg(TestEnv::scalar("PRAGMA page_count").toInt()));
        }
        env->dialogs.clear();
        env->dialogs.answers << Msg::Yes;
        c<QPushButton>("cmdGravar")->click();
        leitor.reset();
        QCOMPARE(linhas(78326), antes);
        const auto mensagens = env->dialogs.messages();
        QCOMPARE(mensagens.size(), 3);
        // The second message uses the database layer's own wording for the fault, under the title
        // "Aviso" with the exclamation flag.
        QCOMPARE(mensagens[1].text, fault == "reader" ? Database::inUseText() : Database::fullText(gCaminhoBanco()));
        QCOMPARE(mensagens[1].title, QStringLiteral("Aviso"));
        QCOMPARE(mensagens[1].flags, Msg::Exclamation);
        QCOMPARE(mensagens[2].text, QStringLiteral("Nenhuma linha foi gravada: o empenho 00783/26 continua com as "
                                                   "linhas que tinha."));
        QCOMPARE(lista()->count(), 5);
        QVERIFY(c("cmdGravar")->isEnabled());
    }

    void theTransportSheetsFile()
    {
        auto *check1 = c<QCheckBox>("Check1");
        // Checking Check1 swaps the chosen file for the fixed Temp.txt in the program's Temp
        // folder and locks the chooser. Loading before that file exists gives "Não há dados!!".
        check1->click();
        QVERIFY(!c("Command3")->isEnabled());
        const QString temp = QDir(ProgramFolder::file("Temp")).filePath("Temp.txt");
        QCOMPARE(c<QLineEdit>("Text1")->text(), QDir::toNativeSeparators(temp));
        c<QPushButton>("Command1")->click();
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Não há dados!!"});

        QFile f(temp);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(cincoLinhas());
        f.close();
        c<QPushButton>("Command1")->click();
        QCOMPARE(lista()->count(), 5);

        // Unchecking restores the chooser and drops the loaded list, the path and the store
        // button.
        check1->click();
        QVERIFY(c("Command3")->isEnabled());
        QCOMPARE(lista()->count(), 0);
        QVERIFY(c<QLineEdit>("Text1")->text().isEmpty());
        QVERIFY(!c("cmdGravar")->isEnabled());
    }

    void aFileWithoutLines()
    {
        // Blank and space-only lines count as no expense line, so the load ends with a message and
        // leaves nothing to store.
        carrega(arquivo("\r\n  \r\n"));
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"O arquivo não traz nenhuma linha de despesa."});
        QVERIFY(!c("cmdGravar")->isEnabled());
    }

    void theMainWindowsKeyOpensAndClosesIt()
    {
        // The window from init is deleted first, so the only frmImportar found is the one the main
        // window opens. Ribbon key "17" toggles it, and the second press closes it.
        delete w.data();
        auto *principal = new frmOficce;
        // The main window's timer is stopped so that it cannot act while the checks run.
        controle<QTimer>(principal, "Timer1")->stop();
        principal->show();
        const auto aberta = [] {
            for (QWidget *janela : QApplication::topLevelWidgets())
                if (qobject_cast<frmImportar *>(janela) && janela->isVisible())
                    return true;
            return false;
        };
        principal->Ribbon_ButtonClick("17");
        QVERIFY(aberta());
        principal->Ribbon_ButtonClick("17");
        QVERIFY(!aberta());
    }
};

QTEST_MAIN(TstFrmImportar)
#include "tst_frmimportar.moc"
