/*
 * Builds and runs a two-page register window from a ConfigJanela: page 0 lists the rows through a
 * ListaCadastro, and page 1 shows one record's fields, built from the CampoJanela list. Incluir,
 * Alterar and Clonar load the combo lists, fill or clear the fields and call Habilita_botoes,
 * which stores the Edicao state and switches the pages. Gravar checks the fields, copies them into
 * the shared Cadastro record and stores it with the mode of that state. Only a successful save or
 * Cancelar returns to page 0. The record page is always filled from the table, read again by the
 * picked key.
 */
#include "registers/JanelaCadastro.h"

#include "core/platform/base/Formats.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/lists/ListView.h"
#include "core/records/GravaRegistro.h"
#include "core/records/Listas.h"
#include "core/routines/Avisos.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/Janelas.h"
#include "registers/ListaCadastro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shown in the key box of a new record; Salvar compares the box text with this exact string, so
// both places must use the same constant.
const QString AutNum = QStringLiteral("Aut.Num.");

}  // namespace

CampoJanela CampoJanela::de(Tipo tipo, const QString &nome, const QString &rotulo, const QString &campo)
{
    // The other members keep their defaults (not required, no limit, trimmed, placed at row 0,
    // column 0, span 1) until the chained setters change them.
    CampoJanela c;
    c.tipo = tipo;
    c.nome = nome;
    c.rotulo = rotulo;
    c.campo = campo;
    return c;
}

JanelaCadastro::JanelaCadastro(Cadastro &registro, ConfigJanela config, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_registro(registro)
    , m_config(std::move(config))
{
    // Runs before any child widget is made, so the window's name, title and size are set first.
    Prepara_Janela_Ajustavel(this, m_config.nome, m_config.titulo, m_config.tamanho);

    auto *raiz = new QVBoxLayout(this);
    m_tab = new QTabWidget(this);
    m_tab->setObjectName(QStringLiteral("SSTab"));
    // The tab indices matter: 0 is the list and 1 is the record page, and Habilita_botoes and the
    // lines below refer to page 1 by number.
    m_tab->addTab(montaConsulta(), QStringLiteral("Consulta"));
    m_tab->addTab(montaCadastro(), QStringLiteral("Cadastro"));
    raiz->addWidget(m_tab, 1);

    // Outside the pages.
    auto *frame2 = new QFrame(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto *h2 = new QHBoxLayout(frame2);
    h2->setContentsMargins(0, 0, 0, 0);
    h2->addStretch(1);
    auto *sair = Botao_Cadastro(frame2, m_config.nomeSair, QStringLiteral("Sair"));
    h2->addWidget(sair);
    raiz->addWidget(frame2);
    connect(sair, &QPushButton::clicked, this, &QWidget::close);

    // Opening: the list of every row; the record page is reached only
    // through Incluir, Alterar or Clonar. Its lists and the rows fail
    // alike on a damaged database: told once.
    UmaAcao acao;
    // ListaTexto items are loaded once here; Lista combos are reloaded by each Incluir, Alterar or
    // Clonar instead.
    carregaFontes(CampoJanela::Tipo::ListaTexto);
    // Page 1 starts locked, so the user cannot reach the record page while browsing.
    m_tab->setTabEnabled(1, false);
    m_tab->setCurrentIndex(0);
    // Needs m_lista, which montaConsulta created above, so this must stay after the tabs are
    // built.
    recarrega(ModoLista::Todos);
}

// Page 0: the list with its search.
QWidget *JanelaCadastro::montaConsulta()
{
    auto *consulta = new QWidget;
    consulta->setObjectName(QStringLiteral("Consulta"));
    auto *vc = new QVBoxLayout(consulta);
    auto *linhaPesquisa = new QHBoxLayout;
    linhaPesquisa->addWidget(Cria_Rotulo(consulta, QString(), m_config.rotuloPesquisa));
    m_pesquisa = Cria_Linha(consulta, QStringLiteral("txtpesquisa"));
    linhaPesquisa->addWidget(m_pesquisa, 1);
    auto *procura = Botao_Cadastro(consulta, QStringLiteral("cmdProcura"), QStringLiteral("Procurar"));
    linhaPesquisa->addWidget(procura);
    vc->addLayout(linhaPesquisa);
    auto *lista = new ListView(consulta);
    lista->setObjectName(QStringLiteral("ListView1"));
    // The ListaCadastro takes this window as its QObject parent, so it lives as long as the
    // window; it also handles the pick and the delete menu.
    m_lista = new ListaCadastro(m_registro, lista, this, m_config.textoExcluir);
    vc->addWidget(lista, 1);
    auto *botoesConsulta = new QHBoxLayout;
    botoesConsulta->addStretch(1);
    auto *incluir = Botao_Cadastro(consulta, m_config.nomeIncluir, QStringLiteral("Incluir"));
    auto *alterar = Botao_Cadastro(consulta, m_config.nomeAlterar, QStringLiteral("Alterar"));
    botoesConsulta->addWidget(incluir);
    botoesConsulta->addWidget(alterar);
    // An empty nomeClonar leaves out both the button and its connection.
    if (!m_config.nomeClonar.isEmpty()) {
        auto *clonar = Botao_Cadastro(consulta, m_config.nomeClonar, QStringLiteral("Clonar"));
        botoesConsulta->addWidget(clonar);
        connect(clonar, &QPushButton::clicked, this, &JanelaCadastro::clonar);
    }
    vc->addLayout(botoesConsulta);
    connect(procura, &QPushButton::clicked, this, &JanelaCadastro::procurar);
    // Enter in the search box runs the same search as the Procurar button.
    connect(m_pesquisa, &QLineEdit::returnPressed, this, &JanelaCadastro::procurar);
    connect(incluir, &QPushButton::clicked, this, &JanelaCadastro::incluir);
    connect(alterar, &QPushButton::clicked, this, &JanelaCadastro::alterar);
    return consulta;
}

// Page 1: the record, its fields on a grid.
QWidget *JanelaCadastro::montaCadastro()
{
    auto *cadastro = new QWidget;
    cadastro->setObjectName(QStringLiteral("Cadastro"));
    auto *vr = new QVBoxLayout(cadastro);
    auto *frame = new QGroupBox(cadastro);
    frame->setObjectName(m_config.nomeFrame);
    auto *grade = new QGridLayout(frame);
    grade->setHorizontalSpacing(12);
    grade->setVerticalSpacing(8);
    bool crescem = false;
    // Each field goes into its own grid cell, spanning `largura` columns; fields are created in
    // list order, which is also their tab order.
    for (const CampoJanela &c : m_config.campos) {
        QWidget *bloco = criaCampo(c);
        grade->addWidget(bloco, c.linha, c.coluna, 1, c.largura);
        if (c.tipo == CampoJanela::Tipo::Multilinha) {
            grade->setRowStretch(c.linha, 1);
            crescem = true;
        }
    }
    // With no multi-line field, an empty row past the last one takes the spare height, so the
    // fields stay at the top. For example, fields on rows 0 to 3 make rowCount() 4, and row 4
    // stretches.
    if (!crescem)
        grade->setRowStretch(grade->rowCount(), 1);
    // Entry i sets the stretch of column i; columns past the end of the list keep Qt's default of
    // 0.
    for (int i = 0; i < m_config.estiramento.size(); ++i)
        grade->setColumnStretch(i, m_config.estiramento[i]);
    vr->addWidget(frame, 1);
    QLabel *legenda = Cria_Rotulo(cadastro, QString(), QStringLiteral("( * ) Campos de preenchimento obrigatórios"));
    vr->addWidget(legenda);
    auto *botoesCadastro = new QHBoxLayout;
    botoesCadastro->addStretch(1);
    auto *gravar = Botao_Cadastro(cadastro, m_config.nomeGravar, QStringLiteral("Gravar"));
    auto *cancelar = Botao_Cadastro(cadastro, m_config.nomeCancelar, m_config.textoCancelar);
    botoesCadastro->addWidget(gravar);
    botoesCadastro->addWidget(cancelar);
    vr->addLayout(botoesCadastro);
    connect(cancelar, &QPushButton::clicked, this, &JanelaCadastro::cancelar);
    connect(gravar, &QPushButton::clicked, this, &JanelaCadastro::gravar);
    return cadastro;
}

JanelaCadastro::~JanelaCadastro() = default;

std::optional<qint64> JanelaCadastro::chaveEscolhida() const
{
    return m_lista->chave();
}

ListView *JanelaCadastro::lista() const
{
    return m_lista->lista();
}

QWidget *JanelaCadastro::criaCampo(const CampoJanela &c)
{
    auto *bloco = new QWidget;
    auto *v = new QVBoxLayout(bloco);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    // A check box shows its caption itself, so it gets no caption row.
    if (c.tipo != CampoJanela::Tipo::Marca) {
        auto *titulo = new QHBoxLayout;
        titulo->setSpacing(3);
        titulo->addWidget(Cria_Rotulo(bloco, QString(), c.rotulo));
        if (c.estrela)
            titulo->addWidget(Cria_Estrela(bloco));
        titulo->addStretch(1);
        v->addLayout(titulo);
    }

    QWidget *controle = nullptr;
    switch (c.tipo) {
    case CampoJanela::Tipo::Chave: {
        QLineEdit *e = Cria_Linha(bloco, c.nome);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setMaximumWidth(110);
        // Kept so Habilita_botoes and Salvar can write the key text; if several Chave fields are
        // configured, the last one created is kept.
        m_chaveBox = e;
        controle = e;
        break;
    }
    case CampoJanela::Tipo::Texto:
    case CampoJanela::Tipo::Numero:
    case CampoJanela::Tipo::Mascara: {
        QLineEdit *e = Cria_Linha(bloco, c.nome, c.maximo);
        // The limit is a digit count: maximo 4 gives \d{0,4}, which accepts "0123" and rejects
        // "12345". With no limit, 18 digits is the longest run that always fits in a qint64.
        if (c.tipo == CampoJanela::Tipo::Numero)
            e->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("\\d{0,%1}").arg(c.maximo > 0 ? c.maximo : 18)), e));
        if (c.tipo == CampoJanela::Tipo::Mascara)
            e->setInputMask(c.mascara);
        controle = e;
        break;
    }
    case CampoJanela::Tipo::Lista: {
        auto *b = new QComboBox(bloco);
        b->setObjectName(c.nome);
        b->setEditable(false);
        b->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        b->setMinimumContentsLength(12);
        controle = b;
        break;
    }
    case CampoJanela::Tipo::ListaTexto: {
        auto *b = new QComboBox(bloco);
        b->setObjectName(c.nome);
        b->setEditable(true);
        b->setInsertPolicy(QComboBox::NoInsert);
        b->setCompleter(nullptr);
        // Typed keys are discarded: the text comes from the items or the record.
        b->lineEdit()->setReadOnly(true);
        b->addItems(c.itens);
        // Starts with no item chosen and an empty text, so a new record does not show the first
        // item.
        b->setCurrentIndex(-1);
        b->setEditText(QString());
        b->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        b->setMinimumContentsLength(10);
        controle = b;
        break;
    }
    case CampoJanela::Tipo::Multilinha: {
        QPlainTextEdit *t = Cria_Texto(bloco, c.nome, 0, 0);
        t->setMinimumHeight(90);
        controle = t;
        break;
    }
    case CampoJanela::Tipo::Marca:
        // Adds a blank line as tall as a caption, so the check box lines up with the captioned
        // controls in the same grid row.
        v->addSpacing(bloco->fontMetrics().height() + 2);  // in line with the captioned fields
        controle = new QCheckBox(c.rotulo, bloco);
        controle->setObjectName(c.nome);
        break;
    }
    if (c.obrigatorio)
        Marca_Obrigatorio(controle);
    v->addWidget(controle);
    // Keyed by objectName; QHash::insert replaces, so two fields with the same name leave only the
    // later control reachable by name.
    m_campos.insert(c.nome, controle);
    return bloco;
}

void JanelaCadastro::aviso(const QString &texto, int flags)
{
    Avisa(this, texto, flags);
}

void JanelaCadastro::recarrega(ModoLista modo)
{
    m_lista->recarrega(modo);
}

void JanelaCadastro::carregaFontes(CampoJanela::Tipo tipo)
{
    for (const CampoJanela &c : m_config.campos) {
        // Only Lista and ListaTexto are asked for, and both create QComboBox controls, so the cast
        // gives the combo itself.
        if (c.tipo == tipo && c.fonte)
            c.fonte(qobject_cast<QComboBox *>(m_campos.value(c.nome)));
    }
}

void JanelaCadastro::focaCampo(const QString &nome)
{
    if (QWidget *w = m_campos.value(nome))
        w->setFocus(Qt::OtherFocusReason);
}

bool JanelaCadastro::carregaRegistro(qint64 chave)
{
    const Resultado lido = m_registro.Carrega(chave);
    // The box names the read, as it always has: kept on purpose.
    if (Avisa_Leitura(this, lido, chave, QStringLiteral("Função Envia_dados")))
        return true;
    // Deleted since the list was filled (in another window, perhaps).
    if (lido == Resultado::NaoEncontrado)
        recarrega(ModoLista::Todos);
    return false;
}

void JanelaCadastro::preencheCampos()
{
    for (const CampoJanela &c : m_config.campos) {
        QWidget *w = m_campos.value(c.nome);
        // Fields with no record column (such as the key box) and names with no control are
        // skipped.
        if (c.campo.isEmpty() || !w)
            continue;
        const QVariant v = m_registro.ValorDe(c.campo);
        switch (c.tipo) {
        // The key box is written by Habilita_botoes, not from the record.
        case CampoJanela::Tipo::Chave:
            break;
        case CampoJanela::Tipo::Texto:
        case CampoJanela::Tipo::Numero:
        case CampoJanela::Tipo::Mascara:
            static_cast<QLineEdit *>(w)->setText(v.toString());
            break;
        case CampoJanela::Tipo::Lista:
            // Lists hold keys, so the item is chosen by the stored key rather than by its text.
            Seleciona_Chave(static_cast<QComboBox *>(w), v.toLongLong());
            break;
        case CampoJanela::Tipo::ListaTexto: {
            auto *b = static_cast<QComboBox *>(w);
            const int i = b->findText(v.toString(), Qt::MatchExactly);
            // A stored text that matches no item gives index -1, and the text is then shown as is,
            // so legacy values still display.
            b->setCurrentIndex(i);
            if (i < 0)
                b->setEditText(v.toString());
            break;
        }
        case CampoJanela::Tipo::Multilinha:
            static_cast<QPlainTextEdit *>(w)->setPlainText(v.toString());
            break;
        case CampoJanela::Tipo::Marca:
            static_cast<QCheckBox *>(w)->setChecked(v.toBool());
            break;
        }
    }
}

void JanelaCadastro::copiaCampos()
{
    for (const CampoJanela &c : m_config.campos) {
        QWidget *w = m_campos.value(c.nome);
        if (c.campo.isEmpty() || !w)
            continue;
        // Trims only the free-text kinds and only while `apara` is set; Numero and Mascara are
        // always trimmed.
        auto texto = [&c](const QString &t) { return c.apara ? t.trimmed() : t; };
        QVariant v;
        switch (c.tipo) {
        case CampoJanela::Tipo::Chave:
            continue;
        case CampoJanela::Tipo::Texto:
            v = texto(static_cast<QLineEdit *>(w)->text());
            break;
        case CampoJanela::Tipo::Numero:
            // An empty box gives 0 here, but confereCampos has already rejected an empty Numero
            // before Salvar reaches this point.
            v = QVariant::fromValue<qint64>(static_cast<QLineEdit *>(w)->text().trimmed().toLongLong());
            break;
        case CampoJanela::Tipo::Mascara:
            // When Campo_Vazio reports the box empty, an empty string is stored instead of the box
            // text.
            v = Campo_Vazio(w) ? QString() : static_cast<QLineEdit *>(w)->text().trimmed();
            break;
        case CampoJanela::Tipo::Lista:
            // No item chosen stores key 0.
            v = QVariant::fromValue<qint64>(Chave_Combo(static_cast<QComboBox *>(w)).value_or(0));
            break;
        case CampoJanela::Tipo::ListaTexto:
            v = texto(static_cast<QComboBox *>(w)->currentText());
            break;
        case CampoJanela::Tipo::Multilinha:
            v = texto(static_cast<QPlainTextEdit *>(w)->toPlainText());
            break;
        case CampoJanela::Tipo::Marca:
            v = static_cast<QCheckBox *>(w)->isChecked();
            break;
        }
        m_registro.DefineValor(c.campo, v);
    }
}

bool JanelaCadastro::confereCampos()
{
    for (const CampoJanela &c : m_config.campos) {
        // Only line-edit controls are checked: Chave, Texto, Numero and Mascara; combos,
        // multi-line boxes and check boxes are passed over.
        auto *e = qobject_cast<QLineEdit *>(m_campos.value(c.nome));
        if (!e)
            continue;
        bool ruim = false;
        if (c.tipo == CampoJanela::Tipo::Numero) {
            bool ok = false;
            // An empty Numero fails to parse, so it raises the field's `aviso` even when the field
            // is not required.
            e->text().trimmed().toLongLong(&ok);
            ruim = !ok;
        } else if (c.tipo == CampoJanela::Tipo::Mascara) {
            // An empty masked box passes here; whether it may be empty is decided by the
            // required-field check in Salvar.
            ruim = !Campo_Vazio(e) && !e->hasAcceptableInput();
        }
        if (ruim) {
            Avisa(this, c.aviso, Msg::Exclamation, e);
            return false;
        }
        // When altering, a stored value that the user did not touch is not run through `valida`
        // again.
        const bool digitado = m_edicao.Incluindo() || e->isModified();
        if (c.valida && digitado && !Campo_Vazio(e) && !c.valida(e->text())) {
            Avisa(this, c.avisoInvalido, Msg::Exclamation, e);
            return false;
        }
    }
    return true;
}

bool JanelaCadastro::copiaPesquisa(const QString &texto, ModoLista &)
{
    // The base search copies the text into the record and keeps the mode it was given, which is
    // Pesquisa from procurar.
    m_registro.DefinePesquisa(texto);
    return true;
}

void JanelaCadastro::Habilita_botoes(const Edicao &edicao)
{
    m_edicao = edicao;
    const bool edita = edicao.Editando();
    // Only on the record page: an existing key, such as 12, shows as "0012", and a new record
    // shows AutNum.
    if (m_chaveBox && edita)
        m_chaveBox->setText(edicao.Alterando() ? Fmt::zeros(edicao.Chave(), 4) : AutNum);
    // Alterna_Tab is called only when page 1's enabled state differs from the wanted one, so
    // calling again with the same state leaves the pages as they are.
    if (m_tab->isTabEnabled(1) != edita)
        Alterna_Tab(m_tab);
    if (edita)
        focaCampo(edicao.Alterando() ? m_config.focoAlterar : m_config.focoIncluir);
}

// The picked record into the fields; false when it could not be read.
bool JanelaCadastro::carregaEscolhido(qint64 chave)
{
    // The list loads and the record read below share one UmaAcao scope.
    UmaAcao acao;
    carregaFontes(CampoJanela::Tipo::Lista);
    // On failure nothing is filled, and the callers stay on the list page.
    if (!carregaRegistro(chave))
        return false;
    preencheCampos();
    return true;
}

void JanelaCadastro::incluir()
{
    // Clears the controls before the lists are reloaded and before preparaNovo sets the register's
    // defaults, so those defaults are not wiped.
    Limpa_Controles(this);
    UmaAcao acao;
    carregaFontes(CampoJanela::Tipo::Lista);
    preparaNovo();
    Habilita_botoes(Edicao::Inclusao());
}

void JanelaCadastro::alterar()
{
    const std::optional<qint64> escolhida = m_lista->chaveOuAviso();
    // With no picked row, chaveOuAviso has already warned the user, and nothing more happens.
    if (escolhida && carregaEscolhido(*escolhida))
        Habilita_botoes(Edicao::Alteracao(*escolhida));
}

void JanelaCadastro::clonar()
{
    const std::optional<qint64> escolhida = m_lista->chaveOuAviso();
    if (!escolhida)
        return;
    // The fields are cleared, then filled from the picked record, and then entered as a new
    // record, so Gravar inserts a copy and leaves the original untouched.
    Limpa_Controles(this);
    if (carregaEscolhido(*escolhida))
        Habilita_botoes(Edicao::Inclusao());
}

void JanelaCadastro::cancelar()
{
    // A default Edicao is the browsing state: page 1 locks again, and the key box and focus are
    // left alone.
    Habilita_botoes(Edicao());
}

bool JanelaCadastro::Salvar()
{
    // Browsing has no Gravacao mode, so this early return is what makes the later *Modo() always
    // hold a value.
    if (!m_edicao.Editando())
        return false;
    // Required fields are checked first, then the per-type checks; the first failure focuses the
    // offending control and stops the save.
    if (QWidget *vazio = Verifica_Campos(this)) {
        Avisa(this, m_config.avisoObrigatorio, Msg::Exclamation, vazio);
        return false;
    }
    if (!confereCampos())
        return false;
    if (m_chaveBox && m_chaveBox->text() == AutNum)
        m_chaveBox->setText(QStringLiteral("0"));
    copiaCampos();
    // The key comes from the edit state, not from the key box, whose text is only for display.
    m_registro.DefineChave(m_edicao.Chave());
    // When storing fails, the window stays on the record page with the user's input still in
    // place.
    if (!m_registro.Grava(this, *m_edicao.Modo()))
        return false;
    Habilita_botoes(Edicao());
    return true;
}

void JanelaCadastro::gravar()
{
    // Refilling after a save shows the stored row and clears the pick.
    if (Salvar())
        recarrega(ModoLista::Todos);
}

void JanelaCadastro::procurar()
{
    ModoLista modo = ModoLista::Pesquisa;
    if (!copiaPesquisa(m_pesquisa->text(), modo))
        return;
    recarrega(modo);
}
