/*
 * Qt Test cases for the frmDespesas expense-line editor. init gives each test a fresh seeded
 * database, and cleanup deletes the editor and any leftover windows before dropping it. Each test
 * opens the editor with abre, fills it with digita and presses Command1 (save) or Command2
 * (cancel). It then compares the rows linhas reads before and after, along with the messages
 * env->dialogs recorded or answered.
 */
#include "support/Controles.h"
#include "support/TestEnv.h"
#include "trips/frmDespesas.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

// The trip's expense-line editor, for trip 0001 of the advance 00951/26
// (withdrawn 09/12/2026, deadline 14/12/2026), whose line 0028 is
// 09/12/2026, NF 2210, HOTEL CONFIANCA, 240,00.
class TstFrmDespesas : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // A QPointer reads null once the editor is destroyed, so the checks after a save or cancel
    // test for null before reading it.
    QPointer<frmDespesas> editor;

    // Withdrawal and deadline days; the data rows show both bounds are accepted.
    const PeriodoAdiantamento periodo{QDate(2026, 12, 9), QDate(2026, 12, 14)};

    // An absent p falls back to the fixed period, but an explicit PeriodoAdiantamento{} is a
    // present value and passes through as an advance without dates.
    void abre(Gravacao modo = Gravacao::Inclui, qint64 linha = 0, std::optional<PeriodoAdiantamento> p = {})
    {
        editor = new frmDespesas(modo, linha, {95126, 1, p.value_or(periodo)});
        // An editor that failed to load, such as one whose line was deleted, is not shown.
        if (editor->Carregado()) {
            editor->show();
            QApplication::setActiveWindow(editor);
        }
    }

    void digita(const QString &data, const QString &ordem, const QString &valor, const QString &historico)
    {
        QLineEdit *d = controle<QLineEdit>(editor, "txtdatanota");
        d->clear();
        // Clearing first drops any date an alteration loaded, so the typed keys replace it rather
        // than append to it.
        QTest::keyClicks(d, data);  // through the date filter
        controle<QLineEdit>(editor, "txtordem")->setText(ordem);
        controle<QLineEdit>(editor, "mskvalor")->setText(valor);
        controle<QLineEdit>(editor, "txtHistorico")->setText(historico);
    }

    static QStringList linhas()
    {
        return TestEnv::rows("SELECT SEQ, PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM FROM PrestContas "
                             "WHERE SEQ > 26 ORDER BY SEQ");
    }

private slots:
    void init() { env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true}); }
    void cleanup()
    {
        delete editor;
        TestEnv::deleteWindows();
        env.reset();
    }

    // A supplier type-ahead that cannot read the lines tells it as the
    // box's change.
    void aFailedSupplierTypeAheadIsTheBoxsChange()
    {
        abre();
        // With the table gone, the supplier lookup fails on the first letter typed, and the
        // message ends with the handler's name.
        TestEnv::exec("DROP TABLE PrestContas");
        QTest::keyClicks(controle<QLineEdit>(editor, "txtHistorico"), "P");
        QTRY_COMPARE(env->dialogs.messages().size(), 1);
        QVERIFY(env->dialogs.lastMessage().text.endsWith(" / Função cmbnome_Change"));
    }

    // Its trip and dates show in what it stores and what it refuses (the
    // cases below).
    void opensForANewLine()
    {
        abre();
        QCOMPARE(editor->windowTitle(), "Despesas");
        QVERIFY(editor->windowFlags() & Qt::WindowStaysOnTopHint);
        for (const char *nome : {"txtplanilha", "txtretirada", "txtfechamento", "txtseq"})
            QVERIFY2(controle(editor, nome)->isHidden(), nome);
        QVERIFY(controle<QCheckBox>(editor, "Check1")->isChecked());
        QCheckBox *excecoes = controle<QCheckBox>(editor, "Check2");
        QVERIFY(excecoes->isChecked() && !excecoes->isEnabled());
        // QTRY_ polls because focus settles only after the window is active.
        QTRY_COMPARE(QApplication::focusWidget(), controle(editor, "txtdatanota"));
    }

    void checksInOrderWithTheirMessages_data()
    {
        // clang-format off
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("historico");
        QTest::addColumn<bool>("comDatas");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("foco");
        QTest::newRow("empty supplier") << "10/12/2026" << "10,00" << "" << true << "Informe o histórico !!"
                                        << "txtHistorico";
        QTest::newRow("empty amount") << "10/12/2026" << "" << "POSTO" << true << "Informe um valor !!" << "mskvalor";
        // With both supplier and amount empty, the supplier is warned first, so that check runs
        // before the amount checks.
        QTest::newRow("supplier before amount") << "10/12/2026" << "" << "" << true << "Informe o histórico !!"
                                                << "txtHistorico";
        QTest::newRow("amount that is not one") << "10/12/2026" << "1,2,3" << "POSTO" << true << "Valor inválido!!"
                                                << "mskvalor";
        QTest::newRow("negative amount") << "10/12/2026" << "-5,00" << "POSTO" << true
                                         << "Informe um valor maior que zero e até 9.999.999,99 !!" << "mskvalor";
        // The date checks come after the field checks; both bounds are inclusive, since 09/12 and
        // 14/12 save.
        QTest::newRow("day before the withdrawal") << "08/12/2026" << "10,00" << "POSTO" << true
                                                   << "A data da nota é menor que a da retirada !!" << "txtdatanota";
        QTest::newRow("day after the deadline") << "15/12/2026" << "10,00" << "POSTO" << true
                                                << "A data da nota é maior que a do fechamento !!" << "txtdatanota";
        QTest::newRow("no date") << "" << "10,00" << "POSTO" << true << "Data inválida!!" << "txtdatanota";
        QTest::newRow("withdrawal day") << "09/12/2026" << "10,00" << "POSTO" << true << "" << "";
        QTest::newRow("deadline day") << "14/12/2026" << "10,00" << "POSTO" << true << "" << "";
        // Without a period, a date far outside it saves.
        QTest::newRow("an advance without dates checks none") << "01/01/2020" << "10,00" << "POSTO" << false << ""
                                                              << "";
        // clang-format on
    }
    void checksInOrderWithTheirMessages()
    {
        QFETCH(QString, data);
        QFETCH(QString, valor);
        QFETCH(QString, historico);
        QFETCH(bool, comDatas);
        QFETCH(QString, aviso);
        QFETCH(QString, foco);
        abre(Gravacao::Inclui, 0, comDatas ? periodo : PeriodoAdiantamento{});
        digita(data, "NF 1", valor, historico);
        const QStringList antes = linhas();
        clica(editor, "Command1");
        // An empty warning means the save must succeed: one message, one more row, the editor
        // closed.
        if (aviso.isEmpty()) {
            QCOMPARE(env->dialogs.messageTexts(), QStringList{"Registro Salvo!"});
            QCOMPARE(linhas().size(), antes.size() + 1);
            QTRY_VERIFY(!editor || !editor->isVisible());
            return;
        }
        // A refusal shows exactly one exclamation warning, stores nothing and puts focus on the
        // offending field.
        const ScriptedDialogs::Shown m = env->dialogs.lastMessage();
        QCOMPARE(m.text, aviso);
        QCOMPARE(m.title, "Aviso");
        QCOMPARE(m.flags, Msg::Exclamation);
        QCOMPARE(env->dialogs.messages().size(), 1);
        QCOMPARE(linhas(), antes);
        QVERIFY(editor->isVisible());
        QCOMPARE(QApplication::focusWidget(), controle(editor, foco));
        QCOMPARE(texto(editor, "txtHistorico"), historico);  // what was typed stays
    }

    void aNewLineCarriesTheTripAndTheAdvance()
    {
        abre();
        digita("10/12/2026", "nf 77", "1.234,56", "Posto São José");
        clica(editor, "Command1");
        // section drops SEQ, which the database assigns. The amount is stored scaled by 10000
        // (1.234,56 becomes 12345600), and the supplier is upper-cased without accents, while the
        // document number keeps its case. The final 1 is the trip.
        QCOMPARE(linhas().last().section('|', 1),
                 "95126|2026-12-10|nf 77|POSTO SAO JOSE|12345600|1");
        // An editor already destroyed counts as accepted.
        QCOMPARE(editor ? editor->result() : int(QDialog::Accepted), int(QDialog::Accepted));
    }

    void anAlterationIsAskedAndADeclinedOneKeepsWhatWasTyped()
    {
        abre(Gravacao::Altera, 28);
        QCOMPARE(texto(editor, "txtdatanota"), "09/12/2026");
        QCOMPARE(texto(editor, "txtordem"), "NF 2210");
        QCOMPARE(texto(editor, "txtHistorico"), "HOTEL CONFIANCA");
        QCOMPARE(texto(editor, "mskvalor"), "240,00");
        const QString antes = linhas().value(1);
        controle<QLineEdit>(editor, "mskvalor")->setText("250,00");
        // The queued No declines the confirmation, so nothing is written and the typed 250,00
        // stays.
        env->dialogs.answers << Msg::No;
        clica(editor, "Command1");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Confirma alteração do registro?"});
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(texto(editor, "mskvalor"), "250,00");
        QCOMPARE(linhas().value(1), antes);

        // With no answer queued, the confirmation lets the save through; 250,00 is stored as
        // 2500000 with the other fields unchanged.
        clica(editor, "Command1");
        QCOMPARE(env->dialogs.messageTexts().last(), "Registro Alterado!");
        QCOMPARE(linhas().value(1), "28|95126|2026-12-09|NF 2210|HOTEL CONFIANCA|2500000|1");
        QTRY_VERIFY(!editor || !editor->isVisible());
    }

    void aLineThatIsGoneIsTold()
    {
        TestEnv::exec("DELETE FROM PrestContas WHERE SEQ = 28");
        abre(Gravacao::Altera, 28);
        QVERIFY(!editor->Carregado());
        // The line number appears padded to four digits.
        QCOMPARE(env->dialogs.lastMessage().text, "O registro 0028 não foi encontrado: ele pode ter sido excluído.");
    }

    void cancelStoresNothing()
    {
        abre();
        digita("10/12/2026", "NF 1", "10,00", "POSTO");
        const QStringList antes = linhas();
        // Cancel closes the editor without storing anything or asking any question.
        clica(editor, "Command2");
        QCOMPARE(linhas(), antes);
        QVERIFY(env->dialogs.messages().isEmpty());
        QTRY_VERIFY(!editor || !editor->isVisible());
    }
};

// QTEST_MAIN builds the QApplication that the windows and focus checks need.
QTEST_MAIN(TstFrmDespesas)
#include "tst_frmdespesas.moc"
