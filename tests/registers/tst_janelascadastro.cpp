/*
 * Runs one set of behaviours against six register windows, each described by a Janela record. A
 * record names the window's buttons, its table and key column, and holds a routine that types a
 * new record plus the values that record should store as. The data-driven slots take a window name
 * from porJanela. abre looks up that name's Janela, builds the window and waits until it is shown,
 * and the checks then compare the tab pages, the list, the dialog stub's messages and direct
 * queries on the table. A second group opens single windows with abreOutra and checks particular
 * behaviours. init builds a seeded TestEnv for each test, and cleanup deletes the window and then
 * the environment.
 */
#include "core/platform/base/Formats.h"
#include "core/platform/database/Database.h"
#include "core/platform/lists/ListView.h"
#include "core/records/Listas.h"
#include "core/routines/AbreBD.h"
#include "core/widgets/Janelas.h"
#include "registers/frmDotacao.h"
#include "registers/frmExecutor.h"
#include "registers/frmOrgao.h"
#include "registers/frmTipoDespesa.h"
#include "registers/frmTipos.h"
#include "registers/frmTomador.h"
#include "support/Controles.h"
#include "support/Faults.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

// The six two-page register windows, driven like a user drives them: the
// controls are found by their given names. Every generic case runs once per
// window, on the demo rows.

namespace {

QWidget *ctl(QWidget *janela, const QString &nome)
{
    return controle(janela, nome);
}

void escolhe(QWidget *janela, const QString &nome, const QString &texto)
{
    auto *c = qobject_cast<QComboBox *>(ctl(janela, nome));
    const int i = c->findText(texto);
    // A missing item ends the whole run with qFatal rather than failing one test, because the
    // typed record could not be completed.
    if (i < 0)
        qFatal("item %s not in %s", qPrintable(texto), qPrintable(nome));
    c->setCurrentIndex(i);
}

void marca(QWidget *janela, const QString &nome)
{
    // The click at 4,4 lands on the check indicator, so the box toggles as if the user had clicked
    // it.
    QTest::mouseClick(qobject_cast<QCheckBox *>(ctl(janela, nome)), Qt::LeftButton, {}, QPoint(4, 4));
}

QTabWidget *abas(QWidget *janela)
{
    return qobject_cast<QTabWidget *>(ctl(janela, "SSTab"));
}

void excluir(QWidget *janela)
{
    controle<QAction>(janela, "mnuexcluir")->trigger();
}

// One register window as the generic tests see it. The button and key-box defaults are the names
// five of the windows use, and the frmTipos entry gives its own.
struct Janela
{
    std::function<JanelaCadastro *()> cria;
    QString titulo, tabela, chave;
    // The list's header texts in column order.
    QStringList cabecalhos;
    QString incluir = "Command1_3", alterar = "Command1_1", cancelar = "Command1_0", gravar = "Command2",
            sair = "Command3";
    QString chaveBox = "txtordem";
    std::function<void(QWidget *)> preenche;  // a new record, typed on the record page
    QVariantMap esperado;                     // ... as stored
    QString campoNome, colunaNome;            // a text field and its column
    QString avisoObrigatorio;                 // empty: nothing is required
    QString focoVazio;                        // the field the check points at when all are empty
    // A search text and the number of rows it should leave in the list.
    QString pesquisa;
    int achados = 0;
    QString linhaLivre;  // a row with key 900 that nothing points at
    // A search text that should match no row; frmDotacao gives 9999 here, since its search takes
    // whole numbers only.
    QString pesquisaVazia = "texto que não está em lugar nenhum";
};

QMap<QString, Janela> janelas()
{
    // Built anew on every call, so each caller gets its own copy of each entry, filler functions
    // included.
    QMap<QString, Janela> j;
    // Blanks around the typed name are trimmed before storing.
    j["frmOrgao"] = {
        [] { return new frmOrgao; }, "Cadastro de Secretarias", "Orgao", "IDORGAO", {"ORDEM", "SECRETARIA"}, "Command1_3", "Command1_1", "Command1_0", "Command2", "Command3", "txtordem", [](QWidget *w) { escreve(w, "txtsecretaria", "  Secretaria de Cultura d'Ávila "); }, {{"ORGAO", "Secretaria de Cultura d'Ávila"}}, "txtsecretaria", "ORGAO", "Todos os campos obrigatórios devem ser preenchidos!!", "txtsecretaria", "SAUDE", 1, "INSERT INTO Orgao (IDORGAO, ORGAO) VALUES (900, 'Livre')"};
    // Unlike the body name, leading blanks reach FINALIDADE as typed.
    j["frmTipoDespesa"] = {
        [] { return new frmTipoDespesa; }, "Tipos de Adiantamentos", "Finalidade", "ID", {"ORDEM", "FINALIDADE"}, "Command1_3", "Command1_1", "Command1_0", "Command2", "Command3", "txtordem", [](QWidget *w) { escreve(w, "txtFinalidade", "  Brindes"); }, {{"FINALIDADE", "  Brindes"}}, "txtFinalidade", "FINALIDADE", "Todos os campos obrigatórios devem ser preenchidos!!", "txtFinalidade", "servi", 1, "INSERT INTO Finalidade (ID, FINALIDADE) VALUES (900, 'Livre')"};
    // Choices are stored as keys: the body as IDORGAO 3 and the type as IDTIPO 6; the typed 0012
    // is stored as the number 12, and ANO gets 2026 without being typed.
    j["frmDotacao"] = {
        [] { return new frmDotacao; }, "Cadastro de Dotações", "Dotacao", "ID", {"ORDEM", "ADIANTAMENTO", "Orgão", "DOTAÇÃO", "ANO", "DESCRIÇÃO"}, "Command1_3", "Command1_1", "Command1_0", "Command2", "Command3", "txtordem", [](QWidget *w) {
            escolhe(w, "cmbSetor", "Secretaria Municipal de Saúde");
            escolhe(w, "cmbTipo", "Viagens");
            escreve(w, "txtdotacao", "0012");
            escreve(w, "txtdescricao", "Nova dotação "); }, {{"IDORGAO", 3}, {"IDTIPO", 6}, {"DOTACAO", 12}, {"ANO", 2026}, {"DESCRICAO", "Nova dotação"}}, "txtdescricao", "DESCRICAO", "Todos os campos obrigatórios devem ser preenchidos!!", "cmbTipo", "413", 1, "INSERT INTO Dotacao (ID, IDTIPO, DESCRICAO, DOTACAO, ANO, IDORGAO) VALUES (900, 1, 'Livre', 1, 2026, 1)", "9999"};
    // The eleven typed CPF digits are stored as 123.456.789-09; with every field empty the save
    // check puts the focus on txtcpf.
    j["frmExecutor"] = {
        [] { return new frmExecutor; }, "Ordenador de Despesas", "Executor", "ORDEM", {"ORDEM", "ORGÃO", "NOME", "RG", "CPF", "FUNÇÃO"}, "Command1_3", "Command1_1", "Command1_0", "Command2", "Command3", "txtordem", [](QWidget *w) {
            escolhe(w, "cmbOrgao", "Secretaria Municipal de Finanças");
            escreve(w, "txtnome", "Antônio Luz ");
            escreve(w, "txtrg", "MG-3");
            escreve(w, "txtcpf", "12345678909");
            escreve(w, "txtfuncao", "Diretor");
            marca(w, "chkAtivo"); }, {{"IDORGAO", 6}, {"NOME", "Antônio Luz"}, {"RG", "MG-3"}, {"CPF", "123.456.789-09"}, {"FUNCAO", "Diretor"}, {"ATIVO", 1}}, "txtnome", "NOME", "Todos os campos obrigatórios devem ser preenchidos!!", "txtcpf", "regina", 2, "INSERT INTO Executor (ORDEM, IDORGAO, NOME, ATIVO) VALUES (900, 1, 'Livre', 0)"};
    // No marca call here, so ATIVO is expected as 0; this window's required-field warning has a
    // blank before the marks.
    j["frmTomador"] = {
        [] { return new frmTomador; }, "Responsáveis pelo Recursos", "Tomador", "ID", {"ORDEM", "NOME", "CARGO", "RG", "CPF"}, "Command1_3", "Command1_1", "Command1_0", "Command2", "Command3", "txtordem", [](QWidget *w) {
            escreve(w, "txtnome", "Beatriz Sá");
            escreve(w, "txtrg", "MG-4");
            escreve(w, "txtcpf", "98765432100");
            escreve(w, "txtcargo", "Vigia"); }, {{"NOME1", "Beatriz Sá"}, {"RG1", "MG-4"}, {"CPF1", "987.654.321-00"}, {"CARGO", "Vigia"}, {"ATIVO", 0}}, "txtnome", "NOME1", "Todos os campos obrigatórios devem ser preenchidos !!", "txtcpf", "JOAO", 1, "INSERT INTO Tomador (ID, NOME1, ATIVO) VALUES (900, 'Livre', 0)"};
    // Its buttons differ from the defaults: Command1_0 enters, Command1_2 cancels, Command3 saves
    // and Command2 closes; the key box is txtId, and PRAZO is stored as text such as 60 dias.
    j["frmTipos"] = {
        [] { return new frmTipos; }, "Tipos de Processos", "Tipos", "SEQUENCIA", {"ITEM", "SECRETARIA", "TIPO", "ELEMENTO", "PRAZO"}, "Command1_0", "Command1_1", "Command1_2", "Command3", "Command2", "txtId", [](QWidget *w) {
            escolhe(w, "cmbOrgao", "Secretaria Municipal de Educação");
            escolhe(w, "txttipo", "Alimentação");
            escolhe(w, "cmbElemento", "339033 - Passagens e Locomoções");
            escreve(w, "txtInciso", " Lei 1 ");
            escreve(w, "txtMateriais", "Lanches");
            escolhe(w, "cmbPrazo", "60 dias");
            marca(w, "chkAtivo"); }, {{"IDORGAO", 2}, {"TIPO", "Alimentação"}, {"ELEMENTO", "339033 - Passagens e Locomoções"}, {"LEI", "Lei 1"}, {"MATERIAIS", "Lanches"}, {"PRAZO", "60 dias"}, {"ATIVO", 1}}, "txtMateriais", "MATERIAIS", "Todos os campos obrigatórios devem ser preenchidos !!", "cmbPrazo", "saude", 2, "INSERT INTO Tipos (SEQUENCIA, IDORGAO, TIPO, PRAZO, ATIVO) VALUES (900, 1, 'Livre', '05 dias', 0)"};
    return j;
}

qint64 contagem(const Janela &j)
{
    return TestEnv::scalar(QStringLiteral("SELECT count(*) FROM %1").arg(j.tabela)).toLongLong();
}

QVariant coluna(const Janela &j, const QString &col, qint64 chave)
{
    // Table and column names cannot be bound as parameters, so arg splices them in; only the key
    // value is bound.
    return TestEnv::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(col, j.tabela, j.chave), {chave});
}

}  // namespace

class TstJanelasCadastro : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // A QPointer turns null when the window deletes itself on close, so the tests can wait for
    // that and cleanup's delete then does nothing.
    QPointer<JanelaCadastro> w;
    // The Janela of the window under test, set by abre or by fieldChecks.
    Janela j;

    void porJanela()
    {
        QTest::addColumn<QString>("nome");
        // Each data row is tagged with the window's name, so deleteAsksFirst can read the tag back
        // and find its Janela before abre runs.
        for (const QString &n : janelas().keys())
            QTest::newRow(qPrintable(n)) << n;
    }

    // Opens the window of the current data row.
    bool abre()
    {
        // QFETCH needs a nome column in the current data table, so abre serves only the
        // data-driven slots built by porJanela.
        QFETCH(QString, nome);
        j = janelas().value(nome);
        w = j.cria();
        w->show();
        // False when the window is not exposed in time; the callers turn that into a failure
        // through QVERIFY.
        return QTest::qWaitForWindowExposed(w);
    }

    // Does not set w or j, so the caller keeps the window and deletes it, except in fieldChecks,
    // which stores it in w for cleanup.
    JanelaCadastro *abreOutra(JanelaCadastro *nova)
    {
        nova->show();
        if (!QTest::qWaitForWindowExposed(nova))
            qFatal("window not shown");
        return nova;
    }

    void escolheLinha(qint64 chave)
    {
        // A row missing from the list ends the run, since every later step acts on the chosen row.
        if (!w->lista()->selectKey(chave))
            qFatal("row %lld not listed", chave);
    }

private slots:
    void init()
    {
        // A fresh environment with the demo rows for every test.
        env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true});
        // Every modal dialog is answered at once with 0, so nothing waits on a user.
        env->dialogs.onModal = [](QDialog *) { return 0; };
    }
    void cleanup()
    {
        // The window is deleted before the environment is reset.
        delete w;
        env.reset();
    }

    void opens_data() { porJanela(); }
    void opens()
    {
        QVERIFY(abre());
        QCOMPARE(w->windowTitle(), j.titulo);
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        // Non-modal and deleted on close; closesAndToggles relies on the second to see w turn
        // null.
        QVERIFY(!w->isModal());
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(abas(w)->currentIndex(), 0);
        // The record page stays disabled until Incluir or Alterar opens it.
        QVERIFY(!abas(w)->isTabEnabled(1));
        QCOMPARE(abas(w)->tabText(0), QStringLiteral("Consulta"));
        QCOMPARE(abas(w)->tabText(1), QStringLiteral("Cadastro"));
        QStringList cab;
        for (int i = 0; i < w->lista()->columnCount(); ++i)
            cab << w->lista()->headerItem().text(i);
        QCOMPARE(cab, j.cabecalhos);
        // On opening, the list shows every row of the table.
        QCOMPARE(w->lista()->count(), contagem(j));
        // Keys show padded to four digits: 1 as 0001.
        QCOMPARE(w->lista()->row(0).text(0), QStringLiteral("0001"));
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    // The database damaged on the disk: the window's lists and its rows
    // meet the same fault when it opens, and when "Incluir" fills the
    // lists of the record page; each action tells it once.
    void aDamagedDatabaseIsToldOncePerAction_data() { porJanela(); }
    void aDamagedDatabaseIsToldOncePerAction()
    {
        // The file is damaged before the window opens.
        QVERIFY(Faults::damageDatabase(gCaminhoBanco()));
        QVERIFY(abre());
        QStringList textos = env->dialogs.messageTexts();
        QVERIFY2(textos.size() == 1, qPrintable(textos.join("\n---\n")));
        QVERIFY2(textos[0].contains("está danificado"), qPrintable(textos[0]));
        // Cleared so that the next count covers Incluir alone.
        env->dialogs.clear();
        clica(w, j.incluir);
        textos = env->dialogs.messageTexts();
        QVERIFY2(textos.size() <= 1, qPrintable(textos.join("\n---\n")));
    }

    void insert_data() { porJanela(); }
    void insert()
    {
        QVERIFY(abre());
        const qint64 antes = contagem(j);
        clica(w, j.incluir);
        QCOMPARE(abas(w)->currentIndex(), 1);
        QVERIFY(!abas(w)->isTabEnabled(0));
        // The key box shows a placeholder until the save gives the row its key.
        QCOMPARE(texto(w, j.chaveBox), QStringLiteral("Aut.Num."));
        QCOMPARE(w->modoGravacao(), Gravacao::Inclui);
        j.preenche(w);

        // Declined: the record page stays, the key box reads 0, nothing stored.
        env->dialogs.answers << Msg::No;
        // The queued No declines the confirmation: the window stays on the record page, the key
        // box reads 0 and the count is unchanged.
        clica(w, j.gravar);
        QCOMPARE(abas(w)->currentIndex(), 1);
        QCOMPARE(texto(w, j.chaveBox), QStringLiteral("0"));
        QCOMPARE(contagem(j), antes);

        // Both boxes belong to the register window, whichever is active.
        env->dialogs.clear();
        // With another window active, donos must still list the register window as owner of both
        // boxes, the question and the success message.
        env->ativaOutraJanela();
        clica(w, j.gravar);
        QCOMPARE(env->dialogs.messageTexts(), QStringList({"Confirma inclusão do novo registro?", "Registro Salvo!"}));
        QCOMPARE(env->dialogs.donos(), QStringList(2, w->objectName()));
        QCOMPARE(env->dialogs.shown.last().owner.data(), w.data());
        QCOMPARE(contagem(j), antes + 1);
        // The new row is taken as the one with the highest key.
        const qint64 nova = TestEnv::scalar(QStringLiteral("SELECT max(%1) FROM %2").arg(j.chave, j.tabela)).toLongLong();
        for (auto it = j.esperado.cbegin(); it != j.esperado.cend(); ++it)
            QCOMPARE(coluna(j, it.key(), nova).toString(), it.value().toString());
        QCOMPARE(abas(w)->currentIndex(), 0);
        QVERIFY(!abas(w)->isTabEnabled(1));
        QVERIFY(w->lista()->findKey(nova));
        // The refill after the save leaves no row chosen.
        QVERIFY(!w->chaveEscolhida());
    }

    void alterLoadsFromTheTable_data() { porJanela(); }
    void alterLoadsFromTheTable()
    {
        QVERIFY(abre());
        const qint64 antes = contagem(j);
        // Row 1 is read first so that the check after the save can show that only row 2 changed.
        const QVariant vizinho = coluna(j, j.colunaNome, 1);
        escolheLinha(2);
        QCOMPARE(w->chaveEscolhida(), std::optional<qint64>(2));
        // Another window changes the row after the list was filled.
        TestEnv::exec(QStringLiteral("UPDATE %1 SET %2 = 'Mudado lá fora' WHERE %3 = 2").arg(j.tabela, j.colunaNome, j.chave));
        clica(w, j.alterar);
        QCOMPARE(abas(w)->currentIndex(), 1);
        // The chosen key loads padded: 2 as 0002.
        QCOMPARE(texto(w, j.chaveBox), QStringLiteral("0002"));
        // The number is read, not greyed out: the box is read-only, not disabled.
        QVERIFY(controle<QLineEdit>(w, j.chaveBox)->isEnabled());
        QVERIFY(controle<QLineEdit>(w, j.chaveBox)->isReadOnly());
        // The field holds the value written after the list was filled, so Alterar reads the row
        // from the table.
        QCOMPARE(texto(w, j.campoNome), QStringLiteral("Mudado lá fora"));
        QCOMPARE(w->modoGravacao(), Gravacao::Altera);
        escreve(w, j.campoNome, "Alterado");
        clica(w, j.gravar);
        QCOMPARE(env->dialogs.messageTexts(), QStringList({"Confirma alteração do registro?", "Registro Alterado!"}));
        QCOMPARE(coluna(j, j.colunaNome, 2).toString(), QStringLiteral("Alterado"));
        // The neighbouring row keeps its value.
        QCOMPARE(coluna(j, j.colunaNome, 1), vizinho);
        QCOMPARE(contagem(j), antes);
        QCOMPARE(abas(w)->currentIndex(), 0);
        QVERIFY(!w->chaveEscolhida());
    }

    void cancelStoresNothing_data() { porJanela(); }
    void cancelStoresNothing()
    {
        QVERIFY(abre());
        const qint64 antes = contagem(j);
        clica(w, j.incluir);
        j.preenche(w);
        // Cancelling after typing asks nothing, writes nothing and returns to the list page.
        clica(w, j.cancelar);
        QCOMPARE(abas(w)->currentIndex(), 0);
        QVERIFY(!abas(w)->isTabEnabled(1));
        QCOMPARE(contagem(j), antes);
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void requiredFields_data() { porJanela(); }
    void requiredFields()
    {
        QVERIFY(abre());
        const qint64 antes = contagem(j);
        clica(w, j.incluir);
        // Saving with every field empty stops at the first check: one warning, the focus on
        // focoVazio, and the record page still open.
        clica(w, j.gravar);
        const auto m = env->dialogs.lastMessage();
        QCOMPARE(m.text, j.avisoObrigatorio);
        QCOMPARE(m.flags, Msg::Exclamation);
        QCOMPARE(m.title, QStringLiteral("Aviso"));
        QCOMPARE(env->dialogs.messages().size(), 1);
        QCOMPARE(w->focusWidget()->objectName(), j.focoVazio);
        QCOMPARE(abas(w)->currentIndex(), 1);
        QCOMPARE(contagem(j), antes);
    }

    void nothingPicked_data() { porJanela(); }
    void nothingPicked()
    {
        QVERIFY(abre());
        // With no row chosen, Alterar and the delete action each refuse with a critical box.
        clica(w, j.alterar);
        excluir(w);
        const bool temClonar = j.incluir != "Command1_3";  // frmTipos: Command1_3 is Clonar
        // frmTipos has one more action that needs a chosen row, so it adds a third message.
        if (temClonar)
            clica(w, "Command1_3");
        for (const auto &m : env->dialogs.messages()) {
            QCOMPARE(m.text, QStringLiteral("Informe um item !!!"));
            QCOMPARE(m.flags, Msg::Critical);
            QCOMPARE(m.title, QStringLiteral("Aviso"));
        }
        QCOMPARE(env->dialogs.messages().size(), temClonar ? 3 : 2);
        QCOMPARE(abas(w)->currentIndex(), 0);
    }

    void deleteAsksFirst_data() { porJanela(); }
    void deleteAsksFirst()
    {
        // The data tag is the window's name, so row 900 is inserted before abre opens the window
        // and lists it.
        TestEnv::exec(janelas().value(QTest::currentDataTag()).linhaLivre);
        QVERIFY(abre());
        const qint64 antes = contagem(j);
        // Row 900 is used because nothing points at it, so the delete is not refused for linked
        // records.
        escolheLinha(900);
        env->dialogs.answers << Msg::No;
        excluir(w);
        // The question pads the key to four digits.
        QCOMPARE(env->dialogs.lastMessage().text, QStringLiteral("Confirma exclusão deste item? - 0900"));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::YesNo | Msg::Question);
        QCOMPARE(contagem(j), antes);
        // Declining keeps the row chosen.
        QCOMPARE(w->chaveEscolhida(), std::optional<qint64>(900));

        // The question, the progress window and the closing box belong to
        // the register window, whichever is active.
        env->dialogs.clear();
        QWidget *paiDoProgresso = nullptr;
        // Records the parent of the modal progress dialog the delete shows, still answering it
        // with 0.
        env->dialogs.onModal = [&paiDoProgresso](QDialog *d) {
            paiDoProgresso = d->parentWidget();
            return 0;
        };
        env->ativaOutraJanela();
        excluir(w);
        QCOMPARE(contagem(j), antes - 1);
        QVERIFY(!w->lista()->findKey(900));
        // The second box shown is the modal progress window, between the question and the closing
        // box.
        QCOMPARE(env->dialogs.shown[1].kind, QStringLiteral("modal"));
        QVERIFY(env->dialogs.lastMessage().text.endsWith("Operação concluida !!!!!!"));
        // Three boxes, the question, the progress window and the closing box, all owned by the
        // register window.
        QCOMPARE(env->dialogs.donos(), QStringList(3, w->objectName()));
        QCOMPARE(paiDoProgresso, w.data());
        // The deleted key is forgotten with the refill.
        QVERIFY(!w->chaveEscolhida());
        env->dialogs.clear();
        // With the choice forgotten, deleting again only warns.
        excluir(w);
        QCOMPARE(env->dialogs.messageTexts(), QStringList({"Informe um item !!!"}));
    }

    void alterOfRowDeletedMeanwhile_data() { porJanela(); }
    void alterOfRowDeletedMeanwhile()
    {
        TestEnv::exec(janelas().value(QTest::currentDataTag()).linhaLivre);
        QVERIFY(abre());
        escolheLinha(900);
        // The row disappears after the list was filled.
        TestEnv::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = 900").arg(j.tabela, j.chave));
        clica(w, j.alterar);
        // Alterar finds no row and says so with the key padded, then refills the list: 900 is
        // gone, nothing is chosen and the list page stays.
        QCOMPARE(env->dialogs.messageTexts(),
                 QStringList({"O registro 0900 não foi encontrado: ele pode ter sido excluído."}));
        QCOMPARE(abas(w)->currentIndex(), 0);
        QVERIFY(!w->lista()->findKey(900));
        QVERIFY(!w->chaveEscolhida());
    }

    void search_data() { porJanela(); }
    void search()
    {
        QVERIFY(abre());
        const int todos = w->lista()->count();
        // A row is chosen first so that the search's effect on the choice can be seen.
        escolheLinha(1);
        escreve(w, "txtpesquisa", j.pesquisa);
        clica(w, "cmdProcura");
        QCOMPARE(w->lista()->count(), j.achados);
        // The refill forgets the row picked before it.
        QVERIFY(!w->chaveEscolhida());
        // With the choice gone, Alterar refuses.
        clica(w, j.alterar);
        QCOMPARE(env->dialogs.messageTexts(), QStringList({"Informe um item !!!"}));
        escreve(w, "txtpesquisa", j.pesquisaVazia);
        clica(w, "cmdProcura");
        QCOMPARE(w->lista()->count(), 0);
        // An empty search brings back every row.
        escreve(w, "txtpesquisa", "");
        clica(w, "cmdProcura");
        QCOMPARE(w->lista()->count(), todos);
    }

    void closesAndToggles_data() { porJanela(); }
    void closesAndToggles()
    {
        QVERIFY(abre());
        // The close button deletes the window, so w turns null.
        clica(w, j.sair);
        QTRY_VERIFY(w.isNull());
        QVERIFY(abre());
        clica(w, j.incluir);
        const QString nome = w->objectName();
        // Fecha_Form closes the window by its object name even during an entry; a second call for
        // the closed name returns false.
        QVERIFY(Fecha_Form(nome));
        QVERIFY(!Fecha_Form(nome));
        QTRY_VERIFY(w.isNull());
    }

    // Faults of the old windows, each mended.

    void saveModeBelongsToEachWindow()
    {
        // Two windows in opposite modes at once: each save must follow its own window's mode.
        auto *orgao = abreOutra(new frmOrgao);
        auto *tomador = abreOutra(new frmTomador);
        const int orgaos = TestEnv::scalar("SELECT count(*) FROM Orgao").toInt();
        const int tomadores = TestEnv::scalar("SELECT count(*) FROM Tomador").toInt();
        clica(orgao, "Command1_3");  // Incluir in one window
        tomador->lista()->selectKey(3);
        clica(tomador, "Command1_1");  // Alterar in another
        escreve(orgao, "txtsecretaria", "Secretaria de Turismo");
        clica(orgao, "Command2");
        QCOMPARE(TestEnv::scalar("SELECT count(*) FROM Orgao").toInt(), orgaos + 1);
        escreve(tomador, "txtnome", "Mariana C. Rezende");
        clica(tomador, "Command2");
        // The servant's save is a change: no new row, and row 3 rewritten.
        QCOMPARE(TestEnv::scalar("SELECT count(*) FROM Tomador").toInt(), tomadores);
        QCOMPARE(TestEnv::scalar("SELECT NOME1 FROM Tomador WHERE ID = 3").toString(), QStringLiteral("Mariana C. Rezende"));
        // Body 1 is unchanged, so the body window's save added a row and did not overwrite one.
        QCOMPARE(TestEnv::scalar("SELECT ORGAO FROM Orgao WHERE IDORGAO = 1").toString(),
                 QStringLiteral("Secretaria Municipal de Administração"));
        delete orgao;
        delete tomador;
    }

    void referencedBodyCannotBeDeleted()
    {
        auto *orgao = abreOutra(new frmOrgao);
        orgao->lista()->selectKey(1);
        // Body 1 has records linked to it in the demo rows: after the question, the delete is
        // refused with a critical box, two messages in all, and the row stays.
        excluir(orgao);
        QCOMPARE(env->dialogs.messages().size(), 2);
        QVERIFY(env->dialogs.lastMessage().text.contains("tem algum outro cadastro ligado a ele"));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Critical);
        QCOMPARE(TestEnv::scalar("SELECT count(*) FROM Orgao WHERE IDORGAO = 1").toInt(), 1);
        QVERIFY(orgao->lista()->findKey(1));
        delete orgao;
    }

    void saveOnADatabaseInUseOrReadOnlyKeepsTheInput_data()
    {
        // clang-format off
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("in use by another computer") << false;
        QTest::newRow("read-only") << true;
        // clang-format on
    }
    void saveOnADatabaseInUseOrReadOnlyKeepsTheInput()
    {
        QFETCH(bool, readOnly);
        const qint64 antes = TestEnv::scalar("SELECT count(*) FROM Orgao").toLongLong();
        auto *orgao = abreOutra(new frmOrgao);
        clica(orgao, "Command1_3");
        escreve(orgao, "txtsecretaria", "Secretaria de Cultura");

        std::unique_ptr<Faults::ExclusiveLock> lock;
        QString plain = "O banco de dados está em uso por outro computador. Tente novamente em instantes.";
        // The permissions are kept so that the file can be made writable again later.
        const QFile::Permissions before = QFile::permissions(gCaminhoBanco());
        if (readOnly) {
            // Owner read only; the database is reopened so that the connection opens read-only.
            QFile::setPermissions(gCaminhoBanco(), QFileDevice::ReadOwner);
            QCOMPARE(Reabre_Banco(), 0);
            QVERIFY(Database::isReadOnly());
            // The expected text is whatever Database builds for this path.
            plain = Database::readOnlyText(gCaminhoBanco());
        } else {
            // A short busy timeout so that the save against the lock gives up quickly.
            Database::setBusyTimeout(200);
            // Another connection holds an exclusive lock until lock is reset.
            lock = std::make_unique<Faults::ExclusiveLock>(gCaminhoBanco());
            QVERIFY(lock->held());
        }
        clica(orgao, "Command2");
        // The question is still asked, and the failure then comes as an exclamation box with the
        // matching text.
        QCOMPARE(env->dialogs.messageTexts(), QStringList({"Confirma inclusão do novo registro?", plain}));
        QCOMPARE(env->dialogs.lastMessage().title, QString("Aviso"));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
        // The record page stays with what was typed.
        QCOMPARE(abas(orgao)->currentIndex(), 1);
        QCOMPARE(texto(orgao, "txtsecretaria"), QString("Secretaria de Cultura"));
        // The lock is released and the permissions restored before reopening, so the next save can
        // write.
        lock.reset();
        QFile::setPermissions(gCaminhoBanco(), before);
        QCOMPARE(Reabre_Banco(), 0);
        // Nothing reached the table while it could not be written.
        QCOMPARE(TestEnv::scalar("SELECT count(*) FROM Orgao").toLongLong(), antes);

        // Saved as soon as the database can be written.
        env->dialogs.clear();
        clica(orgao, "Command2");
        QCOMPARE(env->dialogs.messageTexts(), QStringList({"Confirma inclusão do novo registro?", "Registro Salvo!"}));
        QCOMPARE(TestEnv::scalar("SELECT count(*) FROM Orgao WHERE ORGAO = 'Secretaria de Cultura'").toInt(), 1);
        delete orgao;
    }

    void bodiesWithLongKeysAreSelectedByKey()
    {
        // Body 123 and body 1234 begin alike; the authoriser belongs to 1234.
        TestEnv::exec("INSERT INTO Orgao (IDORGAO, ORGAO) VALUES (123, 'Secretaria Cento'), (1234, 'Secretaria Mil')");
        TestEnv::exec("INSERT INTO Executor (ORDEM, IDORGAO, NOME, CPF, ATIVO) VALUES (40000, 1234, 'Ivo', '111.111.111-11', 1)");
        auto *e = abreOutra(new frmExecutor);
        // A five-digit key shows whole: 40000.
        QCOMPARE(e->lista()->findKey(40000).text(0), QStringLiteral("40000"));
        QCOMPARE(e->lista()->findKey(40000).text(1), QStringLiteral("1234 - Secretaria Mil"));
        e->lista()->selectKey(40000);
        clica(e, "Command1_1");
        // Chave_Combo reads the key of the current item: the combo must land on 1234, not on 123.
        QCOMPARE(Chave_Combo(qobject_cast<QComboBox *>(ctl(e, "cmbOrgao"))), std::optional<qint64>(1234));
        QVERIFY(qobject_cast<QCheckBox *>(ctl(e, "chkAtivo"))->isChecked());
        clica(e, "Command2");
        // Saving untouched keeps body 1234.
        QCOMPARE(TestEnv::scalar("SELECT IDORGAO FROM Executor WHERE ORDEM = 40000").toLongLong(), 1234);
        delete e;
    }

    void activeFlagComesFromTheTable()
    {
        auto *t = abreOutra(new frmTomador);
        const ListRow linha = t->lista()->findKey(7);  // an inactive servant
        QVERIFY(!linha.isChecked());
        // The list's check shows the flag but cannot be toggled there.
        QVERIFY(!(linha.flags() & Qt::ItemIsUserCheckable));
        // The flag changes only in the table, and Alterar shows the changed value.
        TestEnv::exec("UPDATE Tomador SET ATIVO = 1 WHERE ID = 7");
        t->lista()->selectKey(7);
        clica(t, "Command1_1");
        QVERIFY(qobject_cast<QCheckBox *>(ctl(t, "chkAtivo"))->isChecked());
        delete t;
    }

    void newRecordInheritsNothing()
    {
        auto *e = abreOutra(new frmExecutor);
        e->lista()->selectKey(1);
        clica(e, "Command1_1");
        // Load row 1, cancel, then start a new entry: nothing of row 1 may carry over.
        clica(e, "Command1_0");
        clica(e, "Command1_3");
        for (const char *nome : {"txtnome", "txtrg", "txtfuncao"})
            QCOMPARE(texto(e, nome), QString());
        // The CPF box is tested with Campo_Vazio, not by its text.
        QVERIFY(Campo_Vazio(ctl(e, "txtcpf")));
        QCOMPARE(qobject_cast<QComboBox *>(ctl(e, "cmbOrgao"))->currentIndex(), -1);
        QVERIFY(!qobject_cast<QCheckBox *>(ctl(e, "chkAtivo"))->isChecked());
        // A new entry puts the focus on the body combo.
        QCOMPARE(e->focusWidget()->objectName(), QStringLiteral("cmbOrgao"));
        delete e;
    }

    // A field typed wrong stops the save with its warning and its focus.
    void fieldChecks_data()
    {
        // clang-format off
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("aviso");
        const QString obrigatorios = "Todos os campos obrigatórios devem ser preenchidos!!";
        const QString cpfInvalido = "CPF inválido: confira os seus dígitos !!";
        // A CPF with too few digits gets its own warning, apart from wrong check digits.
        QTest::newRow("authoriser's CPF") << "frmExecutor" << "txtcpf" << "1234" << "O CPF deve ter os seus 11 dígitos !!";
        QTest::newRow("servant's CPF") << "frmTomador" << "txtcpf" << "98765" << "O CPF deve ter os seus 11 dígitos !!";
        QTest::newRow("authoriser's CPF, check digits wrong") << "frmExecutor" << "txtcpf" << "12345678900"
                                                              << cpfInvalido;
        QTest::newRow("servant's CPF, second check digit wrong") << "frmTomador" << "txtcpf" << "12345678908"
                                                                 << cpfInvalido;
        // A name of blanks only counts as empty.
        QTest::newRow("body named with blanks") << "frmOrgao" << "txtsecretaria" << "   " << obrigatorios;
        QTest::newRow("purpose named with blanks") << "frmTipoDespesa" << "txtFinalidade" << "  " << obrigatorios;
        QTest::newRow("servant named with blanks") << "frmTomador" << "txtnome" << " "
                                                   << "Todos os campos obrigatórios devem ser preenchidos !!";
        QTest::newRow("authoriser named with blanks") << "frmExecutor" << "txtnome" << "  " << obrigatorios;
        // A two-digit year is refused.
        QTest::newRow("allocation's year") << "frmDotacao" << "txtano" << "20" << "Informe o ano com quatro dígitos !!";
        // An empty allocation number has its own warning.
        QTest::newRow("allocation's number") << "frmDotacao" << "txtdotacao" << "" << "Informe o número da dotação !!";
        // clang-format on
    }
    void fieldChecks()
    {
        QFETCH(QString, janela);
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, aviso);
        // The window is set here by hand, since this data table has no nome column for abre.
        j = janelas().value(janela);
        w = abreOutra(j.cria());
        const qint64 antes = contagem(j);
        clica(w, j.incluir);
        // The valid record is typed first and then one field overwritten, so that field is the
        // only fault.
        j.preenche(w);
        escreve(w, campo, digitado);
        clica(w, j.gravar);
        QCOMPARE(env->dialogs.messageTexts(), QStringList({aviso}));
        QCOMPARE(env->dialogs.lastMessage().flags, Msg::Exclamation);
        // The focus goes to the field that is wrong.
        QCOMPARE(w->focusWidget()->objectName(), campo);
        QCOMPARE(abas(w)->currentIndex(), 1);
        QCOMPARE(contagem(j), antes);
    }

    // A CPF stored before the check is left as it is: another field of its
    // servant can be altered; the CPF itself, once typed again, is checked.
    void aStoredWrongCpfIsLeftAsItIs()
    {
        // A CPF that the save check rejects, as this test shows later, stored directly in the
        // table.
        TestEnv::exec("INSERT INTO Tomador (ID, NOME1, CPF1, ATIVO) VALUES (900, 'Ivo Reis', '123.456.789-00', 1)");
        auto *t = abreOutra(new frmTomador);
        t->lista()->selectKey(900);
        clica(t, "Command1_1");
        escreve(t, "txtcargo", "Motorista");
        // Saving a change to another field leaves the stored CPF as it is.
        clica(t, "Command2");
        QCOMPARE(TestEnv::rows("SELECT CARGO, CPF1 FROM Tomador WHERE ID = 900"),
                 QStringList{"Motorista|123.456.789-00"});
        t->lista()->selectKey(900);
        clica(t, "Command1_1");
        // Typed again, the same digits are refused.
        escreve(t, "txtcpf", "12345678900");
        env->dialogs.clear();
        clica(t, "Command2");
        QCOMPARE(env->dialogs.messageTexts(), QStringList{"CPF inválido: confira os seus dígitos !!"});
        escreve(t, "txtcpf", "12345678909");
        clica(t, "Command2");
        // Valid digits are accepted and stored formatted.
        QCOMPARE(TestEnv::scalar("SELECT CPF1 FROM Tomador WHERE ID = 900").toString(), "123.456.789-09");
        delete t;
    }

    void allocationBodyOffersItsActiveTypes()
    {
        auto *d = abreOutra(new frmDotacao);
        auto *tipo = qobject_cast<QComboBox *>(ctl(d, "cmbTipo"));
        clica(d, "Command1_3");
        // On Incluir the year box starts at 2026.
        QCOMPARE(texto(d, "txtano"), QStringLiteral("2026"));
        // No body chosen yet, so no types are offered.
        QCOMPARE(tipo->count(), 0);
        escolhe(d, "cmbSetor", "Secretaria Municipal de Administração");
        QStringList tipos;
        for (int i = 0; i < tipo->count(); ++i)
            tipos << tipo->itemText(i);
        // Only these two types are offered for Administração.
        QCOMPARE(tipos, QStringList({"Miúdas", "Viagens"}));
        // Refilling the list leaves no type chosen.
        QCOMPARE(tipo->currentIndex(), -1);
        escolhe(d, "cmbTipo", "Viagens");
        // Another body: the former choice goes; body 6 has only an inactive type.
        escolhe(d, "cmbSetor", "Secretaria Municipal de Finanças");
        QCOMPARE(tipo->count(), 0);
        QCOMPARE(tipo->currentIndex(), -1);
        delete d;
    }

    void allocationOfInactiveTypeAsksForOne()
    {
        auto *d = abreOutra(new frmDotacao);
        d->lista()->selectKey(20);  // type 10 of body 6, inactive
        clica(d, "Command1_1");
        QCOMPARE(texto(d, "cmbSetor"), QStringLiteral("Secretaria Municipal de Finanças"));
        // The row's type is inactive and not offered, so the type combo loads with no selection.
        QCOMPARE(qobject_cast<QComboBox *>(ctl(d, "cmbTipo"))->currentIndex(), -1);
        QCOMPARE(texto(d, "txtano"), QStringLiteral("2025"));
        QCOMPARE(texto(d, "txtdotacao"), QStringLiteral("702"));
        // Saving then asks for the missing type and focuses its combo.
        clica(d, "Command2");
        QCOMPARE(env->dialogs.messageTexts(), QStringList({"Todos os campos obrigatórios devem ser preenchidos!!"}));
        QCOMPARE(d->focusWidget()->objectName(), QStringLiteral("cmbTipo"));
        delete d;
    }

    void allocationNumberTakesDigitsOnly()
    {
        auto *d = abreOutra(new frmDotacao);
        clica(d, "Command1_3");
        auto *numero = qobject_cast<QLineEdit *>(ctl(d, "txtdotacao"));
        numero->setFocus();
        // Non-digits are dropped: 1a2-b34 leaves 1234.
        QTest::keyClicks(numero, "1a2-b34");
        QCOMPARE(numero->text(), QStringLiteral("1234"));
        QTest::keyClick(numero, Qt::Key_Backspace);
        QTest::keyClicks(numero, "56");
        // After Backspace the box holds 123; of the typed 56 only the 5 is taken, so the box keeps
        // four characters at most.
        QCOMPARE(numero->text(), QStringLiteral("1235"));
        delete d;
    }

    void allocationSearchIsByWholeNumber_data()
    {
        // clang-format off
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<qint64>>("keys");
        QTest::addColumn<QString>("warning");
        // 12 matches dotação 12 (row 21) and not 123 (row 22).
        QTest::newRow("exact number") << "12" << QList<qint64>{21} << "";
        // Leading zeros are ignored: 0012 finds the same row.
        QTest::newRow("leading zeros") << "0012" << QList<qint64>{21} << "";
        QTest::newRow("not found") << "9999" << QList<qint64>{} << "";
        // Not a number: a warning, and the list is not filtered.
        QTest::newRow("not a number") << "12a" << QList<qint64>{1, 2} << "Informe o número da dotação a pesquisar !!";
        // clang-format on
    }
    void allocationSearchIsByWholeNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QList<qint64>, keys);
        QFETCH(QString, warning);
        TestEnv::exec("INSERT INTO Dotacao (ID, IDTIPO, DESCRICAO, DOTACAO, ANO, IDORGAO) VALUES (21, 1, 'Doze', 12, 2026, 1),"
                      " (22, 1, 'Cento e vinte e três', 123, 2026, 1)");
        auto *d = abreOutra(new frmDotacao);
        escreve(d, "txtpesquisa", typed);
        clica(d, "cmdProcura");
        if (warning.isEmpty()) {
            QList<qint64> found;
            for (int i = 0; i < d->lista()->count(); ++i)
                found << d->lista()->row(i).key();
            QCOMPARE(found, keys);
            QVERIFY(env->dialogs.messages().isEmpty());
        } else {
            QCOMPARE(env->dialogs.messageTexts(), QStringList({warning}));
            QCOMPARE(d->lista()->count(), 22);
        }
        delete d;
    }

    void cloneAddsACopyOfTheType()
    {
        auto *t = abreOutra(new frmTipos);
        const int antes = TestEnv::scalar("SELECT count(*) FROM Tipos").toInt();
        t->lista()->selectKey(4);
        // In frmTipos, Command1_3 clones: it opens an entry in insert mode, filled from row 4.
        clica(t, "Command1_3");
        QCOMPARE(texto(t, "txtId"), QStringLiteral("Aut.Num."));
        QCOMPARE(texto(t, "txttipo"), QStringLiteral("Cursos"));
        QCOMPARE(texto(t, "cmbOrgao"), QStringLiteral("Secretaria Municipal de Educação"));
        QCOMPARE(texto(t, "cmbPrazo"), QStringLiteral("60 dias"));
        QCOMPARE(t->modoGravacao(), Gravacao::Inclui);
        clica(t, "Command3");
        QCOMPARE(env->dialogs.messageTexts(), QStringList({"Confirma inclusão do novo registro?", "Registro Salvo!"}));
        QCOMPARE(TestEnv::scalar("SELECT count(*) FROM Tipos").toInt(), antes + 1);
        // The columns are joined so that one scalar comparison covers all seven.
        const QString colunas = "IDORGAO || TIPO || ELEMENTO || LEI || MATERIAIS || PRAZO || ATIVO";
        QCOMPARE(TestEnv::scalar("SELECT " + colunas + " FROM Tipos WHERE SEQUENCIA = (SELECT max(SEQUENCIA) FROM Tipos)"),
                 TestEnv::scalar("SELECT " + colunas + " FROM Tipos WHERE SEQUENCIA = 4"));
        delete t;
    }

    void typeBoxesDiscardTyping()
    {
        auto *t = abreOutra(new frmTipos);
        auto *tipo = qobject_cast<QComboBox *>(ctl(t, "txttipo"));
        QStringList itens;
        for (int i = 0; i < tipo->count(); ++i)
            itens << tipo->itemText(i);
        QCOMPARE(itens, QStringList({"Alimentação", "Combustível", "Cursos", "Material de Consumo", "Miúdas", "Serviços Terceiros", "Viagens"}));
        // Command1_0 starts an entry in this window.
        clica(t, "Command1_0");
        for (const char *nome : {"txttipo", "cmbElemento", "cmbPrazo"}) {
            auto *c = qobject_cast<QComboBox *>(ctl(t, nome));
            c->setFocus();
            QTest::keyClicks(c, "abc");
            // The typed letters are dropped; these boxes take only a chosen item.
            QCOMPARE(c->currentText(), QString());
        }
        // A stored text not among the items shows and is saved back unchanged.
        TestEnv::exec("UPDATE Tipos SET PRAZO = '45 dias', ELEMENTO = '339014 - Diárias' WHERE SEQUENCIA = 2");
        // Command1_2 cancels the entry so that row 2 can be loaded.
        clica(t, "Command1_2");
        t->lista()->selectKey(2);
        clica(t, "Command1_1");
        QCOMPARE(texto(t, "cmbPrazo"), QStringLiteral("45 dias"));
        // Saving untouched writes the texts back, although they are not among the items.
        clica(t, "Command3");
        QCOMPARE(TestEnv::scalar("SELECT PRAZO || ' / ' || ELEMENTO FROM Tipos WHERE SEQUENCIA = 2").toString(),
                 QStringLiteral("45 dias / 339014 - Diárias"));
        delete t;
    }
};

QTEST_MAIN(TstJanelasCadastro)
#include "tst_janelascadastro.moc"
