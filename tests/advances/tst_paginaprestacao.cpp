/*
 * Tests for the page that keeps an advance's expense lines, run against the seeded demo database.
 * Each test starts with the page open and empty and every modal dialog answered 0 at once, so
 * nothing waits on a user. Most tests then load advance 78326 through the local abre(), which
 * calls the page's Abre(). They drive the entry through the numbered Command1_ buttons and check
 * the stored rows with linhas(). estado() reduces the entry's enabled controls to a five-character
 * string, which is the main check on the button states. The last test shows the same page inside
 * the requisition window.
 */
#include "advances/accounting/LancamentoDespesas.h"
#include "advances/accounting/PaginaPrestacao.h"
#include "advances/requisition/frmCadastro.h"
#include "core/platform/base/Formats.h"
#include "core/platform/lists/ListView.h"
#include "core/routines/AbreBD.h"
#include "core/routines/ProgramFolder.h"
#include "support/Controles.h"
#include "support/Faults.h"
#include "support/TesteDeJanela.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

// The accounting page over the demo rows. Its advance is 00783/26: withdrawn
// on 31/10/2026, deadline 30/12/2026, value 1.500,00, lines 0025 (03/11/2026,
// NF 3110, 890,00) and 0026 (04/11/2026, NF 8820, AUTO POSTO TREVO LTDA, 150,00).
class TstPaginaPrestacao : public QObject, TesteDeJanela<PaginaPrestacao>
{
    Q_OBJECT

    QLineEdit *caixa(const QString &nome) { return c<QLineEdit>(nome); }
    // The page's buttons form a control array named Command1_N: 3 Incluir, 1 Alterar, 2 Gravar and
    // 6 cancel, as estado() reads them, with 4 and 5 for print and export.
    QPushButton *botao(int i) { return c<QPushButton>(QStringLiteral("Command1_%1").arg(i)); }
    ListView *lista() { return c<ListView>("lstNotas"); }

    // Abre() returns false when the lines cannot be read, and the QVERIFY then fails. It returns
    // from this helper only, so the calling test goes on with the page unloaded.
    void abre(qint64 empenho = 78326, qint64 valorReais = 1500)
    {
        // 78326 is the advance shown as 00783/26, and 1500 reais is its value in the demo rows.
        QVERIFY(w->Abre({empenho, QStringLiteral("Patrícia Gomes Ribeiro"), QStringLiteral("Cursos"),
                         Money::fromReais(valorReais)}));
    }

    // The buttons of the entry: Incluir, Alterar, Gravar, Cancel, and the frame.
    QString estado()
    {
        // The digits follow fraNotas, Incluir, Alterar, Gravar, cancel. "01100" means the frame is
        // locked and only Incluir and Alterar are enabled. "10011" is a new line being typed, and
        // "10111" a loaded line being altered.
        QString s;
        for (QWidget *b : {c("fraNotas"), static_cast<QWidget *>(botao(3)), static_cast<QWidget *>(botao(1)),
                           static_cast<QWidget *>(botao(2)), static_cast<QWidget *>(botao(6))})
            s += b->isEnabled() ? u'1' : u'0';
        return s;
    }

    // Types the four boxes as a user does.
    void digita(const QString &data, const QString &ordem, const QString &valor, const QString &historico)
    {
        // The date is cleared and then typed key by key so that its input filter inserts the
        // slashes, turning 05112026 into 05/11/2026. setText() on it would bypass that filter. The
        // other boxes are set directly.
        caixa("txtdatanota")->clear();
        QTest::keyClicks(caixa("txtdatanota"), data);
        caixa("txtordem")->setText(ordem);
        caixa("mskValor_nota")->setText(valor);
        caixa("txtrazao_social")->setText(historico);
    }

    // Each row comes back as its columns joined by '|', as in "25|2026-11-03|NF
    // 3110|...|9000000|0". The comparisons below rely on that shape.
    QStringList linhas()
    {
        return TestEnv::rows("SELECT SEQ, DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM FROM PrestContas "
                             "WHERE PROCESSO = 78326 ORDER BY SEQ");
    }

private slots:
    void init()
    {
        prepara({.seed = true});
        // With every modal answered 0, a dialog opened by the page returns at once and never
        // blocks the test.
        env->dialogs.onModal = [](QDialog *) { return 0; };
        // The fixture's own abre() is called here, not the local one, so the page is shown without
        // an advance.
        TesteDeJanela::abre();  // the page on its own, no advance in it yet
    }
    void cleanup() { encerra(); }

    void enteringShowsTheAdvanceAndItsBalance()
    {
        abre();
        QCOMPARE(c<QLabel>("lblIdentificacao_27")->text(),
                 QStringLiteral("00783/26 - Patrícia Gomes Ribeiro - Cursos"));
        QCOMPARE(lista()->columnTexts(0), (QStringList{"0025", "0026"}));
        QCOMPARE(lista()->columnTexts(5), (QStringList{"890,00", "1.040,00"}));
        QCOMPARE(c<QLabel>("lblEmpenho")->text(), QStringLiteral("1.500,00"));
        QCOMPARE(c<QLabel>("lblGasto")->text(), QStringLiteral("1.040,00"));
        // The unapplied balance is the value minus the spent total: 1.500,00 − 1.040,00 = 460,00.
        // It is positive, so the label is blue.
        QCOMPARE(c<QLabel>("lblNao_aplicado")->text(), QStringLiteral("460,00"));
        QCOMPARE(c<QLabel>("lblNao_aplicado")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(c<QLabel>("lblGasto")->palette().color(QPalette::WindowText), QColor(0, 0x80, 0));
        QCOMPARE(estado(), QStringLiteral("01100"));
        QVERIFY(botao(4)->isEnabled() && botao(5)->isEnabled() && c("cmdEncerrar")->isEnabled());
        QCOMPARE(c<QPushButton>("cmdEncerrar")->text(), QStringLiteral("Encerrar Empenho"));
        QVERIFY(c<QCheckBox>("Check1")->isChecked());
        QVERIFY(c<QCheckBox>("Check2")->isChecked() && !c("Check2")->isEnabled());
        QVERIFY(c("lblachou_0")->isHidden() && c("lblachou_1")->isHidden());
    }

    void balanceOfEachAdvance_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("empenho");
        QTest::addColumn<qint64>("valor");
        QTest::addColumn<QString>("naoAplicado");
        QTest::addColumn<bool>("vermelho");
        QTest::addColumn<bool>("linhas");
        QTest::addColumn<QString>("encerrar");
        // A value of 1040 equals the spent 1.040,00, so the balance is 0,00. The rows show that
        // zero turns the label red, just as a negative balance does.
        QTest::newRow("exactly spent") << qint64(78326) << qint64(1040) << "0,00" << true << true << "Encerrar Empenho";
        // 1000 − 1040 gives −40,00, which is overspent and red.
        QTest::newRow("overspent") << qint64(78326) << qint64(1000) << "-40,00" << true << true << "Encerrar Empenho";
        // 21526 is a closed advance, and its button offers to reactivate it instead of closing it.
        QTest::newRow("closed advance") << qint64(21526) << qint64(900) << "0,00" << true << true
                                        << "Reativar Empenho";
        // This row deletes the advance's lines before opening it. The whole 700,00 then stays
        // unapplied and blue, and every action that needs lines is disabled.
        QTest::newRow("no lines") << qint64(101226) << qint64(700) << "700,00" << false << false
                                  << "Encerrar Empenho";
        // clang-format on
    }
    void balanceOfEachAdvance()
    {
        QFETCH(qint64, empenho);
        QFETCH(qint64, valor);
        QFETCH(QString, naoAplicado);
        QFETCH(bool, vermelho);
        QFETCH(bool, linhas);
        QFETCH(QString, encerrar);
        if (!linhas)
            TestEnv::exec("DELETE FROM PrestContas WHERE PROCESSO = ?", {empenho});
        abre(empenho, valor);
        QCOMPARE(c<QLabel>("lblNao_aplicado")->text(), naoAplicado);
        QCOMPARE(c<QLabel>("lblNao_aplicado")->palette().color(QPalette::WindowText),
                 vermelho ? QColor(255, 0, 0) : QColor(0, 0, 255));
        QCOMPARE(c<QPushButton>("cmdEncerrar")->text(), encerrar);
        // Print, export and closing need lines; so does "Alterar".
        QCOMPARE(botao(4)->isEnabled(), linhas);
        QCOMPARE(botao(5)->isEnabled(), linhas);
        QCOMPARE(c("cmdEncerrar")->isEnabled(), linhas);
        QCOMPARE(botao(1)->isEnabled(), linhas);
    }

    void aNewLineIsCheckedAgainstTheAdvance_data()
    {
        // clang-format off
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("foco");
        // Amounts must lie in (0; 9.999.999,99]. Negative and zero amounts both give this message
        // and put the focus on the value box.
        const QString faixa = "Informe um valor maior que zero e até 9.999.999,99 !!";
        // The withdrawal day (31/10/2026) and the deadline (30/12/2026) are both accepted. The
        // dates bound the lines inclusively, and one day outside on either side is refused.
        QTest::newRow("withdrawal day") << "31102026" << "12,50" << "" << "";
        QTest::newRow("deadline day") << "30122026" << "12,50" << "" << "";
        QTest::newRow("day before the withdrawal") << "30102026" << "12,50"
                                                   << "A data da nota é menor que a da retirada !!" << "txtdatanota";
        QTest::newRow("day after the deadline") << "31122026" << "12,50"
                                                << "A data da nota é maior que a do fechamento !!" << "txtdatanota";
        // An empty date is rejected before the range checks, with its own message.
        QTest::newRow("no date") << "" << "12,50" << "Data inválida!!" << "txtdatanota";
        QTest::newRow("negative amount") << "31102026" << "-5,00" << faixa << "mskValor_nota";
        QTest::newRow("zero") << "31102026" << "0,00" << faixa << "mskValor_nota";
        // clang-format on
    }
    void aNewLineIsCheckedAgainstTheAdvance()
    {
        QFETCH(QString, data);
        QFETCH(QString, valor);
        QFETCH(QString, aviso);
        QFETCH(QString, foco);
        abre();
        // Incluir unlocks the frame, turns to "10011" and puts the focus on the date.
        botao(3)->click();
        QCOMPARE(estado(), QStringLiteral("10011"));
        QVERIFY(caixa("txtdatanota")->hasFocus());
        c<QCheckBox>("Check1")->setChecked(false);
        digita(data, QStringLiteral("Nf 77"), valor, QStringLiteral("POSTO NOVO"));
        const QStringList antes = linhas();
        botao(2)->click();
        // A refused save stores nothing, stays in entry mode and keeps what was typed. The focus
        // moves to the box that caused the refusal.
        if (!aviso.isEmpty()) {
            QCOMPARE(env->dialogs.messageTexts(), QStringList{aviso});
            QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
            QCOMPARE(env->dialogs.lastMessage().title, QStringLiteral("Aviso"));
            QVERIFY(caixa(foco)->hasFocus());
            QCOMPARE(linhas(), antes);
            QCOMPARE(estado(), QStringLiteral("10011"));
            QCOMPARE(caixa("txtrazao_social")->text(), QStringLiteral("POSTO NOVO"));
            return;
        }
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Registro Salvo!"});
        // The stored date is compared in ISO form with what the box still holds. The box keeps the
        // date after a save, as the final checks show.
        const QString iso = Fmt::isoDate(Fmt::parseDate(caixa("txtdatanota")->text()));
        QCOMPARE(linhas().size(), 3);
        // 12,50 is stored as 125000, and 900,00 later as 9000000, so the column holds the amount
        // in ten-thousandths.
        QVERIFY(linhas().last().endsWith(QStringLiteral("|%1|Nf 77|POSTO NOVO|125000|0").arg(iso)));
        // The spent total becomes 1.040,00 + 12,50 = 1.052,50.
        QCOMPARE(c<QLabel>("lblGasto")->text(), QStringLiteral("1.052,50"));
        QCOMPARE(lista()->count(), 3);
        QCOMPARE(estado(), QStringLiteral("01100"));
        // The date stays for the next line of the same day.
        QVERIFY(!caixa("txtdatanota")->text().isEmpty());
        QVERIFY(caixa("txtordem")->text().isEmpty() && caixa("mskValor_nota")->text().isEmpty()
                && caixa("txtrazao_social")->text().isEmpty());
    }

    void typingTheSupplierCompletesAndStoresItPlain()
    {
        abre();
        botao(3)->click();
        QTest::keyClicks(caixa("txtdatanota"), "05112026");
        QCOMPARE(caixa("txtdatanota")->text(), QStringLiteral("05/11/2026"));
        caixa("mskValor_nota")->setText(QStringLiteral("10,00"));
        QLineEdit *h = caixa("txtrazao_social");
        h->setFocus();
        QTest::keyClicks(h, "auto");
        // Typing "auto" completes to the stored supplier, and the added tail is left selected. The
        // next key then replaces the tail instead of adding to it.
        QCOMPARE(h->text(), QStringLiteral("AUTO POSTO TREVO LTDA"));
        QCOMPARE(h->selectedText(), QStringLiteral(" POSTO TREVO LTDA"));
        // The history is stored in capitals without accents, so this text is saved as CAFE SAO
        // JOAO. The 10,00 appears as 100000.
        h->setText(QStringLiteral("Café São João"));
        botao(2)->click();
        QVERIFY(linhas().last().contains(QStringLiteral("|CAFE SAO JOAO|100000|0")));
    }

    // The database overwritten with garbage under the page (on another
    // computer): the supplier's type-ahead lets every key in, tells the
    // failure once, in Portuguese, when the typing pauses, and stays silent
    // while the clerk types on; with the database back it completes again.
    void aBrokenTypeAheadTellsOnceAndKeepsEveryKey()
    {
        abre();
        botao(3)->click();
        QLineEdit *h = caixa("txtrazao_social");
        h->setFocus();
        QCoreApplication::processEvents();  // the box's selection on the focus, before the first key
        // The good bytes are kept so that the same file can be restored at the end of the test.
        const QByteArray bom = TestEnv::readBytes(gCaminhoBanco());
        const auto sobrescreve = [](const QByteArray &bytes) {
            QFile f(gCaminhoBanco());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QCOMPARE(f.write(bytes), bytes.size());
        };
        // The file is overwritten in place with text of about its own size, so it stays at the
        // same path but no longer holds a database.
        sobrescreve(QByteArray("BANCO ESTRAGADO ").repeated(int(bom.size() / 16)));
        env->dialogs.clear();

        QTest::keyClicks(h, "banco estragado");
        // Every key reaches the box even though each lookup fails.
        QCOMPARE(h->text(), QStringLiteral("BANCO ESTRAGADO"));
        // No message appears while the keys arrive. QTRY_COMPARE then waits for the single message
        // that follows the pause in typing.
        QVERIFY(env->dialogs.messages().isEmpty());
        QTRY_COMPARE(env->dialogs.messages().size(), 1);
        const auto box = env->dialogs.lastMessage();
        QVERIFY2(box.text.contains("não é mais um banco de dados") && box.text.contains("restaure a última cópia"),
                 qPrintable(box.text));
        // The message is in Portuguese and does not pass on the database library's English error
        // text.
        QVERIFY2(!box.text.contains("not a database"), qPrintable(box.text));
        // The message ends with the name of the handler that failed, a suffix that the print error
        // also carries.
        QVERIFY(box.text.endsWith(" / Função cmbnome_Change"));
        QCOMPARE(QApplication::focusWidget(), h);
        // The window comes back to the front as the box closes (a window
        // manager gives the focus back): the clerk types on at the end.
        QFocusEvent sai(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(h, &sai);
        QFocusEvent volta(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(h, &volta);
        // The short wait lets any work started by the focus change run before the next keys.
        QTest::qWait(50);

        QTest::keyClicks(h, " de novo");
        QCOMPARE(h->text(), QStringLiteral("BANCO ESTRAGADO DE NOVO"));
        // A wait well past the pause shows that typing on after the failure raises no second
        // message.
        QTest::qWait(1500);
        QCOMPARE(env->dialogs.messages().size(), 1);

        // Once the file is restored, completion works again, still with only the one message.
        sobrescreve(bom);
        h->clear();
        QTest::keyClicks(h, "auto");
        QCOMPARE(h->text(), QStringLiteral("AUTO POSTO TREVO LTDA"));
        QCOMPARE(env->dialogs.messages().size(), 1);
    }

    // Lines that could not be read (their table damaged on the disk) give
    // no figure: neither a total of what the list may hold nor the whole
    // value as not applied; and nothing to print, export or close. The
    // page that cannot read them does not open.
    void linesThatCannotBeReadShowNoFigures()
    {
        abre();
        QCOMPARE(c<QLabel>("lblGasto")->text(), QStringLiteral("1.040,00"));
        // Only the PrestContas table is damaged, so reading the lines fails while the rest of the
        // file can still be opened.
        QVERIFY(Faults::damageDatabase(gCaminhoBanco(), "PrestContas"));
        env->dialogs.clear();

        // Lista() reports the failure by returning false, with a single message naming the damage.
        QVERIFY(!w->Lancamento()->Lista());
        QCOMPARE(env->dialogs.messages().size(), 1);
        QVERIFY2(env->dialogs.lastMessage().text.contains("está danificado"),
                 qPrintable(env->dialogs.lastMessage().text));
        // Both figures are blanked instead of showing a partial total or the whole value as
        // unapplied.
        QCOMPARE(c<QLabel>("lblGasto")->text(), QString());
        QCOMPARE(c<QLabel>("lblNao_aplicado")->text(), QString());
        for (const char *b : {"Command1_4", "Command1_5", "cmdEncerrar"})
            QVERIFY2(!c(b)->isEnabled(), b);

        env->dialogs.clear();
        // Abre() on the damaged table fails as well, again with exactly one message.
        QVERIFY(!w->Abre({78326, QStringLiteral("Patrícia Gomes Ribeiro"), QStringLiteral("Cursos"),
                          Money::fromReais(1500)}));
        QCOMPARE(env->dialogs.messages().size(), 1);
        QCOMPARE(c<QLabel>("lblNao_aplicado")->text(), QString());
    }

    void alterStoresIntoTheLineItLoaded()
    {
        abre();
        clicaLinha(lista(), 0);
        botao(1)->click();
        QCOMPARE(estado(), QStringLiteral("10111"));
        QCOMPARE(caixa("txtdatanota")->text(), QStringLiteral("03/11/2026"));
        QCOMPARE(caixa("txtordem")->text(), QStringLiteral("NF 3110"));
        QCOMPARE(caixa("txtrazao_social")->text(), QStringLiteral("INSTITUTO MINEIRO DE CAPACITACAO"));
        QCOMPARE(caixa("mskValor_nota")->text(), QStringLiteral("890,00"));
        // Another line picked meanwhile (here with the arrow key) does not redirect the store.
        lista()->setFocus();
        // The Down arrow selects 0026 in the list while 0025 is still being edited. The save must
        // still target 0025.
        QTest::keyClick(lista(), Qt::Key_Down);
        QCOMPARE(lista()->selectedRow().text(0), QStringLiteral("0026"));
        caixa("mskValor_nota")->setText(QStringLiteral("900,00"));
        const QStringList antes = linhas();

        // No to the confirmation stores nothing and leaves the edit open with its typed value.
        env->dialogs.answers << Msg::No;
        botao(2)->click();
        QCOMPARE(linhas(), antes);
        QCOMPARE(estado(), QStringLiteral("10111"));
        QCOMPARE(caixa("mskValor_nota")->text(), QStringLiteral("900,00"));

        // Yes stores 900,00 into 0025 and leaves 0026 as it was. The spent total becomes 900,00 +
        // 150,00 = 1.050,00.
        env->dialogs.answers << Msg::Yes;
        botao(2)->click();
        QCOMPARE(linhas()[0], QStringLiteral("25|2026-11-03|NF 3110|INSTITUTO MINEIRO DE CAPACITACAO|9000000|0"));
        QCOMPARE(linhas()[1], antes[1]);
        QCOMPARE(c<QLabel>("lblGasto")->text(), QStringLiteral("1.050,00"));
        QCOMPARE(estado(), QStringLiteral("01100"));
    }

    void alterWithoutALineOrOfALineGone()
    {
        abre();
        // With no row selected, Alterar only asks for one, and the state stays "01100".
        botao(1)->click();
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Selecione um item da lista !!!"});
        QCOMPARE(estado(), QStringLiteral("01100"));
        clicaLinha(lista(), 1);
        // The row is removed behind the page, so Alterar reports it as gone and reloads the list
        // down to one line.
        TestEnv::exec("DELETE FROM PrestContas WHERE SEQ = 26");
        env->dialogs.clear();
        botao(1)->click();
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList{"O item 0026 não foi encontrado: ele pode ter sido excluído."});
        QCOMPARE(lista()->count(), 1);
        QCOMPARE(estado(), QStringLiteral("01100"));
        // No line is chosen any more.
        env->dialogs.clear();
        botao(1)->click();
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Selecione um item da lista !!!"});
        QCOMPARE(estado(), QStringLiteral("01100"));
    }

    void deleteFromThePopUp()
    {
        abre();
        // Deletion is reached through the page's pop-up action, not through a button.
        QAction *excluir = controle<QAction>(w.data(), "mnExcluir");
        QCOMPARE(excluir->text(), QStringLiteral("Excluir item selecionado"));
        excluir->trigger();
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Informe um item !!!"});
        // With nothing selected, the action warns with the critical flag and deletes nothing.
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Critical);

        // Altering line 0026, then deleting it: no key of it stays behind.
        clicaLinha(lista(), 1);
        botao(1)->click();
        env->dialogs.clear();
        env->dialogs.answers << Msg::No;
        excluir->trigger();
        // The confirmation names the item number, and No leaves both rows stored.
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Confirma exclusão deste item? - 0026"});
        QCOMPARE(linhas().size(), 2);
        env->dialogs.answers << Msg::Yes;
        excluir->trigger();
        QCOMPARE(linhas().size(), 1);
        QCOMPARE(lista()->count(), 1);
        // Removing 0026 leaves 890,00 spent, empties the boxes and clears the selection.
        QCOMPARE(c<QLabel>("lblGasto")->text(), QStringLiteral("890,00"));
        QVERIFY(caixa("txtdatanota")->text().isEmpty() && caixa("txtrazao_social")->text().isEmpty());
        QCOMPARE(estado(), QStringLiteral("01100"));
        // No line is chosen any more: a second delete asks for one.
        env->dialogs.clear();
        excluir->trigger();
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Informe um item !!!"});
        QCOMPARE(linhas().size(), 1);
    }

    void theDocumentNumberFindsItsLine()
    {
        abre();
        botao(3)->click();
        QLineEdit *ordem = caixa("txtordem");
        ordem->setFocus();
        QTest::keyClicks(ordem, "nf 88");
        QCOMPARE(lista()->selectedRow().text(0), QStringLiteral("0026"));
        QVERIFY(c("lblachou_0")->isVisible() && c("lblachou_1")->isVisible());
        QCOMPARE(c<QLabel>("lblachou_0")->text(), QStringLiteral(" AUTO POSTO TREVO LTDA"));
        QCOMPARE(c<QLabel>("lblachou_1")->text(), QStringLiteral(" VALOR: 150,00"));
        // One more key that matches no document hides both labels.
        QTest::keyClicks(ordem, "x");
        QVERIFY(c("lblachou_0")->isHidden() && c("lblachou_1")->isHidden());
    }

    void cancelEmptiesTheEntry()
    {
        abre();
        clicaLinha(lista(), 0);
        botao(3)->click();
        // The typed values are irrelevant here: cancel must clear all four boxes and drop the
        // earlier selection.
        digita("05112026", "1", "2", "X");
        botao(6)->click();
        QCOMPARE(estado(), QStringLiteral("01100"));
        QVERIFY(caixa("txtdatanota")->text().isEmpty() && caixa("txtordem")->text().isEmpty()
                && caixa("mskValor_nota")->text().isEmpty() && caixa("txtrazao_social")->text().isEmpty());
        // The line clicked before is no longer the one chosen.
        botao(1)->click();
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Selecione um item da lista !!!"});
        QCOMPARE(estado(), QStringLiteral("01100"));
    }

    void exportWritesTheListInTheOrderShown()
    {
        abre();
        // Sorted by amount, descending at the first click of its header.
        emit lista()->columnClicked(4);
        QCOMPARE(lista()->columnTexts(0), (QStringList{"0025", "0026"}));
        emit lista()->columnClicked(4);
        QCOMPARE(lista()->columnTexts(0), (QStringList{"0026", "0025"}));
        // The save dialog returns this path, and the export adds ".txt". The lines are written in
        // the list's current order, separated by semicolons and ended with CRLF.
        const QString arquivo = env->file("prestacao");
        env->dialogs.files << arquivo;
        botao(5)->click();
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Exportado com sucesso!!"});
        // The dialog opens in the program's folder, where the import looks too.
        QCOMPARE(env->dialogs.shown.first().kind, QStringLiteral("saveFile"));
        QCOMPARE(env->dialogs.shown.first().dir, ProgramFolder::path());
        QCOMPARE(TestEnv::readBytes(arquivo + ".txt"),
                 QByteArray("0026;00783/26;04/11/2026;NF 8820;AUTO POSTO TREVO LTDA;150,00\r\n"
                            "0025;00783/26;03/11/2026;NF 3110;INSTITUTO MINEIRO DE CAPACITACAO;890,00\r\n"));
        // The progress bar is hidden again once the export ends.
        QVERIFY(c("pbr")->isHidden());

        // A cancelled dialog writes nothing.
        env->dialogs.clear();
        // An empty file name stands for a cancelled dialog, and no success message follows.
        env->dialogs.files << QString();
        botao(5)->click();
        QCOMPARE(env->dialogs.messages().size(), 0);

        // An empty list leaves the file as it was, and says so before any dialog.
        TestEnv::exec("DELETE FROM PrestContas WHERE PROCESSO = 78326");
        // Reloading the emptied list disables export, so Exporta_Texto() is called directly. The
        // one queued file name still being there proves that no dialog was opened, and the file
        // keeps its two lines.
        w->Lancamento()->Lista();
        QVERIFY(!botao(5)->isEnabled());
        env->dialogs.clear();
        env->dialogs.files << arquivo + ".txt";
        QVERIFY(!w->Lancamento()->Exporta_Texto());
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"Não há itens na lista para exportar."});
        QCOMPARE(env->dialogs.files.size(), 1);
        QCOMPARE(TestEnv::readBytes(arquivo + ".txt").count("\r\n"), 2);
    }

    // In the requisition window, the page of the requisition's advance:
    // its dates bound the lines, a stored line moves the balance at once.
    void onThePageOfTheRequisitionWindow()
    {
        // The requisition window is opened in Gravacao::Altera mode on requisition 426.
        // cmdPrestacao then switches it to tab 1, where the same page shows that requisition's
        // advance.
        QPointer<frmCadastro> janela = new frmCadastro(Gravacao::Altera, 426);
        QVERIFY(janela->Carregado());
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela));
        controle<QPushButton>(janela, "cmdPrestacao")->click();
        QCOMPARE(controle<QTabWidget>(janela, "SSTab1")->currentIndex(), 1);
        auto *notas = controle<ListView>(janela, "lstNotas");
        QCOMPARE(notas->columnTexts(0), (QStringList{"0025", "0026"}));
        QCOMPARE(controle<QLabel>(janela, "lblGasto")->text(), QStringLiteral("1.040,00"));
        controle<QPushButton>(janela, "Command1_3")->click();
        auto *data = controle<QLineEdit>(janela, "txtdatanota");
        QTest::keyClicks(data, "31122026");
        controle<QLineEdit>(janela, "mskValor_nota")->setText(QStringLiteral("60,00"));
        controle<QLineEdit>(janela, "txtrazao_social")->setText(QStringLiteral("HOTEL"));
        controle<QPushButton>(janela, "Command1_2")->click();
        // 31/12/2026 is past the 30/12/2026 deadline, so the window's page keeps the advance's
        // dates as its bounds.
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"A data da nota é maior que a do fechamento !!"});
        data->clear();
        QTest::keyClicks(data, "30122026");
        controle<QPushButton>(janela, "Command1_2")->click();
        // The new line of 60,00 takes the spent total to 1.040,00 + 60,00 = 1.100,00 and the
        // balance to 1.500,00 − 1.100,00 = 400,00.
        QCOMPARE(notas->count(), 3);
        QCOMPARE(controle<QLabel>(janela, "lblGasto")->text(), QStringLiteral("1.100,00"));
        QCOMPARE(controle<QLabel>(janela, "lblNao_aplicado")->text(), QStringLiteral("400,00"));
        // The window was created with new and no parent, so the test deletes it itself.
        delete janela;
    }
};

// QTEST_MAIN builds the application object and runs every private slot in order, calling init()
// and cleanup() around each one.
QTEST_MAIN(TstPaginaPrestacao)
#include "tst_paginaprestacao.moc"
