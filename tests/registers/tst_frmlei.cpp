/*
 * Drives the clause editor window the way a user would, through its buttons and its table. Each
 * test first prepares seeded rows and opens a window through the TesteDeJanela fixture. It then
 * acts on the controls and checks three things: which controls are enabled, the texts the dialog
 * stub records, and the rows of Inciso read straight from the database. The helpers below read the
 * window's state from the enabled controls, count rows without going through the list, and pick a
 * type through Combo1 so that the window's handler fills the key box.
 */
#include "core/platform/lists/ListView.h"
#include "core/widgets/Janelas.h"
#include "registers/frmLei.h"
#include "support/TesteDeJanela.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// The one-page editor of legal clauses: its three states, its own checks
// and the record loaded from the table.

class TstFrmLei : public QObject, TesteDeJanela<frmLei>
{
    Q_OBJECT

    void clica(const char *nome) { QTest::mouseClick(c<QPushButton>(nome), Qt::LeftButton); }
    ListView *lista() { return c<ListView>("ListView1"); }
    // Counts rows in the database itself, so it sees what a save or delete wrote whether or not
    // the window's list has been refilled yet.
    int linhas() { return TestEnv::scalar("SELECT count(*) FROM Inciso").toInt(); }

    // "browsing", "entering" or "changing", as the enabled controls tell.
    QString estado()
    {
        // Frame1 holds the record fields; the record is open for typing only when the frame is
        // enabled.
        const bool frame = c("Frame1")->isEnabled();
        // As the tests use them, Command1_3 and Command1_1 start an entry or a change, and
        // Command3 and Command1_0 save or cancel it; a pair counts only when both of its buttons
        // are enabled.
        const bool botoesLista = c("Command1_3")->isEnabled() && c("Command1_1")->isEnabled();
        const bool botoesEdicao = c("Command3")->isEnabled() && c("Command1_0")->isEnabled();
        // Browsing: fields locked, list buttons live, edit buttons dead.
        if (!frame && botoesLista && !botoesEdicao)
            return "browsing";
        // With the fields open, Text1 tells the two edit states apart: it is enabled while
        // entering a new record and disabled while changing a loaded one.
        if (frame && !botoesLista && botoesEdicao)
            return c("Text1")->isEnabled() ? "entering" : "changing";
        // Any other mix, such as one button of a pair enabled and the other not, gives "mixed", so
        // that every comparison with a named state fails.
        return "mixed";
    }

    void escolheTipo(const QString &nome)
    {
        auto *combo = c<QComboBox>("Combo1");
        combo->showPopup();  // the drop-down refills the types
        combo->hidePopup();
        // findText gives -1 for a name not in the list; QVERIFY then marks the test failed and
        // returns from this helper only.
        const int i = combo->findText(nome);
        QVERIFY(i >= 0);
        combo->setCurrentIndex(i);
        // setCurrentIndex alone never emits activated, which Qt reserves for user choices;
        // emitting it by hand runs the window's handler that writes the type key into Text3, e.g.
        // Combustível gives 007 in insertAClause.
        emit combo->activated(i);
    }

private slots:
    void init()
    {
        // The seeded rows are what the counts below rely on, e.g. the four clauses listed on
        // opening.
        prepara({.seed = true});
        // Every modal dialog is answered at once with 0, so no test waits on one.
        env->dialogs.onModal = [](QDialog *) { return 0; };
        abre();
    }
    void cleanup() { encerra(); }

    void opensBrowsing()
    {
        QCOMPARE(w->objectName(), QStringLiteral("frmLei"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Inciso"));
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(estado(), QStringLiteral("browsing"));
        QCOMPARE(lista()->count(), 4);
        // The type column joins the type key, zero-padded to three digits, with its name: key 1
        // shows as 001.
        QCOMPARE(lista()->columnTexts(1), QStringList({"001 - Miúdas", "002 - Viagens", "004 - Cursos", "006 - Viagens"}));
        // Column 4 holds the deadline days as stored, without padding: 5, not 05.
        QCOMPARE(lista()->columnTexts(4), QStringList({"30", "5", "60", "5"}));
        QVERIFY(lista()->row(0).isChecked());
        QStringList itens;
        for (int i = 0; i < c<QComboBox>("Combo4")->count(); ++i)
            itens << c<QComboBox>("Combo4")->itemText(i);
        // Combo4 offers two-digit choices, while a stored 5 still shows as 5 (see
        // fiveDaysShowAsFive).
        QCOMPARE(itens, QStringList({"05", "15", "30", "60", "90"}));
    }

    void nothingPicked()
    {
        // With no row chosen, Alterar and the delete action each refuse with the same critical
        // message, and the window stays browsing.
        clica("Command1_1");
        controle<QAction>(w, "mnuexcluir")->trigger();
        QCOMPARE(env->dialogs.messageTexts(), QStringList({"Informe um item !!!", "Informe um item !!!"}));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Critical);
        QCOMPARE(estado(), QStringLiteral("browsing"));
    }

    void insertAClause()
    {
        const int antes = linhas();
        clica("Command1_3");
        QCOMPARE(estado(), QStringLiteral("entering"));
        // The key box shows a placeholder until the save gives the new row its ID.
        QCOMPARE(c<QLineEdit>("Text1")->text(), QStringLiteral("Aut.Num."));
        escolheTipo("Combustível");
        // Combustível is type 7: the box shows 007 and the table gets TIPO 7.
        QCOMPARE(c<QLineEdit>("Text3")->text(), QStringLiteral("007"));
        // The blanks around the text and the category are dropped before storing, as the stored
        // DESCRICAO and CATEGORIA show.
        c<QPlainTextEdit>("Text2")->setPlainText("  Inciso IV: combustível  ");
        c<QLineEdit>("Text4")->setText(" Frota ");
        // Item 1 of Combo4 is 15, stored as PRAZO 15.
        c<QComboBox>("Combo4")->setCurrentIndex(1);
        // The click at 4,4 lands on the check indicator; the stored ATIVO is then 1.
        QTest::mouseClick(c<QCheckBox>("Check1"), Qt::LeftButton, {}, QPoint(4, 4));
        clica("Command3");
        QCOMPARE(env->dialogs.messageTexts(), QStringList({"Confirma inclusão do novo registro?", "Registro Salvo!"}));
        QCOMPARE(linhas(), antes + 1);
        // The newest row by ID is the one just saved.
        QCOMPARE(TestEnv::scalar("SELECT TIPO || '|' || DESCRICAO || '|' || CATEGORIA || '|' || PRAZO || '|' || ATIVO "
                                 "FROM Inciso ORDER BY ID DESC LIMIT 1")
                     .toString(),
                 QStringLiteral("7|Inciso IV: combustível|Frota|15|1"));
        QCOMPARE(estado(), QStringLiteral("browsing"));
        QCOMPARE(lista()->count(), 5);
        // The refill after the save leaves no row chosen.
        QVERIFY(!w->chaveEscolhida());
    }

    void saveChecks_data()
    {
        // clang-format off
        QTest::addColumn<bool>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("prazo");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("foco");
        // Each row leaves one required part empty and names the warning and the field that must
        // take the focus.
        QTest::newRow("no type") << false << "Inciso" << "30" << "Informe o tipo de adiantamento !!" << "Combo1";
        QTest::newRow("no text") << true << "" << "30" << "Informe o tipo de inciso !!" << "Text2";
        // A text of only blanks and a newline counts as empty.
        QTest::newRow("a text of blanks") << true << "  \n " << "30" << "Informe o tipo de inciso !!" << "Text2";
        // The empty deadline is set through Combo4's edit text, not by choosing an item.
        QTest::newRow("no deadline") << true << "Inciso" << "" << "Informe o prazo em dias !!" << "Combo4";
        // clang-format on
    }
    void saveChecks()
    {
        QFETCH(bool, tipo);
        QFETCH(QString, texto);
        QFETCH(QString, prazo);
        QFETCH(QString, aviso);
        QFETCH(QString, foco);
        const int antes = linhas();
        clica("Command1_3");
        // Rows with tipo false skip the choice, so Combo1 stays empty.
        if (tipo)
            escolheTipo("Viagens");
        c<QPlainTextEdit>("Text2")->setPlainText(texto);
        c<QComboBox>("Combo4")->setEditText(prazo);
        clica("Command3");
        QCOMPARE(env->dialogs.messageTexts(), QStringList({aviso}));
        // The checks warn with an exclamation box, not the critical box used when no row is
        // picked.
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
        QCOMPARE(w->focusWidget()->objectName(), foco);
        // The window stays in entry and writes nothing, so the user can complete the record.
        QCOMPARE(estado(), QStringLiteral("entering"));
        QCOMPARE(linhas(), antes);
    }

    void deadlineTakesDigitsOnly()
    {
        clica("Command1_3");
        auto *prazo = c<QComboBox>("Combo4");
        prazo->setFocus();
        // Cleared first so that the typed keys make up the whole text.
        prazo->setEditText(QString());
        // Combo4's editor drops every non-digit: 1x2 leaves 12.
        QTest::keyClicks(prazo, "1x2");
        QCOMPARE(prazo->currentText(), QStringLiteral("12"));
    }

    void declinedSaveStaysInEntry()
    {
        const int antes = linhas();
        clica("Command1_3");
        escolheTipo("Viagens");
        c<QPlainTextEdit>("Text2")->setPlainText("Inciso V");
        c<QComboBox>("Combo4")->setCurrentIndex(0);
        // The single queued No answers this confirmation only; the record page keeps the typed
        // text.
        env->dialogs.answers << Msg::No;
        clica("Command3");
        QCOMPARE(linhas(), antes);
        QCOMPARE(estado(), QStringLiteral("entering"));
        QCOMPARE(c<QPlainTextEdit>("Text2")->toPlainText(), QStringLiteral("Inciso V"));
        // Nothing is queued now, and this second click stores the row and returns to browsing.
        clica("Command3");
        QCOMPARE(linhas(), antes + 1);
        QCOMPARE(estado(), QStringLiteral("browsing"));
    }

    void alterLoadsFromTheTable()
    {
        // Keys and days that do not fit the list's three and two characters.
        TestEnv::exec("INSERT INTO Tipos (SEQUENCIA, IDORGAO, TIPO, PRAZO, ATIVO) VALUES (1234, 1, 'Eventos', '30 dias', 1)");
        TestEnv::exec("INSERT INTO Inciso (ID, TIPO, DESCRICAO, CATEGORIA, PRAZO, ATIVO) VALUES (10, 1234, 'Inciso X', 'Festas', 120, 0)");
        // Closing and reopening refills the list so that it holds the rows just inserted.
        w->close();
        abre();
        QVERIFY(lista()->selectKey(10));
        // The category changes after the list was filled; Text4 shows the new value, so Alterar
        // reads the row from the table and not from the list.
        TestEnv::exec("UPDATE Inciso SET CATEGORIA = 'Eventos oficiais' WHERE ID = 10");
        clica("Command1_1");
        QCOMPARE(estado(), QStringLiteral("changing"));
        // The key box pads to four digits: 10 shows as 0010.
        QCOMPARE(c<QLineEdit>("Text1")->text(), QStringLiteral("0010"));
        // Type 1234 shows whole, though the list keeps only three characters for it.
        QCOMPARE(c<QLineEdit>("Text3")->text(), QStringLiteral("1234"));
        QCOMPARE(c<QComboBox>("Combo1")->currentText(), QStringLiteral("Eventos"));
        QCOMPARE(c<QPlainTextEdit>("Text2")->toPlainText(), QStringLiteral("Inciso X"));
        QCOMPARE(c<QLineEdit>("Text4")->text(), QStringLiteral("Eventos oficiais"));
        // 120 days shows although it is not among Combo4's items.
        QCOMPARE(c<QComboBox>("Combo4")->currentText(), QStringLiteral("120"));
        QVERIFY(!c<QCheckBox>("Check1")->isChecked());
        c<QPlainTextEdit>("Text2")->setPlainText("Inciso X, alterado");
        const int antes = linhas();
        clica("Command3");
        QCOMPARE(env->dialogs.messageTexts(), QStringList({"Confirma alteração do registro?", "Registro Alterado!"}));
        // An alteration rewrites row 10 in place, so the count does not change.
        QCOMPARE(linhas(), antes);
        QCOMPARE(TestEnv::scalar("SELECT TIPO || '|' || DESCRICAO || '|' || PRAZO FROM Inciso WHERE ID = 10").toString(),
                 QStringLiteral("1234|Inciso X, alterado|120"));
        QCOMPARE(estado(), QStringLiteral("browsing"));
    }

    void fiveDaysShowAsFive()
    {
        // Row 2 stores 5 days; it loads as 5, and saving it untouched writes 5 back.
        QVERIFY(lista()->selectKey(2));
        clica("Command1_1");
        QCOMPARE(c<QComboBox>("Combo4")->currentText(), QStringLiteral("5"));
        clica("Command3");
        QCOMPARE(TestEnv::scalar("SELECT PRAZO FROM Inciso WHERE ID = 2").toInt(), 5);
    }

    void newClauseKeepsCategoryDeadlineAndFlag()
    {
        QVERIFY(lista()->selectKey(3));
        clica("Command1_1");
        // Cancelling returns to browsing and clears the key box.
        clica("Command1_0");
        QCOMPARE(estado(), QStringLiteral("browsing"));
        QCOMPARE(c<QLineEdit>("Text1")->text(), QString());
        // A new entry after the cancel keeps the category, deadline and flag of the record last
        // loaded (row 3: Capacitação, 60, checked), but type, key and text start empty.
        clica("Command1_3");
        QCOMPARE(c<QLineEdit>("Text4")->text(), QStringLiteral("Capacitação"));
        QCOMPARE(c<QComboBox>("Combo4")->currentText(), QStringLiteral("60"));
        QVERIFY(c<QCheckBox>("Check1")->isChecked());
        QCOMPARE(c<QLineEdit>("Text3")->text(), QString());
        QCOMPARE(c<QPlainTextEdit>("Text2")->toPlainText(), QString());
        QCOMPARE(c<QComboBox>("Combo1")->currentText(), QString());
    }

    void deleteAndClose()
    {
        const int antes = linhas();
        QVERIFY(lista()->selectKey(4));
        // The first confirmation is declined; the question names the key padded to four digits.
        env->dialogs.answers << Msg::No;
        controle<QAction>(w, "mnuexcluir")->trigger();
        QCOMPARE(env->dialogs.lastMessage().text, QStringLiteral("Confirma exclusão deste item? - 0004"));
        QCOMPARE(linhas(), antes);
        // With no No queued, this second trigger deletes row 4 and the refill forgets the choice.
        controle<QAction>(w, "mnuexcluir")->trigger();
        QCOMPARE(linhas(), antes - 1);
        QVERIFY(!lista()->findKey(4));
        QVERIFY(!w->chaveEscolhida());
        clica("Command2");
        // w turns null only once the window is destroyed, which can come after the click returns,
        // so QTRY_VERIFY polls for it.
        QTRY_VERIFY(w.isNull());
    }

    void typeListFollowsTheTable()
    {
        // A type added after the window opened, inactive and first in name order; opening the
        // drop-down refills it into the list.
        TestEnv::exec("INSERT INTO Tipos (SEQUENCIA, IDORGAO, TIPO, PRAZO, ATIVO) VALUES (50, 1, 'Aaa novo', '05 dias', 0)");
        clica("Command1_3");
        escolheTipo("Aaa novo");
        // Key 50 is padded to three digits.
        QCOMPARE(c<QLineEdit>("Text3")->text(), QStringLiteral("050"));
        // Typing a name without choosing an item leaves the key as it was.
        c<QComboBox>("Combo1")->setEditText("Viag");
        // Editing the text does not emit activated, so Text3 keeps the last chosen key.
        QCOMPARE(c<QLineEdit>("Text3")->text(), QStringLiteral("050"));
    }
};

QTEST_MAIN(TstFrmLei)
#include "tst_frmlei.moc"
