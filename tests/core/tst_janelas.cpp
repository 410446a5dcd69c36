/*
 * Tests the window helpers from Janelas.h against small Qt widgets built in the test itself. The
 * helpers cover closing a named top-level window, swapping two tabs, finding an empty required
 * field, clearing every control, which button Enter presses, and the multi-line, password and font
 * makers. Each slot gets a fresh TestEnv from init, built without a database, and cleanup drops
 * it, so no widget or state carries over between rows. Ficha creates its controls in member order
 * through add, which also fixes their default tab order. Janela reports its close through a
 * pointer to a flag the test owns.
 */
#include "core/platform/base/Clock.h"
#include "core/platform/lists/ListView.h"
#include "core/widgets/Janelas.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A small entry window: required name, CPF (masked), body (drop-down) and
// notes; a box tagged "2" and one untagged, which are never tested.
class Ficha : public QWidget
{
public:
    // Member initializers run in declaration order, before the constructor body, so this order is
    // the creation order and therefore the default tab order that Verifica_Campos walks. With
    // nome, cpf, orgao and obs in this order, the "all empty" row expects txtobs, so moving a line
    // changes the expected result.
    QLineEdit *nome = add<QLineEdit>("txtnome", "1");
    QLineEdit *livre = add<QLineEdit>("txtlivre", "2");
    QLineEdit *semTag = add<QLineEdit>("txtsemtag", "");
    QLineEdit *cpf = add<QLineEdit>("txtcpf", "1");
    QComboBox *orgao = add<QComboBox>("cmbOrgao", "1");
    QPlainTextEdit *obs = add<QPlainTextEdit>("txtobs", "1");
    QComboBox *prazo = add<QComboBox>("cmbPrazo", "");
    QCheckBox *ativo = add<QCheckBox>("chkAtivo", "");
    QRadioButton *op1 = add<QRadioButton>("opt1", "");
    QRadioButton *op2 = add<QRadioButton>("opt2", "");
    QDateEdit *data = add<QDateEdit>("dtpdata", "");
    ListView *lista = add<ListView>("ListView1", "");
    // A plain member rather than a child widget; grouping op1 and op2 makes them exclusive, which
    // limpaControles checks is still the case after clearing.
    QButtonGroup grupo;

    Ficha()
    {
        setObjectName("Ficha");
        // With an input mask, text() keeps the separators even when nothing is typed, so an
        // untouched CPF is not an empty string. The tests therefore use Campo_Vazio and the "blank
        // CPF" row instead of comparing the text with "".
        cpf->setInputMask("999.999.999-99;_");
        orgao->addItems({"Saúde", "Educação"});
        // Adding items to an empty non-editable combo selects item 0, so this puts the box back to
        // having nothing chosen.
        orgao->setCurrentIndex(-1);
        // Editable so its current text can be cleared while its two items stay; limpaControles
        // checks both.
        prazo->setEditable(true);
        prazo->addItems({"05 dias", "30 dias"});
        grupo.addButton(op1);
        grupo.addButton(op2);
        lista->setColumns(QStringList{"A"});
    }

private:
    // Called from the member initializers, before the constructor body runs, so the layout is
    // created lazily on the first call rather than in the constructor. An empty tag sets no
    // property at all, which is how the untagged controls are made.
    template<class W>
    W *add(const char *name, const char *tag)
    {
        if (!layout())
            new QVBoxLayout(this);
        auto *w = new W(this);
        w->setObjectName(name);
        if (*tag)
            w->setProperty(TagProperty, QString::fromLatin1(tag));
        layout()->addWidget(w);
        return w;
    }
};

class Janela : public QWidget
{
public:
    // Points at a flag owned by the test; left null, the close is simply not recorded.
    bool *closed = nullptr;
    void closeEvent(QCloseEvent *e) override
    {
        if (closed)
            *closed = true;
        // Accepting lets the close go ahead, so Fecha_Form sees the window actually closed.
        e->accept();
    }
};

}  // namespace

class TstJanelas : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    // The window helpers need no database, so this environment opens none.
    void init() { env = std::make_unique<TestEnv>(TestEnv::Options{.openDatabase = false}); }
    void cleanup() { env.reset(); }

    void fechaForm()
    {
        // Nothing named frmOrgao exists yet, so there is nothing to close.
        QVERIFY(!Fecha_Form("frmOrgao"));
        bool closed = false;
        // QPointer turns null when the widget is deleted, which lets the test see the window go
        // without touching a dangling pointer.
        QPointer<Janela> w = new Janela;
        w->closed = &closed;
        w->setObjectName("frmOrgao");
        w->show();
        QVERIFY(!Fecha_Form("frmorgao"));  // the name's case counts
        QVERIFY(Fecha_Form("frmOrgao"));
        QVERIFY(closed);
        // Once closed, the name no longer matches an open window, so a second call finds nothing.
        QVERIFY(!Fecha_Form("frmOrgao"));
        // Janela has no WA_DeleteOnClose, yet the test expects it gone; QTRY_VERIFY waits because
        // the deletion can come later through the event loop.
        QTRY_VERIFY(w.isNull());

        // A window that deletes itself on close goes the same way.
        QPointer<Janela> z = new Janela;
        // Here Qt itself deletes the window on close, and the test expects Fecha_Form to report it
        // the same way and to find nothing afterwards.
        z->setAttribute(Qt::WA_DeleteOnClose);
        z->setObjectName("frmTipos");
        z->show();
        QVERIFY(Fecha_Form("frmTipos"));
        QVERIFY(!Fecha_Form("frmTipos"));
        QTRY_VERIFY(z.isNull());
    }

    void alternaTab()
    {
        QTabWidget tab;
        tab.addTab(new QWidget, "Consulta");
        tab.addTab(new QWidget, "Cadastro");
        // Starts on tab 0 with tab 1 disabled; each call is expected to make the other tab current
        // and enabled and to disable the one left.
        tab.setTabEnabled(1, false);
        Alterna_Tab(&tab);
        QCOMPARE(tab.currentIndex(), 1);
        QVERIFY(tab.isTabEnabled(1));
        QVERIFY(!tab.isTabEnabled(0));
        Alterna_Tab(&tab);
        QCOMPARE(tab.currentIndex(), 0);
        QVERIFY(tab.isTabEnabled(0));
        QVERIFY(!tab.isTabEnabled(1));
    }

    void verificaCampos_data()
    {
        // clang-format off
        QTest::addColumn<QString>("nome");
        // Each row sets the four required fields; orgao is a combo index where -1 means no choice.
        // empty and focus give the expected result of the check by object name.
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<int>("orgao");
        QTest::addColumn<QString>("obs");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("focus");
        QTest::newRow("all empty: the last in tab order") << "" << "" << -1 << "" << true << "txtobs";
        QTest::newRow("only the name empty") << "" << "12345678901" << 0 << "x" << true << "txtnome";
        QTest::newRow("blank CPF counts as empty") << "Ana" << "" << 0 << "x" << true << "txtcpf";
        QTest::newRow("no body chosen") << "Ana" << "12345678901" << -1 << "x" << true << "cmbOrgao";
        // Both the name and the notes are blank here, and the expected field is txtobs, the later
        // one in tab order. The check therefore reports the last empty field it meets, not the
        // first.
        QTest::newRow("blanks count as empty") << "   " << "12345678901" << 1 << " \n " << true << "txtobs";
        QTest::newRow("a name of blanks") << " " << "12345678901" << 1 << "x" << true << "txtnome";
        // "123" in the masked field is only partly typed but still counts as filled, so no field
        // is reported.
        QTest::newRow("everything filled, partly typed CPF") << "Ana" << "123" << 1 << "x" << false << "";
        // clang-format on
    }
    void verificaCampos()
    {
        QFETCH(QString, nome);
        QFETCH(QString, cpf);
        QFETCH(int, orgao);
        QFETCH(QString, obs);
        QFETCH(bool, empty);
        QFETCH(QString, focus);
        Ficha f;
        f.show();
        // The window must be exposed before focus can be compared, since an unshown window holds
        // no focus widget.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.nome->setText(nome);
        f.cpf->setText(cpf);
        f.orgao->setCurrentIndex(orgao);
        f.obs->setPlainText(obs);
        // These boxes are cleared on purpose: if they were checked, they would be reported instead
        // of the expected field.
        f.livre->clear();   // tag "2": never tested
        f.semTag->clear();  // no tag: never tested
        QWidget *antes = QApplication::focusWidget();
        QWidget *vazio = Verifica_Campos(&f);
        QCOMPARE(vazio != nullptr, empty);
        if (empty)
            QCOMPARE(vazio->objectName(), focus);
        // The focus moves with the box that warns, not before it.
        QCOMPARE(QApplication::focusWidget(), antes);
    }

    void verificaCamposFollowsTabOrder()
    {
        Ficha f;
        // Moves nome after obs in the focus chain. With both empty and the other two filled, the
        // last empty field in the new order is nome, not txtobs.
        QWidget::setTabOrder(f.obs, f.nome);  // the name now comes after the notes
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.cpf->setText("12345678901");
        f.orgao->setCurrentIndex(0);
        QCOMPARE(Verifica_Campos(&f), f.nome);
    }

    void limpaControles()
    {
        Ficha f;
        f.nome->setText("Ana");
        f.cpf->setText("12345678901");
        f.orgao->setCurrentIndex(1);
        // Item 1 of the editable combo, so clearing must empty its text without removing the
        // items.
        f.prazo->setCurrentIndex(1);
        f.obs->setPlainText("nota");
        f.ativo->setChecked(true);
        f.op2->setChecked(true);
        // A fixed past date, so the reset to Clock::today() is visible.
        f.data->setDate(QDate(2020, 1, 1));
        // The list keeps its row after clearing (count stays 1), so Limpa_Controles is expected to
        // leave ListView rows alone.
        f.lista->addRow({"linha"}, 1);
        Limpa_Controles(&f);
        QCOMPARE(f.nome->text(), QString());
        QVERIFY(Campo_Vazio(f.cpf));
        QCOMPARE(f.orgao->currentIndex(), -1);
        QCOMPARE(f.orgao->currentText(), QString());
        QCOMPARE(f.prazo->currentText(), QString());
        QCOMPARE(f.prazo->count(), 2);
        QCOMPARE(f.obs->toPlainText(), QString());
        QVERIFY(!f.ativo->isChecked());
        QVERIFY(!f.op1->isChecked());
        QVERIFY(!f.op2->isChecked());
        // Qt will not uncheck the checked button of an exclusive group, so clearing op2 needs
        // exclusivity lifted; this checks that it is restored afterwards.
        QVERIFY(f.grupo.exclusive());
        QCOMPARE(f.data->date(), Clock::today());
        QCOMPARE(f.lista->count(), 1);
        // The required check now finds the cleared fields empty.
        QVERIFY(Verifica_Campos(&f));
    }

    // Which button Enter presses, by the maker of each button and the
    // control that has the focus, in a dialog and in a plain window: a
    // dialog made with the wrong maker presses "Gravar" where the clerk
    // stood on "Cancelar", or nothing at all.
    void enterPressesTheButtonOfItsMaker_data()
    {
        // dialogo chooses a QDialog or a plain QWidget, foco names the control given focus, and
        // pressionado names the single button expected to click, or is empty when none should.
        QTest::addColumn<bool>("dialogo");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<QString>("pressionado");
        QTest::newRow("dialog, line box: the default") << true << "Text1"
                                                       << "cmdOk";
        QTest::newRow("dialog, on the default") << true << "cmdOk"
                                                << "cmdOk";
        QTest::newRow("dialog, on a dialog's button: that one") << true << "cmdCancelar"
                                                                << "cmdCancelar";
        // In a dialog, Enter on the plain and folder buttons goes to the default button, while on
        // the dialog button it presses that button.
        QTest::newRow("dialog, on a plain button: the default") << true << "cmdUp"
                                                                << "cmdOk";
        QTest::newRow("dialog, on a folder button: the default") << true << "cmdPasta"
                                                                 << "cmdOk";
        QTest::newRow("window, on the default") << false << "cmdOk"
                                                << "cmdOk";
        // A plain QWidget has no default-button handling, so Enter in the line box presses
        // nothing.
        QTest::newRow("window, line box: none") << false << "Text1"
                                                << "";
        QTest::newRow("window, on a plain button: none") << false << "cmdUp"
                                                         << "";
    }

    void enterPressesTheButtonOfItsMaker()
    {
        QFETCH(bool, dialogo);
        QFETCH(QString, foco);
        QFETCH(QString, pressionado);
        // The unique_ptr owns the top-level window; the layout and the buttons are its children
        // and go with it.
        std::unique_ptr<QWidget> janela(dialogo ? new QDialog : new QWidget);
        auto *v = new QVBoxLayout(janela.get());
        QStringList clicados;
        v->addWidget(Cria_Linha(janela.get(), "Text1"));
        for (QPushButton *b : {Cria_Botao(janela.get(), "cmdUp", ">>"), Botao_Padrao(janela.get(), "cmdOk", "OK"),
                               Botao_Dialogo(janela.get(), "cmdCancelar", "Cancelar"),
                               Botao_Pasta(janela.get(), "cmdPasta")}) {
            v->addWidget(b);
            // Each click appends the button's name, so two presses, or a press of the wrong
            // button, make the list differ.
            connect(b, &QPushButton::clicked, b, [b, &clicados] { clicados << b->objectName(); });
        }
        janela->show();
        // Key events go to the active window, so the test makes it active and waits before moving
        // focus.
        QApplication::setActiveWindow(janela.get());
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        auto *alvo = janela->findChild<QWidget *>(foco);
        alvo->setFocus();
        // Focus can change asynchronously, so this waits until the target really holds it before
        // sending Enter.
        QTRY_COMPARE(QApplication::focusWidget(), alvo);
        QTest::keyClick(alvo, Qt::Key_Return);
        QCOMPARE(clicados, pressionado.isEmpty() ? QStringList() : QStringList{pressionado});
    }

    // A box of several lines holds at most its limit and is as high as its
    // lines; 0 leaves both to the window (a limit of 0 must not empty it).
    void criaTextoLimitAndHeight_data()
    {
        QTest::addColumn<int>("maximo");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<bool>("alturaFixa");
        // A limit of 5 keeps "abcde" of the eight letters typed, and a limit of 0 keeps all eight;
        // lines decide whether the height is fixed.
        QTest::newRow("limit and lines") << 5 << 3 << "abcde" << true;
        QTest::newRow("limit only") << 5 << 0 << "abcde" << false;
        QTest::newRow("neither") << 0 << 0 << "abcdefgh" << false;
        QTest::newRow("lines only") << 0 << 2 << "abcdefgh" << true;
    }

    void criaTextoLimitAndHeight()
    {
        QFETCH(int, maximo);
        QFETCH(int, linhas);
        QFETCH(QString, fica);
        QFETCH(bool, alturaFixa);
        QWidget janela;
        QPlainTextEdit *t = Cria_Texto(&janela, "txtobs", maximo, linhas);
        QCOMPARE(t->objectName(), "txtobs");
        QVERIFY(t->tabChangesFocus());
        QCOMPARE(t->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        t->setPlainText("abcdefgh");
        QCOMPARE(t->toPlainText(), fica);
        QCOMPARE(t->minimumHeight() == t->maximumHeight(), alturaFixa);
        if (alturaFixa)
            QCOMPARE(t->height(), t->fontMetrics().lineSpacing() * linhas + 12);
    }

    void criaSenhaShowsNoneOfWhatIsTyped()
    {
        QWidget janela;
        // The limit of 4 cuts the seven letters typed to "segr"; the shown text must not reveal
        // them.
        QLineEdit *s = Cria_Senha(&janela, "txtPassword", 4);
        QTest::keyClicks(s, "segredo");
        QCOMPARE(s->objectName(), "txtPassword");
        QCOMPARE(s->text(), "segr");
        QVERIFY(!s->displayText().contains("segr"));
    }

    // The font helpers change their part and keep the rest of the font.
    void letraAndNegritoKeepTheRestOfTheFont()
    {
        QWidget janela;
        // Each helper returns the label it was given, so they nest: first the size becomes 22,
        // then the font turns bold.
        QLabel *l = Negrito(Letra(Cria_Rotulo(&janela, "Label1", "Login"), 22));
        QVERIFY(l->font().bold());
        QCOMPARE(l->font().pointSizeF(), 22.0);
        // Changing the size and family must keep the bold set earlier.
        Letra(l, 34, "DejaVu Sans");
        QVERIFY(l->font().bold());
        QCOMPARE(l->font().pointSizeF(), 34.0);
        QCOMPARE(l->font().family(), "DejaVu Sans");
        // With no family given, the family set before stays.
        Letra(l, 10);
        QCOMPARE(l->font().family(), "DejaVu Sans");
    }
};

// Runs every private slot in order, with init and cleanup around each one and around each data
// row.
QTEST_MAIN(TstJanelas)
#include "tst_janelas.moc"
