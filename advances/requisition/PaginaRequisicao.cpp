/*
 * Builds the requisition form page in one of two forms: a process, numbered by a counter, or a
 * stand-alone requisition, identified by a typed code. Mostra puts a DadosRequisicao into the
 * fields, Confere checks them, and Copia writes them back. The combo handlers cascade: the body
 * reloads the authorisers and types, the type reloads the allocations of the current year, and the
 * authoriser and servant fetch their identity through the shared gExecutor and gTomador. Changes
 * the user makes are reported by the alterada signal; changes made while Mostra runs are not.
 */
#include "advances/requisition/PaginaRequisicao.h"

#include "advances/processes/DadosRequisicao.h"
#include "core/platform/base/Clock.h"
#include "core/platform/base/Money.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/records/Listas.h"
#include "core/routines/Avisos.h"
#include "core/routines/Numeros.h"
#include "core/routines/Valores.h"
#include "core/widgets/ComboRecarregavel.h"
#include "core/widgets/Janelas.h"
#include "registers/cDotacao.h"
#include "registers/cExecutor.h"
#include "registers/cOrgao.h"
#include "registers/cTipos.h"
#include "registers/cTomador.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <functional>

namespace {

// Digits of a stand-alone requisition's code: any stored key fits.
constexpr int CodigoMaximo = 18;

// Every list of the page is made here, sized to show at least 12 characters.
ComboRecarregavel *lista(QWidget *pai, const QString &nome)
{
    auto *c = new ComboRecarregavel(pai);
    c->setObjectName(nome);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(12);
    return c;
}

// A box that only shows what the window puts in it, on the button face.
QLineEdit *mostrador(QWidget *pai, const QString &nome)
{
    QLineEdit *t = Cria_Linha(pai, nome);
    t->setReadOnly(true);
    t->setFocusPolicy(Qt::NoFocus);
    t->setBackgroundRole(QPalette::Button);
    // The Base colour is set as well, since a line edit paints its field with Base rather than its
    // background role.
    QPalette p = t->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    t->setPalette(p);
    return t;
}

// Refills a list as it drops down, keeping what was chosen: an item the new
// rows no longer hold (a servant made inactive since) stays on the list.
void recarregaMantendo(QComboBox *combo, const std::function<void()> &carrega)
{
    // For example, a chosen servant with data 42 is made inactive; after the reload findData(42)
    // fails, so the old text and data are appended and chosen again. With no prior choice, the
    // list is left as carrega filled it. Matching uses the item data when there is any, otherwise
    // the exact text.
    const int i = combo->currentIndex();
    const QString texto = i >= 0 ? combo->itemText(i) : QString();
    const QVariant dado = i >= 0 ? combo->itemData(i) : QVariant();
    // Blocked signals keep the reload and reselection from reaching any handler connected to the
    // combo.
    const QSignalBlocker bloqueio(combo);
    carrega();
    if (i < 0)
        return;
    int j = dado.isValid() ? combo->findData(dado) : combo->findText(texto, Qt::MatchExactly);
    if (j < 0) {
        combo->addItem(texto, dado);
        j = combo->count() - 1;
    }
    combo->setCurrentIndex(j);
}

// Chooses the item of that key as the user would, running its click.
void escolhe(QComboBox *combo, qint64 chave, const std::function<void()> &clique)
{
    // Selecting from code does not emit activated, which the handlers listen to, so the click is
    // run by hand. It runs only when the key was found.
    if (Seleciona_Chave(combo, chave))
        clique();
}

}  // namespace

PaginaRequisicao::PaginaRequisicao(Forma forma, QWidget *parent)
    : QFrame(parent)
    , m_forma(forma)
{
    setObjectName(QStringLiteral("fracadastro"));
    const bool processo = forma == Forma::Processo;
    // The Processo form puts a star on every field. The stand-alone form puts one only where
    // marca(true) is asked, which is the authoriser and the servant, and the other fields get
    // spacing instead.
    const auto marca = [this, processo](bool sempre) { return processo || sempre ? Cria_Estrela(this) : nullptr; };

    m_mskprocesso = Cria_Linha(this, QStringLiteral("mskprocesso"));
    if (processo) {
        // The number comes from the counter: nothing typed goes in.
        m_mskprocesso->setReadOnly(true);
        // Four digits, a slash and two digits make the 7 characters of the length, with '_' for
        // the blanks.
        m_mskprocesso->setInputMask(QStringLiteral("9999/99;_"));
        m_mskprocesso->setMaxLength(7);
    } else {
        // The code the database gave the stand-alone requisition just
        // stored, or the code of another one typed to print it: digits only,
        // as many as a key holds.
        m_mskprocesso->setMaxLength(CodigoMaximo);
        // Empty up to 18 digits is accepted while typing.
        m_mskprocesso->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d{0,%1}").arg(CodigoMaximo)), m_mskprocesso));
    }
    m_mskprocesso->setMaximumWidth(110);

    m_dtpdata = Cria_Data(this, QStringLiteral("dtpdata"));

    auto *orgao = lista(this, QStringLiteral("cmbOrgao"));
    // Each time the list drops down it is reloaded, keeping the body already chosen.
    orgao->aoAbrir = [orgao] { recarregaMantendo(orgao, [orgao] { cOrgao::Carrega_Combo(orgao); }); };
    m_cmbOrgao = orgao;

    auto *fraOrdenador = new QGroupBox(QStringLiteral("Ordenador:"), this);
    fraOrdenador->setObjectName(QStringLiteral("Frame2"));
    m_cmbOrdenador = lista(fraOrdenador, QStringLiteral("cmbOrdenador"));
    m_txtid = mostrador(fraOrdenador, QStringLiteral("txtid"));

    auto *fraResponsavel = new QGroupBox(QStringLiteral("Responsável:"), this);
    fraResponsavel->setObjectName(QStringLiteral("Frame3"));
    auto *responsavel = lista(fraResponsavel, QStringLiteral("cmbResponsavel"));
    // On drop-down only active servants are reloaded, while Carrega_Listas fills the first list
    // through cTomador::Carrega_Combo.
    responsavel->aoAbrir = [responsavel] {
        recarregaMantendo(responsavel, [responsavel] { cTomador::Carrega_Ativos(responsavel); });
    };
    m_cmbResponsavel = responsavel;
    m_txtid2 = mostrador(fraResponsavel, QStringLiteral("txtid2"));
    m_txtcargo = Cria_Oculta(fraResponsavel, QStringLiteral("txtcargo"));

    m_cmbTipo = lista(this, QStringLiteral("cmbTipo"));
    m_mskvalor = Cria_Linha(this, QStringLiteral("mskvalor"), 64);
    m_mskvalor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_mskvalor->setMaximumWidth(140);
    auto *ficha = lista(this, QStringLiteral("cmbficha"));
    ficha->digitacaoIgnorada = true;
    ficha->setMinimumContentsLength(6);
    // Allocations depend on the type, so with no type chosen the list is left as it is. They are
    // loaded for the current calendar year.
    ficha->aoAbrir = [this, ficha] {
        const std::optional<qint64> tipo = Chave_Combo(m_cmbTipo);
        if (tipo)
            recarregaMantendo(ficha, [ficha, tipo] { cDotacao::Carrega_Fichas(ficha, *tipo, Clock::today().year()); });
    };
    m_cmbficha = ficha;

    m_txtjustificativa = Cria_Texto(this, QStringLiteral("txtjustificativa"), 0, 0);
    // Its scroll bar shows only when the text outgrows the box.
    m_txtjustificativa->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_txtjustificativa->setMinimumHeight(110);

    for (QWidget *w : std::initializer_list<QWidget *>{m_cmbOrgao, m_cmbOrdenador, m_cmbResponsavel, m_cmbTipo,
                                                       m_cmbficha, m_mskvalor, m_txtjustificativa})
        Marca_Obrigatorio(w);

    // Layout: number and date; body; authoriser and servant in their frames;
    // type, amount and allocation; justification; the legend.
    const auto com = [](QWidget *campo, QLabel *marca) {
        auto *h = new QHBoxLayout;
        h->setSpacing(3);
        h->addWidget(campo, 1);
        if (marca)
            h->addWidget(marca);
        else
            h->addSpacing(8);
        return h;
    };
    auto *g = new QGridLayout(this);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(6);
    int linha = 0;
    // The number's label follows the form: "Processo" or "Código".
    g->addWidget(Cria_Rotulo(this, QString(), processo ? QStringLiteral("Processo") : QStringLiteral("Código")), linha, 0);
    auto *numero = new QHBoxLayout;
    numero->addLayout(com(m_mskprocesso, marca(false)));
    numero->addSpacing(24);
    numero->addWidget(Cria_Rotulo(this, QString(), QStringLiteral("Data")));
    numero->addLayout(com(m_dtpdata, marca(false)));
    numero->addStretch(1);
    g->addLayout(numero, linha++, 1, 1, 3);
    g->addWidget(Cria_Rotulo(this, QString(), QStringLiteral("Orgão (Secretaria)")), linha, 0);
    g->addLayout(com(m_cmbOrgao, marca(false)), linha++, 1, 1, 3);

    // Inside its frame, each person gets the combo with its star above the read-only identity box.
    const auto pessoa = [&com](QGroupBox *frame, QComboBox *combo, QLineEdit *ident, QLabel *marca) {
        auto *v = new QVBoxLayout(frame);
        v->setSpacing(4);
        v->addLayout(com(combo, marca));
        v->addWidget(ident);
    };
    pessoa(fraOrdenador, m_cmbOrdenador, m_txtid, marca(true));
    pessoa(fraResponsavel, m_cmbResponsavel, m_txtid2, marca(true));
    // The authoriser frame takes columns 0 and 1, and the servant frame takes columns 2 and 3 of
    // the same row.
    g->addWidget(fraOrdenador, linha, 0, 1, 2);
    g->addWidget(fraResponsavel, linha++, 2, 1, 2);

    g->addWidget(Cria_Rotulo(this, QString(), QStringLiteral("Finalidade")), linha, 0);
    auto *valores = new QHBoxLayout;
    valores->addLayout(com(m_cmbTipo, marca(false)), 3);
    valores->addSpacing(12);
    valores->addWidget(Cria_Rotulo(this, QString(), QStringLiteral("Valor")));
    valores->addLayout(com(m_mskvalor, marca(false)), 2);
    valores->addSpacing(12);
    valores->addWidget(Cria_Rotulo(this, QString(), QStringLiteral("Dotação")));
    valores->addLayout(com(m_cmbficha, marca(false)), 1);
    g->addLayout(valores, linha++, 1, 1, 3);

    QLabel *rotulo = Cria_Rotulo(this, QString(),
                                 QStringLiteral("Justificativa (Qual a necessidade da aquisição deste adiantamento, se "
                                                "for curso relatar o tipo de curso, cidade, datas e os participantes "
                                                "desta)"));
    rotulo->setWordWrap(true);
    auto *justificativa = new QHBoxLayout;
    justificativa->addWidget(rotulo, 1);
    if (QLabel *m = marca(false))
        justificativa->addWidget(m, 0, Qt::AlignBottom);
    g->addLayout(justificativa, linha++, 0, 1, 4);
    g->addWidget(m_txtjustificativa, linha++, 0, 1, 4);
    if (processo) {
        QLabel *legenda =
            Cria_Rotulo(this, QStringLiteral("lblLegenda"), QStringLiteral("( * ) Campos de preenchimento obrigatórios"));
        g->addWidget(legenda, linha++, 0, 1, 4, Qt::AlignRight);
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    // Both forms give the spare height to the justification box. In the Processo form the rows end
    // at 7 with the legend, so 7 − 2 = 5; in the stand-alone form they end at 6, so 6 − 1 = 5.
    g->setRowStretch(linha - (processo ? 2 : 1), 1);

    // These handlers hang on activated, which fires only for the user's choices; Mostra reaches
    // them through escolhe.
    connect(m_cmbOrgao, &QComboBox::activated, this, &PaginaRequisicao::cmbOrgao_Click);
    connect(m_cmbOrdenador, &QComboBox::activated, this, &PaginaRequisicao::cmbOrdenador_Click);
    connect(m_cmbResponsavel, &QComboBox::activated, this, &PaginaRequisicao::cmbResponsavel_Click);
    connect(m_cmbTipo, &QComboBox::activated, this, &PaginaRequisicao::cmbTipo_Click);
    connect(m_mskvalor, &QLineEdit::editingFinished, this, &PaginaRequisicao::mskvalor_LostFocus);

    // What the user changes in the requisition: a choice of a list, the
    // date, the amount, the justification.
    const auto alteracao = [this] {
        if (!m_mostrando)
            emit alterada();
    };
    for (QComboBox *combo : {m_cmbOrgao, m_cmbOrdenador, m_cmbResponsavel, m_cmbTipo, m_cmbficha})
        connect(combo, &QComboBox::activated, this, alteracao);
    connect(m_dtpdata, &QDateEdit::dateChanged, this, alteracao);
    connect(m_mskvalor, &QLineEdit::textEdited, this, alteracao);
    connect(m_txtjustificativa, &QPlainTextEdit::textChanged, this, alteracao);
}

QFrame *PaginaRequisicao::Frame1(QWidget *janela, const QList<std::pair<QString, QString>> &botoes,
                                 QList<QPushButton *> *criados)
{
    // Builds a bar of cadastre buttons in the order given and appends each to *criados, which must
    // not be null.
    auto *frame = new QFrame(janela);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto *linha = new QHBoxLayout(frame);
    linha->setContentsMargins(6, 4, 6, 4);
    for (const auto &[nome, texto] : botoes) {
        QPushButton *b = Botao_Cadastro(frame, nome, texto);
        b->setMinimumHeight(30);
        linha->addWidget(b);
        criados->append(b);
    }
    return frame;
}

// Fills four lists. The allocation list is left empty until a type is chosen.
void PaginaRequisicao::Carrega_Listas()
{
    cOrgao::Carrega_Combo(m_cmbOrgao);
    cTomador::Carrega_Combo(m_cmbResponsavel);
    cTipos::Carrega_Combo(m_cmbTipo);
    cExecutor::Carrega_Combo(m_cmbOrdenador);
}

void PaginaRequisicao::cmbOrgao_Click()
{
    const std::optional<qint64> orgao = Chave_Combo(m_cmbOrgao);
    if (!orgao)
        return;
    // The authoriser list is about to be reloaded for the new body, so the identity shown for the
    // old choice is cleared.
    m_txtid->clear();
    cExecutor::Carrega_DoOrgao(m_cmbOrdenador, *orgao, !m_todosOrdenadores);
    // The types are narrowed to the chosen body. The allocation list is not touched here.
    cTipos::Carrega_DoOrgao(m_cmbTipo, *orgao);
}

void PaginaRequisicao::cmbOrdenador_Click()
{
    const std::optional<qint64> ordem = Chave_Combo(m_cmbOrdenador);
    if (!ordem)
        return;
    cExecutor &e = gExecutor();
    // Sets Ordem on the shared gExecutor, so any other user of it sees this authoriser afterwards.
    e.Ordem = *ordem;
    if (e.CarregaList(this))
        m_txtid->setText(QStringLiteral("RG: ") + e.RG + QStringLiteral(" - CPF: ") + e.CPF);
    else
        m_txtid->clear();
}

void PaginaRequisicao::cmbResponsavel_Click()
{
    // Cleared first, so a missing key or a failed load leaves both boxes empty rather than showing
    // the previous servant.
    m_txtid2->clear();
    m_txtcargo->clear();
    const std::optional<qint64> id = Chave_Combo(m_cmbResponsavel);
    if (!id)
        return;
    cTomador &t = gTomador();
    t.Ordem = *id;
    if (!t.CarregaList(this))
        return;
    m_txtid2->setText(QStringLiteral("RG: ") + t.RG + QStringLiteral(" - CPF: ") + t.CPF);
    // The post goes to a hidden box, out of sight of the user.
    m_txtcargo->setText(t.Cargo);
}

void PaginaRequisicao::cmbTipo_Click()
{
    // Replaces the allocations with those of the chosen type for the current year.
    if (const std::optional<qint64> tipo = Chave_Combo(m_cmbTipo))
        cDotacao::Carrega_Fichas(m_cmbficha, *tipo, Clock::today().year());
}

void PaginaRequisicao::mskvalor_LostFocus()
{
    // Shown as the office writes amounts once typed: "1.500,00".
    if (const std::optional<Money> v = Le_Valor(m_mskvalor->text()).valor)
        m_mskvalor->setText(v->toString());
}

void PaginaRequisicao::Mostra(const DadosRequisicao &r)
{
    // The rollback restores m_mostrando however the method leaves, so alterada is silent only
    // during the fill.
    const QScopedValueRollback<bool> mostrando(m_mostrando, true);
    // The same Seq is shown formatted as a process number in one form and as plain digits in the
    // other.
    m_mskprocesso->setText(m_forma == Forma::Processo ? Formata_Processo(r.Seq) : QString::number(r.Seq));
    m_dtpdata->setDate(r.Data);
    m_mskvalor->setText(r.Valor.toString());
    m_txtjustificativa->setPlainText(r.Justificativa);
    // The order matters. The body's click reloads the authoriser and type lists, so those are
    // chosen only after it. The type's click loads the allocations that the text search below
    // looks in.
    escolhe(m_cmbResponsavel, r.Tomador, [this] { cmbResponsavel_Click(); });
    escolhe(m_cmbOrgao, r.Secretaria, [this] { cmbOrgao_Click(); });
    escolhe(m_cmbOrdenador, r.Orgao, [this] { cmbOrdenador_Click(); });
    escolhe(m_cmbTipo, r.Finalidade, [this] { cmbTipo_Click(); });
    // An empty Ficha not found in the list gives index −1, which leaves no allocation chosen.
    int i = m_cmbficha->findText(r.Ficha, Qt::MatchExactly);
    if (i < 0 && !r.Ficha.isEmpty()) {
        // An allocation of another year than the current one.
        m_cmbficha->addItem(r.Ficha);
        i = m_cmbficha->count() - 1;
    }
    m_cmbficha->setCurrentIndex(i);
}

bool PaginaRequisicao::Confere()
{
    // The first required field found empty is named to Avisa, and nothing else is checked.
    if (QWidget *vazio = Verifica_Campos(this)) {
        Avisa(window(), QStringLiteral("Todos os campos obrigatórios devem ser preenchidos!!"),
              Msg::OKOnly | Msg::Exclamation, vazio);
        return false;
    }
    const std::optional<Money> valor = Le_Valor(m_mskvalor->text()).valor;
    // A value that does not read, zero or a negative amount is refused. The message quotes the
    // upper limit from Texto_Valor_Maximo.
    if (!valor || *valor <= Money()) {
        Avisa(window(),
              QStringLiteral("Informe o valor requisitado, maior que zero e até %1, como 1.500,00 !!")
                  .arg(Texto_Valor_Maximo()),
              Msg::OKOnly | Msg::Exclamation, m_mskvalor);
        return false;
    }
    // A valid amount is rewritten in the office's format before it is accepted.
    m_mskvalor->setText(valor->toString());
    return true;
}

void PaginaRequisicao::Copia(DadosRequisicao &r) const
{
    // A list with no choice writes key 0, and an amount that does not read writes a zero Money, so
    // this is run after Confere has passed. Seq is not written.
    r.Data = m_dtpdata->date();
    r.Orgao = Chave_Combo(m_cmbOrdenador).value_or(0);
    r.Tomador = Chave_Combo(m_cmbResponsavel).value_or(0);
    r.Valor = Le_Valor(m_mskvalor->text()).valor.value_or(Money());
    r.Finalidade = Chave_Combo(m_cmbTipo).value_or(0);
    r.Justificativa = m_txtjustificativa->toPlainText();
    // The allocation is stored as its shown text, not as a key.
    r.Ficha = m_cmbficha->currentText();
}
