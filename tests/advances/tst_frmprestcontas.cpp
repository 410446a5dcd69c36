/*
 * Drives the accounting window for an advance end to end through its controls, using the seeded
 * rows the class comment describes. Each test starts from init, which seeds the database, fixes
 * the clock, writes the secretary's name and opens the window. The helpers pick an advance through
 * the picker window, type a line, and read back the entry fields, the stored lines and the closing
 * columns. Dialog answers and input texts are queued on env->dialogs before the click that raises
 * them, so the order of the queued values must match the order the window asks.
 */
#include "advances/accounting/frmPrestContas.h"
#include "advances/processes/frmProcura.h"
#include "core/documents/Planilha.h"
#include "core/platform/base/Clock.h"
#include "core/platform/lists/ListView.h"
#include "core/records/Processos.h"
#include "core/routines/ProgramFolder.h"
#include "core/routines/Rotinas.h"
#include "core/routines/Timbre.h"
#include "support/Controles.h"
#include "support/TesteDeJanela.h"
#include "support/XlsxTools.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace XlsxTools;

// The second accounting window over the demo rows. Its usual advance is
// 00783/26 (Mariana Costa Rezende, Professora, Cursos, process 0004/26):
// opened 28/10/2026, withdrawn 31/10/2026, deadline 30/12/2026, value
// 1.500,00, lines 0025 (03/11/2026, NF 3110, INSTITUTO MINEIRO DE
// CAPACITACAO, 890,00) and 0026 (04/11/2026, NF 8820, AUTO POSTO TREVO
// LTDA, 150,00). 01012/26 (process 0007/26) is open too: value 700,00,
// three lines 0034, 0037, 0038 of 731,80 in all.
class TstFrmPrestContas : public QObject, TesteDeJanela<frmPrestContas>
{
    Q_OBJECT

    QLabel *rotulo(const QString &nome) { return c<QLabel>(nome); }
    // The grid of the advance's lines: rows hold the stored lines in SEQ order and column 0 shows
    // the four-digit SEQ.
    ListView *lista() { return c<ListView>("ListView1"); }

    // Chooses the advance in the picker, as a user does.
    void escolhe(qint64 empenho = 78326)
    {
        // Command4 opens the picker as a child of the window, so findChild finds it until it is
        // closed.
        clica(w, "Command4");
        auto *procura = w->findChild<frmProcura *>();
        QVERIFY(procura && procura->isVisible());
        // The picker must know it was opened from this window; a picker from another origin would
        // not load the advance here.
        QCOMPARE(procura->origem(), frmProcura::Origem::PrestContas);
        // selectKey takes the advance number without its slash and year padding: 78326 is shown as
        // 00783/26.
        QVERIFY(controle<ListView>(procura, "ListView1")->selectKey(empenho));
        clica(procura, "Command1");
        // The picker closes asynchronously, so the check is retried until no frmProcura child is
        // left.
        QTRY_VERIFY(!w->findChild<frmProcura *>());
        // The desktop gives the focus back to the window.
        w->activateWindow();
        // Without the window active again, focus checks such as txtdatanota having focus would
        // fail.
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    // Check1 is cleared first and the date field emptied before the date is typed key by key, so
    // the masked field receives digits like "05112026" as a user types them; the other fields are
    // set whole.
    void digita(const QString &data, const QString &ordem, const QString &valor, const QString &historico)
    {
        // Check1 starts checked when the window opens, so each typed line begins by clearing it.
        c<QCheckBox>("Check1")->setChecked(false);
        escreve(w, "txtdatanota", QString());
        QTest::keyClicks(c<QLineEdit>("txtdatanota"), data);
        escreve(w, "txtordem", ordem);
        escreve(w, "mskvalor", valor);
        escreve(w, "Text2", historico);
    }

    // The four entry fields in a fixed order (date, document, amount, supplier), used to compare
    // the entry before and after a refused action.
    QStringList entrada()
    {
        // Reads the fields' current text, so a masked date comes back formatted, for example
        // "04/11/2026".
        return {texto(w, "txtdatanota"), texto(w, "txtordem"), texto(w, "mskvalor"), texto(w, "Text2")};
    }

    // Each row comes back as its columns joined by "|", amounts in ten-thousandths:
    // "26|2026-11-04|NF 8820|...|1500000" is a line of 150,00.
    static QStringList linhas(qint64 empenho = 78326)
    {
        // PROCESSO in PrestContas holds the advance number, not the process number shown in
        // lblprocesso.
        return TestEnv::rows("SELECT SEQ, DATA, ORDEM, HISTORICO, DESPESAS FROM PrestContas WHERE PROCESSO = ? "
                             "ORDER BY SEQ",
                             {empenho});
    }

    // FECHAMENTO|DEVOLUCAO|DATADEV of an advance.
    static QString fechamento(qint64 empenho = 78326)
    {
        // value(0) gives an empty string when the advance has no row; an open advance reads "|0|",
        // with no closing date, nothing refunded and no refund date.
        return TestEnv::rows("SELECT FECHAMENTO, DEVOLUCAO, DATADEV FROM Adiantamento WHERE EMPENHO = ?", {empenho})
            .value(0);
    }

    // The spreadsheets opened with the desktop's program.
    QStringList abertas() const { return env->dialogs.opened(); }
    // The success of the last spreadsheet exported: it names the file.
    QString exportada() const
    {
        // Rebuilt from the last file opened by the desktop, with the platform's separators, so it
        // matches the success message whatever folder the export chose.
        return "Dados exportados para o Excel com sucesso!\nA planilha foi gravada em "
            + QDir::toNativeSeparators(abertas().value(abertas().size() - 1)) + ".";
    }

    // "Excel" with the closing date typed, and the answer to the closing.
    void exporta(const QString &encerramento, int resposta)
    {
        // The closing date is queued for the input box the export asks first.
        env->dialogs.inputs << encerramento;
        // OK dismisses the export success message and resposta answers the question about closing
        // the advance, in that order.
        env->dialogs.answers << Msg::OK << resposta;
        // Command1_2 is the "Excel" command: it asks the closing date, writes the spreadsheet,
        // opens it and may close the advance.
        clica(w, "Command1_2");
    }

private slots:
    // Runs before every test function and every data row, so each row starts from freshly seeded
    // rows and an empty window.
    void init()
    {
        // The seed supplies the advances 00783/26 and 01012/26 that the tests pick.
        prepara({.seed = true});
        // Any modal dialog the window opens is answered by this hook with 0 instead of waiting for
        // a user.
        env->dialogs.onModal = [](QDialog *) { return 0; };
        // The fixed clock gives the time printed in cell B66 beside the typed closing date, and
        // the day a refund is dated with.
        Clock::set(QDateTime(QDate(2026, 12, 12), QTime(14, 7)));
        // This name comes back in cell B67 of each filled sheet.
        QVERIFY(Grava_INI("Secretaria", "nome", "Maria da Conceição", ProgramFolder::configIni()));
        abre();
    }
    // Closes the window so the next init opens a new one.
    void cleanup() { encerra(); }

    // A picker left open changes nothing while a line is altered or typed:
    // it says why and stays open. The date alone, kept from the last line
    // stored, does not hold it back.
    void aPickerLeftOpenWaitsWhileALineIsEntered_data()
    {
        // clang-format off
        QTest::addColumn<QString>("linha");
        // recusa tells whether the picker must refuse the new advance.
        QTest::addColumn<bool>("recusa");
        QTest::newRow("altering") << "alter" << true;
        QTest::newRow("a document number typed") << "ordem" << true;
        QTest::newRow("an amount typed") << "valor" << true;
        QTest::newRow("a supplier typed") << "historico" << true;
        // A date alone counts as kept from the last line stored, so it does not hold the advance
        // back.
        QTest::newRow("the date alone") << "data" << false;
        // clang-format on
    }
    // Opens a second picker after the advance is loaded, fills the entry in one of five ways, then
    // chooses 01012/26 in the left-open picker.
    void aPickerLeftOpenWaitsWhileALineIsEntered()
    {
        QFETCH(QString, linha);
        QFETCH(bool, recusa);
        escolhe();
        // Second Command4 click: this picker stays open while the entry is changed underneath it.
        clica(w, "Command4");
        // QPointer turns null once the picker is deleted, which the refusal branch relies on to
        // tell it stayed.
        QPointer<frmProcura> procura = w->findChild<frmProcura *>();
        QVERIFY(procura);
        if (linha == "alter") {
            clicaLinha(lista(), 1);
            clica(w, "Command1_1");
        } else {
            // Only the field named by the row gets text; the others are left empty, so each row
            // tests one field alone.
            digita("05/11/2026", linha == "ordem" ? "NF 1" : "", linha == "valor" ? "10,00" : "",
                   linha == "historico" ? "POSTO" : "");
        }
        const QStringList antes = entrada();
        QVERIFY(controle<ListView>(procura, "ListView1")->selectKey(101226));
        clica(procura, "Command1");
        // Without a refusal the picker closes and the window shows the other advance.
        if (!recusa) {
            QTRY_VERIFY(!procura);
            QCOMPARE(texto(w, "mskprocesso"), "01012/26");
            return;
        }
        // The refusal is a message; nothing else changes: same advance, same typed entry, same two
        // lines.
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList{"Grave o lançamento ou clique em Incluir antes de escolher outro empenho !!"});
        QVERIFY(procura && procura->isVisible());
        QCOMPARE(texto(w, "mskprocesso"), "00783/26");
        QCOMPARE(entrada(), antes);
        QCOMPARE(lista()->count(), 2);
    }

    // Checks the state before any advance is chosen: placeholders in the identity labels and zero
    // amounts.
    void opensEmpty()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Prestação de Contas"));
        for (const char *nome : {"lblnome", "lblfuncao", "lbltipo", "lblprocesso", "lblabertura"})
            QCOMPARE(rotulo(nome)->text(), QStringLiteral("--"));
        for (const char *nome : {"lblvalor", "lbllanca", "lbltotal"})
            QCOMPARE(rotulo(nome)->text(), QStringLiteral("0,00"));
        // The advance number can only come from the picker, never typed.
        QVERIFY(c<QLineEdit>("mskprocesso")->isReadOnly());
        QVERIFY(c<QCheckBox>("Check1")->isChecked());
        // Check2 starts checked and enabled; aLineIsCheckedAndStored shows that it governs the
        // withdrawal and deadline checks on a line's date.
        QVERIFY(c<QCheckBox>("Check2")->isChecked() && c("Check2")->isEnabled());
        // These controls stay hidden on opening; txtdata and txtdata2 are filled but never shown.
        for (const char *nome : {"txtdata", "txtdata2", "txtseq", "Text1", "pbr", "lblachou_0", "lblachou_1"})
            QVERIFY2(c(nome)->isHidden(), nome);
        QCOMPARE(lista()->count(), 0);
        QCOMPARE(lista()->headerItem().text(3), QStringLiteral("HISTÓRICO"));
    }

    // Picking 00783/26 fills identity, dates, value and lines without any message.
    void pickingAnAdvanceFillsTheWindow()
    {
        escolhe();
        QCOMPARE(texto(w, "mskprocesso"), QStringLiteral("00783/26"));
        QCOMPARE(rotulo("lblnome")->text(), QStringLiteral("Mariana Costa Rezende"));
        QCOMPARE(rotulo("lblfuncao")->text(), QStringLiteral("Professora"));
        QCOMPARE(rotulo("lbltipo")->text(), QStringLiteral("Cursos"));
        QCOMPARE(rotulo("lblprocesso")->text(), QStringLiteral("0004/26"));
        QCOMPARE(rotulo("lblabertura")->text(), QStringLiteral("28/10/2026"));
        QCOMPARE(texto(w, "txtdata"), QStringLiteral("31/10/2026"));
        QCOMPARE(texto(w, "txtdata2"), QStringLiteral("30/12/2026"));
        QCOMPARE(rotulo("lblvalor")->text(), QStringLiteral("1.500,00"));
        QCOMPARE(lista()->columnTexts(0), (QStringList{"0025", "0026"}));
        // Column 5 is a running total: 890,00 after the first line, then 890,00 + 150,00 =
        // 1.040,00.
        QCOMPARE(lista()->columnTexts(5), (QStringList{"890,00", "1.040,00"}));
        // lbllanca is the sum of the lines, 1.040,00, and lbltotal the value minus it: 1.500,00 -
        // 1.040,00 = 460,00, shown in blue because it is not below zero.
        QCOMPARE(rotulo("lbllanca")->text(), QStringLiteral("1.040,00"));
        QCOMPARE(rotulo("lbltotal")->text(), QStringLiteral("460,00"));
        QCOMPARE(rotulo("lbltotal")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(env->dialogs.shown.isEmpty());

        // The document number finds its line.
        QTest::keyClicks(c<QLineEdit>("txtordem"), "nf 88");
        QCOMPARE(lista()->selectedRow().text(0), QStringLiteral("0026"));
        QCOMPARE(rotulo("lblachou_1")->text(), QStringLiteral(" VALOR: 150,00"));

        // Another advance replaces it whole, once the number typed is given
        // up ("Incluir" empties the entry; a typed line holds the advance).
        clica(w, "Command1_3");
        escolhe(101226);
        QCOMPARE(texto(w, "mskprocesso"), QStringLiteral("01012/26"));
        QCOMPARE(rotulo("lblprocesso")->text(), QStringLiteral("0007/26"));
        QCOMPARE(lista()->columnTexts(0), (QStringList{"0034", "0037", "0038"}));
        // 700,00 - 731,80 = -31,80, shown in red.
        QCOMPARE(rotulo("lbltotal")->text(), QStringLiteral("-31,80"));
        QCOMPARE(rotulo("lbltotal")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // Loading another advance empties the entry too.
        QVERIFY(entrada().join(QString()).isEmpty());
    }

    // The advance value is stored in ten-thousandths: 15000000 is 1.500,00.
    void differenceToTheValue_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("valor");
        QTest::addColumn<QString>("diferenca");
        QTest::addColumn<QColor>("cor");
        QTest::newRow("money left") << qint64(15000000) << "460,00" << QColor(0, 0, 255);
        QTest::newRow("exactly spent") << qint64(10400000) << "0,00" << QColor(0, 0, 255);
        // 1.000,00 - 1.040,00 = -40,00; only a negative difference turns red, zero stays blue.
        QTest::newRow("overspent") << qint64(10000000) << "-40,00" << QColor(255, 0, 0);
        // clang-format on
    }
    void differenceToTheValue()
    {
        QFETCH(qint64, valor);
        QFETCH(QString, diferenca);
        QFETCH(QColor, cor);
        // Requisicao row 426 holds the value of advance 00783/26, so changing it before picking
        // changes lblvalor and the difference.
        TestEnv::exec("UPDATE Requisicao SET VALOR = ? WHERE SEQ = 426", {valor});
        escolhe();
        QCOMPARE(rotulo("lbltotal")->text(), diferenca);
        QCOMPARE(rotulo("lbltotal")->palette().color(QPalette::WindowText), cor);
        // The sum of the lines keeps its green whatever the difference.
        QCOMPARE(rotulo("lbllanca")->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
    }

    // Dates are typed as digits into the mask; "excecoes" sets Check2.
    void aLineIsCheckedAndStored_data()
    {
        // clang-format off
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("excecoes");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("withdrawal day") << "31102026" << true << "";
        // 31022026 is refused as a date, and so is a date with only four digits.
        QTest::newRow("not a date") << "31022026" << true << "Data inválida!!";
        QTest::newRow("half a date") << "3110" << true << "Data inválida!!";
        // A day before the withdrawal is refused; a day after the deadline is refused only while
        // Check2 is checked.
        QTest::newRow("before the withdrawal") << "30102026" << true << "A data da nota é menor que a da retirada !!";
        QTest::newRow("after the deadline") << "31122026" << true << "A data da nota é maior que a do fechamento !!";
        QTest::newRow("after the deadline, no date exceptions") << "31122026" << false << "";
        // clang-format on
    }
    // On a warning nothing is stored and the entry is kept; otherwise the line is added and the
    // sums move by 12,50.
    void aLineIsCheckedAndStored()
    {
        QFETCH(QString, data);
        QFETCH(bool, excecoes);
        QFETCH(QString, aviso);
        escolhe();
        digita(data, QStringLiteral("Nf 77"), QStringLiteral("12,50"), QStringLiteral("POSTO NOVO"));
        // Set after digita, which only touches Check1, so the row's value is what the window
        // checks.
        c<QCheckBox>("Check2")->setChecked(excecoes);
        const QStringList antes = entrada();
        // Command1_0 is "Gravar": it checks the entry and stores it, or raises the confirmation
        // when a line is being altered.
        clica(w, "Command1_0");
        if (!aviso.isEmpty()) {
            QCOMPARE(env->dialogs.messageTexts(), QStringList{aviso});
            QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
            QCOMPARE(env->dialogs.lastMessage().title, QStringLiteral("Aviso"));
            // Focus goes back to the date so the user can retype it.
            QVERIFY(c("txtdatanota")->hasFocus());
            QCOMPARE(entrada(), antes);
            QCOMPARE(linhas().size(), 2);
            return;
        }
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Registro Salvo!"});
        QCOMPARE(linhas().size(), 3);
        // "Nf 77" is stored as typed and 12,50 as 125000 ten-thousandths; the SEQ and date prefix
        // are not compared.
        QVERIFY(linhas().last().endsWith("|Nf 77|POSTO NOVO|125000"));
        // 1.040,00 + 12,50 = 1.052,50, and 1.500,00 - 1.052,50 = 447,50.
        QCOMPARE(rotulo("lbllanca")->text(), QStringLiteral("1.052,50"));
        QCOMPARE(rotulo("lbltotal")->text(), QStringLiteral("447,50"));
        // The date stays for the next line.
        QCOMPARE(entrada(), (QStringList{antes.first(), "", "", ""}));
    }

    // With no advance chosen, "Gravar" refuses with a message and the PrestContas count stays the
    // same.
    void savingWithoutAnAdvanceIsRefused()
    {
        const int antes = TestEnv::scalar("SELECT COUNT(*) FROM PrestContas").toInt();
        digita(QStringLiteral("01122026"), QStringLiteral("1"), QStringLiteral("10,00"), QStringLiteral("X"));
        clica(w, "Command1_0");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Informe o empenho do responsável !!"});
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM PrestContas").toInt(), antes);
    }

    // "Incluir" leaves an alteration: what is typed after it is a new line.
    void includeLeavesTheAlteration()
    {
        escolhe();
        clicaLinha(lista(), 1);
        clica(w, "Command1_1");
        QCOMPARE(entrada(), (QStringList{"04/11/2026", "NF 8820", "150,00", "AUTO POSTO TREVO LTDA"}));
        clica(w, "Command1_3");
        QVERIFY(entrada().join(QString()).isEmpty());
        QVERIFY(c("txtdatanota")->hasFocus());
        digita(QStringLiteral("05112026"), QStringLiteral("NF 9"), QStringLiteral("20,00"), QStringLiteral("PADARIA"));
        clica(w, "Command1_0");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Registro Salvo!"});
        const QStringList l = linhas();
        QCOMPARE(l.size(), 3);
        QCOMPARE(l[1], QStringLiteral("26|2026-11-04|NF 8820|AUTO POSTO TREVO LTDA|1500000"));
        // The new line's document, typed "NF 9", is stored as "Nf 9"; its amount 20,00 is 200000.
        QVERIFY2(l[2].endsWith("|2026-11-05|Nf 9|PADARIA|200000"), qPrintable(l[2]));
    }

    // A declined alteration keeps what was typed and the line it alters;
    // the next "Gravar" stores into that line, which keeps its key.
    void declinedAlterationKeepsTheTypedValues()
    {
        escolhe();
        clicaLinha(lista(), 1);
        clica(w, "Command1_1");
        escreve(w, "mskvalor", QStringLiteral("155,00"));
        // The row clicked after Command1_1 is not the line being altered; 0026 stays the target.
        clicaLinha(lista(), 0);  // another click does not change the line altered
        env->dialogs.answers << Msg::No;
        clica(w, "Command1_0");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Confirma alteração do registro?"});
        QCOMPARE(entrada(), (QStringList{"04/11/2026", "NF 8820", "155,00", "AUTO POSTO TREVO LTDA"}));
        // After No the stored line keeps 150,00.
        QCOMPARE(linhas()[1], QStringLiteral("26|2026-11-04|NF 8820|AUTO POSTO TREVO LTDA|1500000"));

        // Clears the recorded messages and queued answers so only the second save's messages are
        // compared.
        env->dialogs.clear();
        env->dialogs.answers << Msg::Yes;
        clica(w, "Command1_0");
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{"Confirma alteração do registro?", "Registro Alterado!"}));
        QCOMPARE(linhas(), (QStringList{"25|2026-11-03|NF 3110|INSTITUTO MINEIRO DE CAPACITACAO|8900000", "26|2026-11-04|NF 8820|AUTO POSTO TREVO LTDA|1550000"}));
        // 890,00 + 155,00 = 1.045,00.
        QCOMPARE(rotulo("lbllanca")->text(), QStringLiteral("1.045,00"));
        // Back to new lines.
        digita(QStringLiteral("05112026"), QStringLiteral("NF 9"), QStringLiteral("20,00"), QStringLiteral("PADARIA"));
        clica(w, "Command1_0");
        // A successful alteration ends it: the next "Gravar" adds a third line.
        QCOMPARE(linhas().size(), 3);
    }

    void deleteFromThePopUp()
    {
        escolhe();
        // The pop-up menu's delete action is triggered directly instead of through a right click.
        QAction *excluir = c<QAction>("mnuexcluir");
        QCOMPARE(excluir->text(), QStringLiteral("Excluir item"));
        clicaLinha(lista(), 1);
        env->dialogs.answers << Msg::Yes;
        excluir->trigger();
        // The confirmation names the selected line's SEQ.
        QCOMPARE(env->dialogs.messageTexts().first(), QStringLiteral("Confirma exclusão deste item? - 0026"));
        QCOMPARE(linhas().size(), 1);
        QCOMPARE(rotulo("lbllanca")->text(), QStringLiteral("890,00"));

        // A line deleted meanwhile by another window is told, not deleted twice.
        clicaLinha(lista(), 0);
        TestEnv::exec("DELETE FROM PrestContas WHERE SEQ = 25");
        env->dialogs.clear();
        env->dialogs.answers << Msg::Yes;
        excluir->trigger();
        // The window asks, finds nothing to delete, says so, and still drops the row and
        // recomputes the sum to zero.
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{"Confirma exclusão deste item? - 0025",
                              "O item 0025 não foi encontrado: ele pode ter sido excluído."}));
        QCOMPARE(lista()->count(), 0);
        QCOMPARE(rotulo("lbllanca")->text(), QStringLiteral("0,00"));
    }

    // Command3 asks a file name from the queued files and writes the advance's lines as text.
    void textExportWritesTheAdvancesLines()
    {
        escolhe();
        const QString arquivo = env->file("despesas.txt");
        env->dialogs.files << arquivo;
        clica(w, "Command3");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Exportado com sucesso!!"});
        // One line per stored line, fields separated by ";" in the order SEQ, advance, date,
        // document, supplier, amount, each ending in CRLF.
        QCOMPARE(TestEnv::readBytes(arquivo),
                 QByteArray("0025;00783/26;03/11/2026;NF 3110;INSTITUTO MINEIRO DE CAPACITACAO;890,00\r\n"
                            "0026;00783/26;04/11/2026;NF 8820;AUTO POSTO TREVO LTDA;150,00\r\n"));
        // Text1 keeps the path written, though it stays hidden.
        QCOMPARE(texto(w, "Text1"), arquivo);
    }

    // The header and footer of each sheet that gets lines, 46 lines a sheet
    // from row 14, the next sheet for the 47th.
    void theSpreadsheetsCells()
    {
        // 45 more lines: 47 in all, the new ones after the two of November.
        for (int i = 0; i < 45; ++i)
            TestEnv::exec("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM) "
                          "VALUES (78326, '2026-12-01', ?, 'PAPELARIA', 10000, 0)",
                          {QStringLiteral("CF %1").arg(i + 1)});
        // With 47 lines, sheet 1 takes rows 14 to 59 (46 lines) and sheet 2 row 14 takes the 47th;
        // sheet 3 stays empty.
        escolhe();
        // No keeps the advance open, so only the spreadsheet is checked here.
        exporta(QStringLiteral("15/12/2026"), Msg::No);
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{exportada(), "Deseja Encerrar o Adiantamento agora?"}));
        // The success message uses the program's title; the closing question uses Yes/No with the
        // information icon.
        QCOMPARE(env->dialogs.messages().first().flags, Msg::Exclamation);
        QCOMPARE(env->dialogs.messages().first().title, Dialogs::programTitle());
        QCOMPARE(env->dialogs.messages().last().flags, Msg::YesNo | Msg::Information);
        QCOMPARE(fechamento(), QStringLiteral("|0|"));  // "No": still open
        QCOMPARE(abertas().size(), 1);
        const QString arquivo = abertas().first();

        // The place line in A71 is the municipality followed by the typed closing date written
        // out.
        const QString local = Timbre::municipio() + QStringLiteral(", 15 de dezembro de 2026");
        for (int folha = 1; folha <= 3; ++folha) {
            const auto cel = cellsOf(arquivo, folha);
            // Only sheets that received lines get the header and footer; sheet 3 must have every
            // checked cell empty.
            const bool preenchida = folha <= 2;
            const auto confere = [&](const char *ref, const QString &valor) {
                QCOMPARE(cel.value(QString::fromLatin1(ref)).value, preenchida ? valor : QString());
            };
            confere("D6", QStringLiteral("Mariana Costa Rezende"));
            confere("C7", QStringLiteral("Professora"));
            confere("B8", QStringLiteral("00783/26"));
            // Date cells hold the spreadsheet serial number of the day, not text.
            confere("D9", serial(QDate(2026, 10, 28)));
            confere("D10", serial(QDate(2026, 10, 31)));
            // F13 is the advance value in whole units: 15000000 / 10000 = 1500.
            confere("F13", QStringLiteral("1500"));
            confere("B66", QStringLiteral("15/12/2026 - 14:07"));
            confere("B67", QStringLiteral("Maria da Conceição"));
            confere("A71", local);
        }
        const auto folha1 = cellsOf(arquivo, 1);
        QCOMPARE(folha1.value("A14").value, serial(QDate(2026, 11, 3)));
        QCOMPARE(folha1.value("B14").value, QStringLiteral("NF 3110"));
        QCOMPARE(folha1.value("C14").value, QStringLiteral("INSTITUTO MINEIRO DE CAPACITACAO"));
        QCOMPARE(folha1.value("G14").value, QStringLiteral("890"));
        QCOMPARE(folha1.value("B15").value, QStringLiteral("NF 8820"));
        QCOMPARE(folha1.value("B16").value, QStringLiteral("CF 1"));
        // CF 44 is the 46th line, the last row of sheet 1.
        QCOMPARE(folha1.value("B59").value, QStringLiteral("CF 44"));
        // G59 holds 10000 ten-thousandths as 1.
        QCOMPARE(folha1.value("G59").value, QStringLiteral("1"));
        const auto folha2 = cellsOf(arquivo, 2);
        QCOMPARE(folha2.value("A14").value, serial(QDate(2026, 12, 1)));
        QCOMPARE(folha2.value("B14").value, QStringLiteral("CF 45"));
        // Sheet 2 has only its first row filled.
        QVERIFY(folha2.value("B15").value.isEmpty() && folha2.value("G15").value.isEmpty());
        // The progress bar is hidden again after the export.
        QVERIFY(c("pbr")->isHidden());
    }

    // Closing after the spreadsheet: the typed date, and with money left
    // the refund of what is left, dated today; otherwise nothing refunded.
    void closingBranches_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("valor");
        QTest::addColumn<QString>("fechado");
        // Refund row: 1.500,00 - 1.040,00 = 460,00 stored as 4600000, dated with the clock set in
        // init; the closing date is the one typed.
        QTest::newRow("refund") << qint64(15000000) << "2026-12-15|4600000|2026-12-12";
        QTest::newRow("exactly spent") << qint64(10400000) << "2026-12-15|0|";
        // With no money left, nothing is refunded and the refund date stays empty, both when
        // exactly spent and when overspent.
        QTest::newRow("overspent") << qint64(10000000) << "2026-12-15|0|";
        // clang-format on
    }
    void closingBranches()
    {
        QFETCH(qint64, valor);
        QFETCH(QString, fechado);
        escolhe();
        // The value as it is at the export, not as it was picked.
        TestEnv::exec("UPDATE Requisicao SET VALOR = ? WHERE SEQ = 426", {valor});
        // Counts the announcements of process changes; closing must send exactly one.
        QSignalSpy anunciados(&Processos::instancia(), &Processos::alteracao);
        exporta(QStringLiteral("15/12/2026"), Msg::Yes);
        QCOMPARE(anunciados.count(), 1);  // the process list follows
        // The label shows the value read at the export.
        QCOMPARE(rotulo("lblvalor")->text(), Money::fromUnits(valor).toString());
        // The sheet uses the same value, divided to whole units.
        QCOMPARE(cellsOf(abertas().value(0), 1).value("F13").value, QString::number(double(valor) / 10000));
        QCOMPARE(env->dialogs.messageTexts(),
                 (QStringList{exportada(), "Deseja Encerrar o Adiantamento agora?", "Empenho Encerrado!!!"}));
        QCOMPARE(env->dialogs.lastMessage().title, QStringLiteral("Finalizar Prestação de Contas"));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Information);
        QCOMPARE(fechamento(), fechado);
        // The first dialog shown is the closing-date input, before any message.
        const auto input = env->dialogs.shown.first();
        QCOMPARE(input.kind, QStringLiteral("input"));
        QCOMPARE(input.text, QStringLiteral("Data de Encerramento? Se houver devolução esta data deve ser a atual."));
        QCOMPARE(input.title, QStringLiteral("Aviso"));
    }

    // Lines stored before amounts had to be above zero that sum below it
    // close nothing: the refund would pass the advance.
    void linesBelowZeroCloseNothing()
    {
        escolhe();
        // Negating the amounts makes them sum to -1.040,00, so the refund 1.500,00 + 1.040,00
        // would exceed the advance.
        TestEnv::exec("UPDATE PrestContas SET DESPESAS = -DESPESAS WHERE PROCESSO = 78326");
        exporta(QStringLiteral("15/12/2026"), Msg::Yes);
        const QStringList textos = env->dialogs.messageTexts();
        // The question is still asked; the refusal comes as the third message, after Yes.
        QCOMPARE(textos.mid(1, 1), QStringList{"Deseja Encerrar o Adiantamento agora?"});
        QCOMPARE(textos.size(), 3);
        QVERIFY2(textos.last().startsWith("O adiantamento não foi encerrado: as despesas do empenho 00783/26 somam -"),
                 qPrintable(textos.last()));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
        // The advance stays open.
        QCOMPARE(fechamento(), QStringLiteral("|0|"));
    }

    // One window closing two advances: the second, overspent, refunds
    // nothing whatever the first refunded.
    void theClosingUsesOnlyItsOwnAdvance()
    {
        // Closes 00783/26 with a refund, then 01012/26, which is overspent by 31,80.
        escolhe();
        exporta(QStringLiteral("13/12/2026"), Msg::Yes);
        QCOMPARE(fechamento(), QStringLiteral("2026-12-13|4600000|2026-12-12"));
        escolhe(101226);
        exporta(QStringLiteral("14/12/2026"), Msg::Yes);
        // The second closing refunds nothing and does not reuse the first advance's refund.
        QCOMPARE(fechamento(101226), QStringLiteral("2026-12-14|0|"));
        // The first advance's closing is left as it was.
        QCOMPARE(fechamento(), QStringLiteral("2026-12-13|4600000|2026-12-12"));

        // A closed advance is exported again but not closed again.
        env->dialogs.clear();
        // Only the date is queued: a closed advance raises no closing question.
        env->dialogs.inputs << QStringLiteral("20/12/2026");
        clica(w, "Command1_2");
        // The message gives the stored closing date, not the one typed now.
        QCOMPARE(env->dialogs.messageTexts(), (QStringList{exportada(), "O empenho 01012/26 já foi encerrado em 14/12/2026."}));
        QCOMPARE(fechamento(101226), QStringLiteral("2026-12-14|0|"));
    }

    // Without an advance, with a date that is none, or when the export
    // fails, the command stops with a message and closes nothing.
    void stepsThatStopTheClosing_data()
    {
        // clang-format off
        QTest::addColumn<bool>("adiantamento");
        // digitada null means the input box is cancelled.
        QTest::addColumn<QString>("digitada");
        // semModelo removes the spreadsheet template before the export.
        QTest::addColumn<bool>("semModelo");
        QTest::addColumn<QStringList>("mensagens");
        QTest::newRow("no advance") << false << "15/12/2026" << false
                                    << QStringList{"Escolha o adiantamento antes de exportar a planilha !!"};
        QTest::newRow("not a date") << true << "31/02/2026" << false
                                    << QStringList{"A data de encerramento \"31/02/2026\" não é uma data válida !!"};
        QTest::newRow("cancelled") << true << QString() << false << QStringList();
        // %1 is filled with the template path in the test body.
        QTest::newRow("no form") << true << "15/12/2026" << true
                                 << QStringList{"O modelo da planilha não foi encontrado:\n%1"};
        // clang-format on
    }
    void stepsThatStopTheClosing()
    {
        QFETCH(bool, adiantamento);
        QFETCH(QString, digitada);
        QFETCH(bool, semModelo);
        QFETCH(QStringList, mensagens);
        // Modelo_Planilha gives the template path the window looks for.
        if (semModelo)
            mensagens[0] = mensagens[0].arg(Modelo_Planilha());
        // Counts closed advances across the whole table, so no advance at all may be closed.
        const QString fechados = "SELECT COUNT(*) FROM Adiantamento WHERE FECHAMENTO IS NOT NULL";
        const int antes = TestEnv::scalar(fechados).toInt();
        if (adiantamento)
            escolhe();
        if (semModelo)
            QVERIFY(QFile::remove(Modelo_Planilha()));
        // A null string becomes nullopt, which cancels the input box; cancelling shows no message
        // at all.
        env->dialogs.inputs << (digitada.isNull() ? std::nullopt : std::optional<QString>(digitada));
        // Queued anyway so a wrong branch that went on to export and ask to close would be
        // answered and caught by the checks below.
        env->dialogs.answers << Msg::OK << Msg::Yes;
        clica(w, "Command1_2");
        QCOMPARE(env->dialogs.messageTexts(), mensagens);
        // No spreadsheet is opened in any of these cases.
        QVERIFY(abertas().isEmpty());
        QCOMPARE(fechamento(), QStringLiteral("|0|"));
        QCOMPARE(TestEnv::scalar(fechados).toInt(), antes);
    }
};

// Creates the application the window needs and runs every private slot in order, with init and
// cleanup around each.
QTEST_MAIN(TstFrmPrestContas)
#include "tst_frmprestcontas.moc"
