/*
 * A data-driven Qt test that drives each window to one of its validation warnings and checks where
 * the clerk lands afterwards. For each row, the test looks up a scripted case by name and runs it.
 * It then checks the last recorded box's text and that its owner window lost the activation, and
 * gives the activation back. It asserts that the focus sits on the named field, types the row's
 * text with no preparation, and compares what that field and the listed other fields read. The
 * helpers share one piece of state: the window pointer set by abre, which c, clicaEm, digita,
 * escolheItem and the cases all act on. init builds a seeded environment whose modal dialogs are
 * answered at once, and cleanup tears everything down in reverse order.
 */
#include "advances/accounting/frmPrestContas.h"
#include "advances/accounting/frmTab3.h"
#include "advances/advance/frmAdiantamento.h"
#include "advances/processes/frmLocalizar.h"
#include "advances/processes/frmPrintList.h"
#include "advances/processes/frmProcura.h"
#include "advances/requisition/frmCadastro.h"
#include "advances/requisition/frmReqAvulso.h"
#include "core/platform/lists/ListView.h"
#include "core/routines/AbreBD.h"
#include "core/routines/Contador.h"
#include "core/routines/PasswordFile.h"
#include "core/startup/frmLogin.h"
#include "core/toolwindows/frmUser.h"
#include "core/widgets/CaixaData.h"
#include "registers/frmDotacao.h"
#include "registers/frmExecutor.h"
#include "registers/frmLei.h"
#include "registers/frmOrgao.h"
#include "registers/frmTipoDespesa.h"
#include "registers/frmTipos.h"
#include "registers/frmTomador.h"
#include "requisitions/frmProdutos.h"
#include "requisitions/frmServico.h"
#include "support/Controles.h"
#include "support/GerenciadorDeJanelas.h"
#include "support/TestEnv.h"
#include "trips/frmDespesas.h"
#include "trips/frmTransporte.h"
#include "trips/frmViagem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Every warning that sends the clerk to a field, in every window that has
// one, under a window manager's order of activations: the box takes the
// activation from its window and gives it back only once it has closed.
// After it the clerk types straight away, without a click: what he types
// must replace what the field held, in the field's own format, whatever its
// kind (line, masked, date, several lines, drop-down, tick box), and no
// other field may change (a list dropped under the box would take its
// Enter and pick an item).
//
// On the demo rows, the clock at 2026-12-12.

class TstRedigitacao : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // Built from the environment in init and reset before it in cleanup, so it is gone before the
    // environment it was made from.
    std::unique_ptr<GerenciadorDeJanelas> wm;
    // A QPointer, so it reads null if the window is destroyed by other code. Every helper below
    // acts on whichever window abre opened last.
    QPointer<QWidget> janela;

    // Opens the window as the clerk finds it: shown and active.
    template<class W, class... A>
    W *abre(A &&...argumentos)
    {
        // The arguments are forwarded untouched to the window's constructor, such as a Gravacao
        // mode and keys for the windows that take them.
        auto *j = new W(std::forward<A>(argumentos)...);
        // Stored before the window is shown, so any handler that runs during showing already finds
        // the helpers pointing at this window.
        janela = j;
        mostraAtiva(j);
        // Only a warning, not a failure: the case goes on, and digita's own check stops the first
        // attempt to type into a window that never became active.
        if (!QTest::qWaitForWindowActive(j))
            qWarning("%s did not become active", qPrintable(j->objectName()));
        return j;
    }
    template<class T = QWidget>
    T *c(const QString &nome) const
    {
        // Looks a control up by object name under the current window; T defaults to QWidget when
        // the caller needs no cast.
        return controle<T>(janela.data(), nome);
    }
    void clicaEm(const QString &nome) { clica(janela, nome); }

    // The clerk goes to a box, empties it and types into it, key by key:
    // the caret is left where typing leaves it.
    void digita(const QString &nome, const QString &texto)
    {
        // QVERIFY2 returns only from this helper, not from the case that called it; the test body
        // checks QTest::currentTestFailed after the case for that reason.
        QVERIFY2(janela->isActiveWindow(), "typing into a window at the back");
        QWidget *w = c(nome);
        // A mouse reason, as a click would give, so any handling that depends on how the focus
        // arrived runs as it would for the clerk.
        w->setFocus(Qt::MouseFocusReason);
        QTest::qWait(10);  // what the box does as it gets the focus
        // Selecting everything first makes the keys replace the old contents. Widgets that are
        // neither line edits nor plain-text edits get no selection, and typing into them goes
        // wherever their caret lies.
        if (auto *linha = qobject_cast<QLineEdit *>(w))
            linha->selectAll();
        else if (auto *varias = qobject_cast<QPlainTextEdit *>(w))
            varias->selectAll();
        // An empty text becomes one Backspace over the selection. For example, digita("mskOP", "")
        // leaves the O.P. field blank for the "adiantamento: op" case.
        if (texto.isEmpty())
            QTest::keyClick(w, Qt::Key_Backspace);
        else
            QTest::keyClicks(w, texto);
    }
    // The clerk empties an editable drop-down's text; its list, dropped as
    // the box got the focus, closes.
    void apagaCombo(const QString &nome)
    {
        // The combo must be editable, because lineEdit() is used below without a null check.
        auto *combo = c<QComboBox>(nome);
        combo->setFocus(Qt::MouseFocusReason);
        // Gives the list that the focus drops time to open, so hidePopup has something to close
        // and the Backspace does not reach the list.
        QTest::qWait(20);
        combo->hidePopup();
        // The text is selected and erased with one Backspace, the same way digita empties a line.
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    }
    // The clerk clicks a date box's section (the characters before it
    // counted) and types digits there.
    void digitaData(QDateEdit *data, int antes, const QString &digitos)
    {
        // The first QLineEdit child of the date edit is the text the user clicks in; the keys
        // themselves go to the date edit.
        auto *texto = data->findChild<QLineEdit *>();
        // x is the pixel width of the first antes characters plus 3, which lands just past them.
        // With antes = 1 and "10/12/2026" the click falls after the "1", inside the day section,
        // and typing starts there.
        const int x = texto->fontMetrics().horizontalAdvance(texto->text().left(antes)) + 3;
        // Halfway down the editor, so the click hits the text line vertically.
        QTest::mouseClick(texto, Qt::LeftButton, {}, QPoint(x, texto->height() / 2));
        QTest::qWait(10);
        QTest::keyClicks(data, digitos);
    }
    // Chooses from a drop-down's list; the window is active again once the
    // list has closed.
    void escolheItem(const QString &nome, const QString &item)
    {
        // The item's text is the failure message, so a missing item names itself in the log.
        QVERIFY2(escolheNaLista(janela, nome, item), qPrintable(item));
        // Activation is asked for explicitly, and the wait below fails this helper if it does not
        // arrive.
        janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(janela));
    }
    // Types an empenho into the trip windows' frame and waits for what
    // follows it.
    void empenho(const QString &digitos)
    {
        // The digits go to the frame's mask field through the shared escreve helper rather than
        // digita.
        escreve(janela, "mskprocesso", digitos);
        // QTRY_VERIFY polls until the window's Timer1 has stopped, so the steps after the empenho
        // act only once the timer is no longer running.
        QTRY_VERIFY(!c<QTimer>("Timer1")->isActive());
    }
    // Switches the tab directly by index, without a click on the tab bar.
    void mostraPagina(const QString &abas, int pagina) { c<QTabWidget>(abas)->setCurrentIndex(pagina); }

    // What a field reads, as the clerk sees it.
    static QString le(QWidget *campo)
    {
        // An empty CaixaData reads as an empty string, whatever date its editor still holds.
        if (auto *caixa = qobject_cast<CaixaData *>(campo))
            return caixa->vazia() ? QString() : caixa->editor()->text();
        if (auto *data = qobject_cast<QDateTimeEdit *>(campo))
            return data->text();
        // Combos read their current text, editable or not, so a drop-down chosen from its list and
        // one typed into compare the same way.
        if (auto *combo = qobject_cast<QComboBox *>(campo))
            return combo->currentText();
        if (auto *linha = qobject_cast<QLineEdit *>(campo))
            return linha->text();
        if (auto *texto = qobject_cast<QPlainTextEdit *>(campo))
            return texto->toPlainText();
        // Labels are read too, so display-only fields can be listed among the ones that must stay
        // unchanged.
        if (auto *rotulo = qobject_cast<QLabel *>(campo))
            return rotulo->text();
        // qFatal aborts the whole test run, so a row naming a field of an unhandled kind stops
        // everything rather than failing one row.
        qFatal("no reading for %s", qPrintable(campo->objectName()));
    }

    // The windows and what the clerk does in them up to the warning.

    // A new advance 00777/26 of the requisition 0008/26 (Miúdas, 30 days),
    // withdrawn 10/12/2026 (deadline 09/01/2027), O.P. 9001; the focus left
    // in O.P.
    void novoAdiantamento()
    {
        // Opens the window in include mode with the two numeric arguments the advance window
        // takes.
        abre<frmAdiantamento>(Gravacao::Inclui, 826, 0);
        // Seven digits go into the mask; the rows expect them to read 00777/26.
        digita("mskempenho", "0077726");
        // The click on dtpretirada's marca comes first; the date is then put into its editor
        // directly instead of being typed.
        QTest::mouseClick(c<CaixaData>("dtpretirada")->marca(), Qt::LeftButton);
        c<CaixaData>("dtpretirada")->editor()->setDate(QDate(2026, 12, 10));
        digita("mskOP", "9001");
    }
    // The requisition window's fields of a new requisition (counter at 0010).
    void novaRequisicao(const QString &responsavel)
    {
        // escolheItem goes through the real list and restores the activation after each choice, so
        // the later typing passes digita's active-window check.
        escolheItem("cmbOrgao", "Secretaria Municipal de Administração");
        escolheItem("cmbOrdenador", "Carlos Eduardo Martins");
        escolheItem("cmbResponsavel", responsavel);
        escolheItem("cmbTipo", "Miúdas");
        escolheItem("cmbficha", "118");
        // Typed as plain digits; once the clerk has moved on, the rows expect this field to read
        // 1.500,00.
        digita("mskvalor", "1500");
        digita("txtjustificativa", "Material de expediente.");
    }
    // A line typed into an expense entry, the supplier's type-ahead off.
    void linhaDespesa(const QString &data, const QString &valor, const QString &nomeValor,
                      const QString &nomeHistorico)
    {
        // Unticked before any typing, so the supplier's box takes the letters as typed.
        c<QCheckBox>("Check1")->setChecked(false);
        // Dates are typed as bare digits, such as "31102026", which read 31/10/2026. The date
        // cases pass only four digits ("3110") to leave half a date behind.
        digita("txtdatanota", data);
        digita("txtordem", "NF 77");
        digita(nomeValor, valor);
        digita(nomeHistorico, "POSTO NOVO");
    }
    // The second accounting window with the advance 00783/26 chosen in its
    // picker.
    void prestacaoDeContas()
    {
        abre<frmPrestContas>();
        // Command4 opens the frmProcura picker as a child of this window, which is why it is found
        // with findChild.
        clicaEm("Command4");
        auto *procura = janela->findChild<frmProcura *>();
        QVERIFY(procura);
        // selectKey returns false when no row carries the key 78326, and that fails the helper.
        QVERIFY(controle<ListView>(procura, "ListView1")->selectKey(78326));
        clica(procura, "Command1");
        // Waits until no frmProcura child is left, meaning the picker has closed and been
        // destroyed before the window is used again.
        QTRY_VERIFY(!janela->findChild<frmProcura *>());
        // The desktop gives the focus back to the window.
        janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(janela));
    }
    // The accounting page of the requisition 0004/26 (advance 00783/26,
    // withdrawn 31/10/2026), a new line begun.
    void paginaPrestacao()
    {
        // Opens the requisition window in alter mode with key 426.
        abre<frmCadastro>(Gravacao::Altera, 426);
        clicaEm("cmdPrestacao");
        clicaEm("Command1_3");
    }
    // A new trip of the advance 00951/26 to Campinas (520 km).
    void novaViagem()
    {
        abre<frmViagem>();
        // The empenho is typed, and its timer awaited, before Command1_3 begins the new trip.
        empenho("0095126");
        clicaEm("Command1_3");
        // The organ and destination boxes are filled with escreve, while the other fields are
        // typed key by key with digita.
        escreve(janela, "txtorgao1", "Secretaria Municipal de Saúde");
        // The trip dates are typed with their slashes, unlike the bare digits used in the expense
        // and transport windows.
        digita("txtdata_saida", "15/12/2026");
        digita("txtdata_chegada", "16/12/2026");
        escolheItem("cmbuf", "SP");
        escolheItem("cmbcidade", "Campinas");
        escreve(janela, "txtdestino", "Hospital das Clínicas");
        digita("txtveiculo", "Fiat Doblo");
        digita("txtmotivo", "Consulta especializada.");
        digita("txtacompanhantes", "Luiz Fernando Almeida - Enfermeiro");
    }
    // A new sheet of the advance 00978/26, readings 45795 to 46155.
    void novaFolha()
    {
        abre<frmTransporte>();
        empenho("0097826");
        clicaEm("Command1_3");
        // Eight bare digits, which the rows expect to read 10/12/2026.
        digita("txtdata", "10122026");
        digita("txtcidade", "Juiz de Fora");
        digita("txtveiculo", "Caminhao basculante");
        // Readings of 45795 out and 46155 back; the rows expect both to stay as typed after later
        // warnings.
        digita("txtsaida", "45795");
        digita("txtchegada", "46155");
        digita("txtmotivo", "Retifica do motor.");
    }
    // A register window with a new record begun.
    template<class W>
    void novoCadastro(const QString &incluir = QStringLiteral("Command1_3"))
    {
        // Opens the register window and then clicks its include button. frmTipos passes Command1_0
        // because its include button carries that name.
        abre<W>();
        clicaEm(incluir);
    }
    void escolhe(const QString &nome, const QString &item)
    {
        // Unlike escolheItem, this sets the index directly, so no list opens and the activated
        // signal is not emitted.
        auto *combo = c<QComboBox>(nome);
        // findText returns -1 for a missing item, and setCurrentIndex(-1) clears the combo, so the
        // check below catches a misspelt item.
        combo->setCurrentIndex(combo->findText(item));
        QVERIFY2(combo->currentIndex() >= 0, qPrintable(item));
    }
    // A new legal clause of the type Combustível.
    void novoInciso()
    {
        abre<frmLei>();
        clicaEm("Command1_3");
        auto *tipo = c<QComboBox>("Combo1");
        tipo->showPopup();  // the drop-down refills the types
        tipo->hidePopup();
        // Looked up only after the refill, because the index of "Combustível" is not known before
        // it.
        const int i = tipo->findText("Combustível");
        QVERIFY(i >= 0);
        tipo->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand. This way the
        // window reacts as if the clerk had picked the type from the list.
        emit tipo->activated(i);
    }
    template<class W>
    void novoPedido(const QString &requisitante)
    {
        // Shared by frmProdutos and frmServico, which use the same control names for these steps.
        abre<W>();
        clicaEm("Command1_3");
        digita("txtrequisitante", requisitante);
        digita("txtlocal", "Sala 2");
        // Command1_2 raises the warning once the requisitioner has been typed as three blanks.
        clicaEm("Command1_2");
    }

    // The case of a row: opens its window, fills it in and raises the
    // warning as the clerk does.
    std::function<void()> caso(const QString &nome)
    {
        // The table is rebuilt on every call. Each lambda captures this, so it acts on whatever
        // window its own abre call opens.
        const QHash<QString, std::function<void()>> casos = {
            // The advance window.
            {"adiantamento: fechar digitado",
             [this] {
                 novoAdiantamento();
                 // antes = 1 puts the click in the day section, and "09122026" makes the closing
                 // date 09/12/2026. That is earlier than the 10/12/2026 withdrawal, so Command1
                 // refuses it.
                 digitaData(c<CaixaData>("dtpfechar_em")->editor(), 1, "09122026");
                 clicaEm("Command1");
             }},
            {"adiantamento: fechar do calendario",
             [this] {
                 novoAdiantamento();
                 QDateEdit *fechar = c<CaixaData>("dtpfechar_em")->editor();
                 // The focus is placed first, as a calendar pick leaves it, before the date
                 // changes without any typing.
                 fechar->setFocus(Qt::MouseFocusReason);
                 fechar->setDate(QDate(2026, 12, 9));  // as the calendar leaves it
                 clicaEm("Command1");
             }},
            {"adiantamento: op",
             [this] {
                 novoAdiantamento();
                 // An empty O.P. in an otherwise complete advance, so the only warning is the one
                 // about the O.P.
                 digita("mskOP", "");
                 clicaEm("Command1");
             }},
            {"adiantamento: empenho",
             [this] {
                 novoAdiantamento();
                 digita("mskempenho", "");
                 clicaEm("Command1");
             }},
            {"adiantamento: devolucao",
             [this] {
                 // Alter mode on an existing advance; 78326 is the same key the accounting picker
                 // selects.
                 abre<frmAdiantamento>(Gravacao::Altera, 426, 78326);
                 mostraPagina("SSTab1", 1);
                 // The closing date is ticked on, so that only the refund remains to be refused.
                 QTest::mouseClick(c<CaixaData>("dtpfechamento")->marca(), Qt::LeftButton);
                 // 5000,00 is above the advance's 1.500,00 named in the expected warning.
                 digita("mskdev", "5000,00");
                 clicaEm("Command1");
             }},
            {"adiantamento: tipo sem prazo",
             [this] {
                 // This changes the seeded data for this row only in effect, because init builds a
                 // new seeded environment before every row.
                 TestEnv::exec("UPDATE Tipos SET PRAZO = NULL WHERE SEQUENCIA = 1");
                 abre<frmAdiantamento>(Gravacao::Inclui, 826, 0);
                 digita("mskempenho", "0077726");
                 // No button is clicked in this case: the warning the row expects follows from
                 // ticking the withdrawal date.
                 QTest::mouseClick(c<CaixaData>("dtpretirada")->marca(), Qt::LeftButton);
             }},
            // The requisition window and the stand-alone requisition.
            {"cadastro: obrigatorio",
             [this] {
                 // The counter is reset so that the new requisition gets its expected number. A
                 // false return fails the case before the window opens.
                 QVERIFY(Zera_Contador("2026", "0010", gCaminhoContador()));
                 abre<frmCadastro>(Gravacao::Inclui);
                 novaRequisicao("João Batista Rocha");
                 // Three spaces count as an empty justification, which is what raises the warning.
                 digita("txtjustificativa", "   ");
                 clicaEm("cmdAplicar");
             }},
            {"cadastro: valor",
             [this] {
                 QVERIFY(Zera_Contador("2026", "0010", gCaminhoContador()));
                 abre<frmCadastro>(Gravacao::Inclui);
                 novaRequisicao("João Batista Rocha");
                 // Zero is refused because the value must be greater than zero.
                 digita("mskvalor", "0");
                 clicaEm("cmdAplicar");
             }},
            {"avulsa: obrigatorio",
             [this] {
                 abre<frmReqAvulso>();
                 novaRequisicao("Ana Paula Ferreira Lima");
                 // The same blank-justification case as in frmCadastro, run in the stand-alone
                 // requisition window without a counter reset.
                 digita("txtjustificativa", "   ");
                 clicaEm("cmdAplicar");
             }},
            {"avulsa: valor",
             [this] {
                 abre<frmReqAvulso>();
                 novaRequisicao("Ana Paula Ferreira Lima");
                 // A negative value, refused by the same rule as zero.
                 digita("mskvalor", "-5");
                 clicaEm("cmdAplicar");
             }},
            {"avulsa: codigo",
             [this] {
                 abre<frmReqAvulso>();
                 // A code with no stand-alone requisition behind it; the warning comes from the
                 // print button, not from saving.
                 digita("mskprocesso", "999");
                 clicaEm("cmdImprimir");
             }},
            // The accounting page and the second accounting window.
            {"pagina: valor",
             [this] {
                 paginaPrestacao();
                 // A negative note value; the date and supplier are valid, so only the value is
                 // refused.
                 linhaDespesa("31102026", "-5,00", "mskValor_nota", "txtrazao_social");
                 clicaEm("Command1_2");
             }},
            {"pagina: data",
             [this] {
                 paginaPrestacao();
                 // Four digits leave the note date half filled, so only the date is refused.
                 linhaDespesa("3110", "12,50", "mskValor_nota", "txtrazao_social");
                 clicaEm("Command1_2");
             }},
            {"prestcontas: valor",
             [this] {
                 prestacaoDeContas();
                 // The steps of linhaDespesa are written out here because the clerk leaves for
                 // another program between the value and the supplier.
                 c<QCheckBox>("Check1")->setChecked(false);
                 digita("txtdatanota", "05112026");
                 digita("txtordem", "NF 77");
                 digita("mskvalor", "-5,00");
                 // Off to another program; back with a click into the
                 // supplier's box.
                 GerenciadorDeJanelas::saiParaOutroPrograma(janela);
                 // The focus is set while the window is inactive, standing for the click that
                 // brings it back.
                 c("Text2")->setFocus(Qt::MouseFocusReason);
                 GerenciadorDeJanelas::devolve(janela);
                 // keyClicks instead of digita, so the focus left by the return is used without
                 // being set again.
                 QTest::keyClicks(c("Text2"), "POSTO NOVO");
                 clicaEm("Command1_0");
             }},
            {"prestcontas: data",
             [this] {
                 prestacaoDeContas();
                 // This window names its value and supplier fields mskvalor and Text2.
                 linhaDespesa("0511", "12,50", "mskvalor", "Text2");
                 clicaEm("Command1_0");
             }},
            // The trip log and its cost editor.
            {"viagem: distancia zero",
             [this] {
                 novaViagem();
                 // A zero distance is refused as missing.
                 digita("txtdistancia", "0");
                 clicaEm("Command2");
             }},
            {"viagem: distancia longa",
             [this] {
                 novaViagem();
                 // 40000 is above the 32.767 km limit named in the warning.
                 digita("txtdistancia", "40000");
                 clicaEm("Command2");
             }},
            {"viagem: destino vazio",
             [this] {
                 novaViagem();
                 // Switching the state to MG before the city is emptied leaves the rows expecting
                 // cmbuf to read MG.
                 escolheItem("cmbuf", "MG");
                 apagaCombo("cmbcidade");
                 digita("txtdistancia", "90");
                 clicaEm("Command2");
             }},
            {"viagem: destino apagado",
             [this] {
                 abre<frmViagem>();
                 empenho("0095126");
                 // Selects the first trip of the advance and then alters it; the rows expect its
                 // seeded distance of 320 to survive.
                 clicaLinha(c<ListView>("lstViagem"), 0);
                 clicaEm("Command1_1");
                 apagaCombo("cmbcidade");
                 clicaEm("Command2");
             }},
            {"viagem: data",
             [this] {
                 novaViagem();
                 digita("txtdistancia", "520");
                 // 31 February does not exist, so the departure is refused even though it has the
                 // right shape.
                 digita("txtdata_saida", "31/02/2026");
                 clicaEm("Command2");
             }},
            {"viagem: hora",
             [this] {
                 novaViagem();
                 digita("txtdistancia", "520");
                 // 25:99 is not a time; the rows expect "0530" typed afterwards to read 05:30.
                 digita("txtsaida", "2599");
                 clicaEm("Command2");
             }},
            {"viagem: motivo",
             [this] {
                 novaViagem();
                 digita("txtdistancia", "520");
                 digita("txtmotivo", "   ");
                 clicaEm("Command2");
             }},
            {"viagem: empenho",
             [this] {
                 abre<frmViagem>();
                 // An empenho with no advance; the warning comes only when Command1_3 tries to
                 // begin a trip.
                 empenho("0099926");
                 clicaEm("Command1_3");
             }},
            {"despesas: valor",
             [this] {
                 // Opened directly in include mode with a ViagemDespesa value, without going
                 // through the trip window.
                 abre<frmDespesas>(Gravacao::Inclui, 0,
                                   ViagemDespesa{95126, 1, {QDate(2026, 12, 9), QDate(2026, 12, 14)}});
                 linhaDespesa("10122026", "-5,00", "mskvalor", "txtHistorico");
                 clicaEm("Command1");
             }},
            {"despesas: data",
             [this] {
                 abre<frmDespesas>(Gravacao::Inclui, 0,
                                   ViagemDespesa{95126, 1, {QDate(2026, 12, 9), QDate(2026, 12, 14)}});
                 // Four digits again, so only the note date is refused.
                 linhaDespesa("1012", "12,50", "mskvalor", "txtHistorico");
                 clicaEm("Command1");
             }},
            // The registers and the legal clauses.
            {"orgao: brancos",
             [this] {
                 novoCadastro<frmOrgao>();
                 // Three blanks in the only field this register needs.
                 digita("txtsecretaria", "   ");
                 clicaEm("Command2");
             }},
            {"executor: cpf invalido",
             [this] {
                 novoCadastro<frmExecutor>();
                 escolhe("cmbOrgao", "Secretaria Municipal de Finanças");
                 digita("txtnome", "Antonio Luz");
                 // Eleven digits that fail the CPF check, as opposed to the three digits of the
                 // next case, which fail on length.
                 digita("txtcpf", "11111111112");
                 clicaEm("Command2");
             }},
            {"executor: cpf incompleto",
             [this] {
                 novoCadastro<frmExecutor>();
                 escolhe("cmbOrgao", "Secretaria Municipal de Finanças");
                 digita("txtnome", "Antonio Luz");
                 digita("txtcpf", "123");
                 clicaEm("Command2");
             }},
            {"tomador: cpf invalido",
             [this] {
                 novoCadastro<frmTomador>();
                 digita("txtnome", "Beatriz Sa");
                 digita("txtcpf", "11111111112");
                 clicaEm("Command2");
             }},
            {"tomador: brancos",
             [this] {
                 novoCadastro<frmTomador>();
                 digita("txtnome", "   ");
                 // A valid CPF, so the name of blanks is the only fault left.
                 digita("txtcpf", "70638415217");
                 clicaEm("Command2");
             }},
            {"tipos: brancos",
             [this] {
                 novoCadastro<frmTipos>("Command1_0");
                 escolhe("cmbOrgao", "Secretaria Municipal de Educação");
                 // txttipo is filled with escolhe, so it is a combo despite its name.
                 escolhe("txttipo", "Alimentação");
                 escolhe("cmbElemento", "339033 - Passagens e Locomoções");
                 digita("txtInciso", "   ");
                 digita("txtMateriais", "Lanches");
                 escolhe("cmbPrazo", "60 dias");
                 clicaEm("Command3");
             }},
            {"tipodespesa: brancos",
             [this] {
                 novoCadastro<frmTipoDespesa>();
                 digita("txtFinalidade", "   ");
                 clicaEm("Command2");
             }},
            {"dotacao: numero",
             [this] {
                 novoCadastro<frmDotacao>();
                 escolhe("cmbSetor", "Secretaria Municipal de Saúde");
                 escolhe("cmbTipo", "Viagens");
                 // The allocation number is left empty while sector and type are chosen.
                 digita("txtdotacao", "");
                 clicaEm("Command2");
             }},
            {"dotacao: ano",
             [this] {
                 novoCadastro<frmDotacao>();
                 escolhe("cmbSetor", "Secretaria Municipal de Saúde");
                 escolhe("cmbTipo", "Viagens");
                 digita("txtdotacao", "12");
                 // A two-digit year, refused because four digits are needed.
                 digita("txtano", "20");
                 clicaEm("Command2");
             }},
            {"dotacao: tipo",
             [this] {
                 // No type is chosen, so cmbTipo is the field the warning must send the clerk to.
                 novoCadastro<frmDotacao>();
                 escolhe("cmbSetor", "Secretaria Municipal de Saúde");
                 digita("txtdotacao", "12");
                 clicaEm("Command2");
             }},
            {"lei: prazo",
             [this] {
                 novoInciso();
                 // The text is filled and no deadline is given in Combo4, which is where the row
                 // expects the focus.
                 digita("Text2", "Inciso IV");
                 clicaEm("Command3");
             }},
            {"lei: brancos",
             [this] {
                 novoInciso();
                 digita("Text2", "   ");
                 clicaEm("Command3");
             }},
            // Passwords, search, listing, goods and services, transport
            // sheets, accounting print, login.
            {"user: senha",
             [this] {
                 abre<frmUser>();
                 // click() fires the option directly, with no mouse event.
                 c<QAbstractButton>("Option2")->click();
                 digita("Text2", "nova");
                 // The first click takes the first password; the second compares it with the
                 // different one typed in Text4.
                 clicaEm("Command1");  // "Aplicar"
                 digita("Text4", "outra");
                 clicaEm("Command1");  // "OK"
             }},
            {"localizar: processo",
             [this] {
                 abre<frmLocalizar>();
                 c<QComboBox>("Combo1")->setCurrentIndex(1);  // PROCESSO
                 // Letters where the chosen search needs digits.
                 digita("Text1", "doze");
                 clicaEm("Command1");
             }},
            {"lista: data inicial",
             [this] {
                 abre<frmPrintList>();
                 // 20/12/2026 is after the final date, which the row expects to read 12/12/2026.
                 digitaData(c<QDateEdit>("dtpinicial"), 1, "20122026");
                 clicaEm("cmdAvancar");
             }},
            {"produtos: requisitante", [this] { novoPedido<frmProdutos>("   "); }},
            {"servico: requisitante", [this] { novoPedido<frmServico>("   "); }},
            {"transporte: km",
             [this] {
                 novaFolha();
                 // Letters in a reading; the message asks for digits only.
                 digita("txtsaida", "12a");
                 clicaEm("Command1_4");
             }},
            {"transporte: data",
             [this] {
                 novaFolha();
                 digita("txtdata", "3102");
                 clicaEm("Command1_4");
             }},
            {"transporte: motivo",
             [this] {
                 novaFolha();
                 digita("txtmotivo", "   ");
                 clicaEm("Command1_4");
             }},
            {"tab3: momento",
             [this] {
                 abre<frmTab3>();
                 // The first cmdAvancar moves to the page holding txtmomento; the second tries to
                 // leave it with 31/02/2026.
                 clicaEm("cmdAvancar");
                 digita("txtmomento", "31022026");
                 clicaEm("cmdAvancar");
             }},
            {"tab3: empenho",
             [this] {
                 abre<frmTab3>();
                 clicaEm("cmdAvancar");
                 // Both pages are passed unchanged, so cmdConcluir finds no empenho.
                 clicaEm("cmdAvancar");
                 clicaEm("cmdConcluir");
             }},
            {"login: senha",
             [this] {
                 // A password is stored for user 1 before the login opens; the wrong one is then
                 // typed.
                 QVERIFY(PasswordFile::store(1, "um"));
                 abre<frmLogin>();
                 digita("txtPassword", "errada");
                 clicaEm("cmdOk");
             }},
        };
        // An unknown name aborts the whole run through qFatal, so a mistyped case in the data
        // table cannot pass unnoticed.
        if (!casos.contains(nome))
            qFatal("no case %s", qPrintable(nome));
        return casos.value(nome);
    }

private slots:
    void init()
    {
        // A new seeded environment for every row, because Qt Test runs init and cleanup around
        // each data row.
        env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true});
        // Every modal dialog is answered with 0 at once, so the run never blocks on a box. What
        // was shown can still be read through dialogs.messages().
        env->dialogs.onModal = [](QDialog *) { return 0; };
        wm = std::make_unique<GerenciadorDeJanelas>(*env);
    }
    void cleanup()
    {
        // Deleting through data() is a no-op when the window is already gone; the other windows
        // are removed next, before the window manager and the environment.
        delete janela.data();
        TestEnv::deleteWindows();
        wm.reset();
        env.reset();
    }

    // The warning raised as the clerk raises it, the box closed, the window
    // active again: the focus is on the field the warning names, nothing
    // dropped down, and what is typed straight away is what the field then
    // reads, in its format, the other fields named as they were.
    void whatIsTypedAfterTheWarningReplacesWhatWasRefused_data()
    {
        // Each row names a case, the warning it must raise, the field the focus must land on, the
        // keys typed afterwards and what that field must then read.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("lido");
        QTest::addColumn<QStringList>("mantidos");  // "field=text" of the other fields
        QTest::addColumn<bool>("outroPrograma");    // the clerk leaves and comes back before typing

        // The two texts differ only in the space before "!!"; the register rows use the spaced
        // one.
        const QString obrigatorios = "Todos os campos obrigatórios devem ser preenchidos!!";
        const QString obrigatoriosRegistro = "Todos os campos obrigatórios devem ser preenchidos !!";
        const QString valorDespesa = "Informe um valor maior que zero e até 9.999.999,99 !!";
        const QString cpf = "CPF inválido: confira os seus dígitos !!";
        const QString kmLetras = "Campo não aceita letras, só números!!! Por favor descreva na observação\n"
                                 "caso não tenha dados em números a lançar neste campo.";
        // The last two parameters default to no kept fields and no trip away, and most rows rely
        // on that.
        const auto linha = [](const char *tag, const char *caso, const QString &aviso, const char *campo,
                              const char *digitado, const QString &lido, const QStringList &mantidos = {},
                              bool outroPrograma = false) {
            // The values are streamed in the same order as the columns were added, which QFETCH
            // relies on.
            QTest::newRow(tag) << QString(caso) << aviso << QString(campo) << QString(digitado) << lido << mantidos
                               << outroPrograma;
        };
        // clang-format off
        linha("frmAdiantamento: Fechar em typed before the withdrawal", "adiantamento: fechar digitado",
              "A data de encerramento não pode ser menor que a da retirada !!", "dtpfechar_em", "20122026",
              "20/12/2026", {"dtpretirada=10/12/2026", "mskempenho=00777/26", "mskOP=9001"});
        // The same expectations as the typed row: a closing date picked from the calendar must
        // leave the window in the same state as one typed key by key.
        linha("frmAdiantamento: Fechar em picked before the withdrawal", "adiantamento: fechar do calendario",
              "A data de encerramento não pode ser menor que a da retirada !!", "dtpfechar_em", "20122026",
              "20/12/2026", {"dtpretirada=10/12/2026", "mskempenho=00777/26", "mskOP=9001"});
        linha("frmAdiantamento: O.P. missing", "adiantamento: op", "Informe o número da OP !!", "mskOP", "77", "77",
              {"mskempenho=00777/26", "dtpfechar_em=09/01/2027"});
        // The same O.P. case, but the clerk leaves and comes back after the box before typing; the
        // focus must still be on mskOP.
        linha("frmAdiantamento: O.P. missing, away and back before typing", "adiantamento: op",
              "Informe o número da OP !!", "mskOP", "77", "77", {"mskempenho=00777/26"}, true);
        linha("frmAdiantamento: empenho missing", "adiantamento: empenho", "Informe o número do Empenho !!",
              "mskempenho", "0077726", "00777/26", {"mskOP=9001"});
        linha("frmAdiantamento: refund above the advance", "adiantamento: devolucao",
              "O valor devolvido não pode passar do valor do adiantamento, 1.500,00 !!", "mskdev", "10", "10",
              {"dtpfechamento=12/12/2026"});
        // A single space is typed. With the focus on the field's tick box, it ticks it, and the
        // field reads 12/12/2026, the date of the clock.
        linha("frmAdiantamento: a type without a term, the deadline's tick box", "adiantamento: tipo sem prazo",
              "O prazo da finalidade \"Miúdas\" não começa pelo número de dias (\"\"): informe a data "
              "de encerramento.", "dtpfechar_em", " ", "12/12/2026", {"dtpretirada=12/12/2026"});
        linha("frmCadastro: justification of blanks", "cadastro: obrigatorio", obrigatorios, "txtjustificativa",
              "Material", "Material", {"mskvalor=1.500,00", "cmbResponsavel=João Batista Rocha"});
        // Straight after typing, the field reads the bare "1500"; only the rows where the clerk
        // has moved on expect 1.500,00.
        linha("frmCadastro: value refused", "cadastro: valor",
              "Informe o valor requisitado, maior que zero e até 9.999.999,99, como 1.500,00 !!", "mskvalor",
              "1500", "1500", {"txtjustificativa=Material de expediente."});
        linha("frmReqAvulso: justification of blanks", "avulsa: obrigatorio", obrigatorios, "txtjustificativa",
              "Material", "Material", {"mskvalor=1.500,00"});
        linha("frmReqAvulso: value refused", "avulsa: valor",
              "Informe o valor requisitado, maior que zero e até 9.999.999,99, como 1.500,00 !!", "mskvalor",
              "275,50", "275,50", {"txtjustificativa=Material de expediente."});
        // No kept fields are listed, since the window has nothing else filled in.
        linha("frmReqAvulso: a code not found", "avulsa: codigo",
              "A requisição avulsa de código 999 não foi encontrada.", "mskprocesso", "2", "2");
        linha("PaginaPrestacao: -5,00 refused", "pagina: valor", valorDespesa, "mskValor_nota", "5,00", "5,00",
              {"txtdatanota=31/10/2026", "txtrazao_social=POSTO NOVO"});
        linha("PaginaPrestacao: half a date", "pagina: data", "Data inválida!!", "txtdatanota", "31102026",
              "31/10/2026", {"mskValor_nota=12,50"});
        linha("frmPrestContas: -5,00 refused after a visit to another program", "prestcontas: valor", valorDespesa,
              "mskvalor", "5,00", "5,00", {"txtdatanota=05/11/2026", "Text2=POSTO NOVO"});
        linha("frmPrestContas: half a date", "prestcontas: data", "Data inválida!!", "txtdatanota", "05112026",
              "05/11/2026", {"mskvalor=12,50"});
        linha("frmViagem: distance 0", "viagem: distancia zero", "O campo distância deve ser preenchidos!!",
              "txtdistancia", "95", "95", {"cmbcidade=Campinas"});
        linha("frmViagem: distance 40000", "viagem: distancia longa", "A distância deve ser de até 32.767 km!!",
              "txtdistancia", "150", "150", {"cmbcidade=Campinas"});
        linha("frmViagem: new trip, Destino empty, distance 90", "viagem: destino vazio", obrigatorios,
              "cmbcidade", "Mariana", "Mariana", {"txtdistancia=90", "cmbuf=MG"});
        // 320 and MG are the seeded trip's values, which the cleared city must not disturb.
        linha("frmViagem: altered trip, Destino cleared", "viagem: destino apagado", obrigatorios, "cmbcidade",
              "Mariana", "Mariana", {"txtdistancia=320", "cmbuf=MG"});
        linha("frmViagem: departure not a date", "viagem: data", "Data inválida!!", "txtdata_saida", "15122026",
              "15/12/2026", {"txtdata_chegada=16/12/2026"});
        // "0530" is typed into the time mask and reads 05:30.
        linha("frmViagem: departure time not a time", "viagem: hora", "Horário inválido!!", "txtsaida", "0530",
              "05:30", {"txtdistancia=520"});
        linha("frmViagem: a reason of blanks", "viagem: motivo", obrigatorios, "txtmotivo", "Consulta", "Consulta",
              {"txtdistancia=520", "cmbcidade=Campinas"});
        // Retyping an existing empenho into the same mask reads 00951/26.
        linha("frmViagem: empenho without an advance", "viagem: empenho",
              "O empenho 00999/26 não está cadastrado.", "mskprocesso", "0095126", "00951/26");
        linha("frmDespesas: -5,00 refused", "despesas: valor", valorDespesa, "mskvalor", "5,00", "5,00",
              {"txtdatanota=10/12/2026", "txtHistorico=POSTO NOVO"});
        linha("frmDespesas: half a date", "despesas: data", "Data inválida!!", "txtdatanota", "10122026",
              "10/12/2026", {"mskvalor=12,50"});
        linha("frmOrgao: a name of blanks", "orgao: brancos", obrigatorios, "txtsecretaria", "X", "X");
        // Both CPF rows type a valid number, which the mask shows as 706.384.152-17.
        linha("frmExecutor: a full invalid CPF", "executor: cpf invalido", cpf, "txtcpf", "70638415217",
              "706.384.152-17", {"txtnome=Antonio Luz"});
        linha("frmExecutor: half a CPF", "executor: cpf incompleto", "O CPF deve ter os seus 11 dígitos !!",
              "txtcpf", "70638415217", "706.384.152-17", {"txtnome=Antonio Luz"});
        linha("frmTomador: a full invalid CPF", "tomador: cpf invalido", cpf, "txtcpf", "70638415217",
              "706.384.152-17", {"txtnome=Beatriz Sa"});
        linha("frmTomador: a name of three blanks", "tomador: brancos", obrigatoriosRegistro, "txtnome", "X", "X",
              {"txtcpf=706.384.152-17"});
        linha("frmTipos: a law of blanks", "tipos: brancos", obrigatoriosRegistro, "txtInciso", "X", "X",
              {"txtMateriais=Lanches", "cmbPrazo=60 dias"});
        linha("frmTipoDespesa: a purpose of blanks", "tipodespesa: brancos", obrigatorios, "txtFinalidade", "X",
              "X");
        linha("frmDotacao: no number", "dotacao: numero", "Informe o número da dotação !!", "txtdotacao", "12",
              "12", {"cmbTipo=Viagens", "txtano=2026"});
        linha("frmDotacao: half a year", "dotacao: ano", "Informe o ano com quatro dígitos !!", "txtano", "2027",
              "2027", {"txtdotacao=12"});
        linha("frmDotacao: no type chosen", "dotacao: tipo", obrigatorios, "cmbTipo", "Viagens", "Viagens",
              {"txtdotacao=12"});
        // Combo4 is the deadline field; Text3 keeps its 007 and Text2 keeps what the case typed.
        linha("frmLei: no deadline", "lei: prazo", "Informe o prazo em dias !!", "Combo4", "15", "15",
              {"Text3=007", "Text2=Inciso IV"});
        linha("frmLei: a text of blanks", "lei: brancos", "Informe o tipo de inciso !!", "Text2", "X", "X",
              {"Text3=007"});
        // The focus must return to the first password box, Text2.
        linha("frmUser: passwords that differ", "user: senha", "Senha não confere!!!", "Text2", "nova", "nova");
        linha("frmLocalizar: a process number in words", "localizar: processo",
              "Informe o número do processo só com algarismos, como 0012/26.", "Text1", "0012/26", "0012/26");
        linha("frmPrintList: the initial date after the final", "lista: data inicial",
              "A data inicial não pode ser posterior à data final.", "dtpinicial", "01122026", "01/12/2026",
              {"dtpfinal=12/12/2026"});
        linha("frmProdutos: a requisitioner of blanks", "produtos: requisitante", "Informe o nome do requisitante !!",
              "txtrequisitante", "Fulano", "Fulano", {"txtlocal=Sala 2"});
        linha("frmServico: a requisitioner of blanks", "servico: requisitante", "Informe o nome do requisitante !!",
              "txtrequisitante", "Fulano", "Fulano", {"txtlocal=Sala 2"});
        linha("frmTransporte: a reading with letters", "transporte: km", kmLetras, "txtsaida", "45795", "45795",
              {"txtchegada=46155", "txtdata=10/12/2026"});
        linha("frmTransporte: half a date", "transporte: data", "Data inválida!!", "txtdata", "10122026",
              "10/12/2026", {"txtsaida=45795"});
        linha("frmTransporte: a reason of blanks", "transporte: motivo",
              "Motivo do Deslocamento - Campo obrigatório!!! Por favor descreva na observação\n"
              "caso não tenha dados em números a lançar neste campo.", "txtmotivo", "Retifica", "Retifica",
              {"txtsaida=45795", "txtchegada=46155"});
        // A valid date in bare digits, which reads 13/12/2026 after the box.
        linha("frmTab3: the moment not a date", "tab3: momento", "Informe a data do momento como dd/mm/aaaa !!",
              "txtmomento", "13122026", "13/12/2026");
        linha("frmTab3: no empenho at the end", "tab3: empenho",
              "Informe o número do empenho ou escolha o adiantamento !!", "mskempenho", "0009826", "00098/26");
        // The password box must take the new password typed after the box.
        linha("frmLogin: a wrong password", "login: senha", "Invalid Password, try again!", "txtPassword", "outra",
              "outra");
        // clang-format on
    }
    void whatIsTypedAfterTheWarningReplacesWhatWasRefused()
    {
        QFETCH(QString, caso);
        QFETCH(QString, aviso);
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, lido);
        QFETCH(QStringList, mantidos);
        QFETCH(bool, outroPrograma);

        // A failed check inside the case returns only from the lambda or helper, so the failure is
        // checked here before anything else runs.
        this->caso(caso)();
        if (QTest::currentTestFailed())
            return;
        // Fails with a message instead of calling lastMessage on an empty record.
        QVERIFY2(!env->dialogs.messages().isEmpty(), "no box was shown");
        const ScriptedDialogs::Shown m = env->dialogs.lastMessage();
        QCOMPARE(m.text, aviso);
        QVERIFY(m.owner);
        // The window that owns the box; its activation is what the box must have taken.
        QWidget *dona = m.owner->window();
        // Still active here would mean the box never took the activation, and the return below
        // would prove nothing.
        QVERIFY2(!dona->isActiveWindow(), "the box did not take the activation");
        // Gives the activation back, as a window manager does once the box has closed.
        GerenciadorDeJanelas::devolve(dona);
        if (outroPrograma) {
            // The second trip away and back, for the rows that ask for it, before any typing.
            GerenciadorDeJanelas::saiParaOutroPrograma(dona);
            GerenciadorDeJanelas::devolve(dona);
        }

        // wm's count of lists under the box must be zero; a list there would take the clerk's
        // Enter and pick an item.
        QCOMPARE(wm->listasSobACaixa(), 0);
        QVERIFY(!QApplication::activePopupWidget());
        QWidget *alvo = controle(dona, campo);
        QWidget *foco = QApplication::focusWidget();
        QVERIFY(foco);
        // The focus may sit on a child of the field, such as the editor inside a date box or
        // combo; the focus widget's name is logged when neither holds.
        QVERIFY2(foco == alvo || alvo->isAncestorOf(foco), qPrintable(foco->objectName()));
        // Typed straight into the focus with keyClicks, without digita's selection, so the field
        // itself must make the new keys replace the refused text.
        QTest::keyClicks(foco, digitado);
        // Compared through le, in the field's own format, so "0530" must read 05:30 and
        // "70638415217" must read 706.384.152-17.
        QCOMPARE(le(alvo), lido);
        // Typing must not have opened a popup either.
        QVERIFY(!QApplication::activePopupWidget());
        for (const QString &mantido : mantidos) {
            // Split at the first '=', so the expected text keeps any later '=' signs.
            const qsizetype igual = mantido.indexOf(u'=');
            QCOMPARE(le(controle(dona, mantido.left(igual))), mantido.mid(igual + 1));
        }
        // Exactly one box: the retyping must not have raised another warning.
        QCOMPARE(env->dialogs.messages().size(), 1);
    }
};

// QTEST_MAIN creates the QApplication the windows need and runs every private slot as a test.
QTEST_MAIN(TstRedigitacao)
#include "tst_redigitacao.moc"
