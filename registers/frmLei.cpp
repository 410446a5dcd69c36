/*
 * Builds by hand the window for legal clauses, without JanelaCadastro. A strip of Incluir, Gravar,
 * Alterar and Cancel buttons sits beside a record frame and a list fed by gInciso. Habilita_botoes
 * keeps the editing state in m_edicao and switches the widgets to match, and gravar reads that
 * state to choose the record's key and the Gravacao mode. The type box reloads from cTipos each
 * time it opens. Picking an item writes the type's key into Text3, and that box, not the visible
 * text, is what gets stored. The loads and saves go through the shared gInciso instance.
 */
#include "registers/frmLei.h"

#include "core/platform/base/Formats.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/lists/ListView.h"
#include "core/records/Listas.h"
#include "core/routines/Avisos.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/ComboRecarregavel.h"
#include "core/widgets/Janelas.h"
#include "registers/ListaCadastro.h"
#include "registers/cInciso.h"
#include "registers/cTipos.h"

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
#include <QVBoxLayout>

namespace {

// Shown in Text1 while a new clause is being entered; the key that is saved comes from m_edicao,
// not from this box.
const QString AutNum = QStringLiteral("Aut.Num.");

}  // namespace

frmLei::frmLei(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    Prepara_Janela_Ajustavel(this, QStringLiteral("frmLei"), QStringLiteral("Inciso"), QSize(880, 560));

    auto *raiz = new QVBoxLayout(this);
    auto *corpo = new QHBoxLayout;
    raiz->addLayout(corpo, 1);

    // The strip of buttons along the left edge.
    auto *faixa = new QFrame(this);
    faixa->setObjectName(QStringLiteral("Picture1"));
    faixa->setFrameShape(QFrame::StyledPanel);
    auto *vf = new QVBoxLayout(faixa);
    m_command1_3 = Botao_Cadastro(faixa, QStringLiteral("Command1_3"), QStringLiteral("Incluir"));
    m_command3 = Botao_Cadastro(faixa, QStringLiteral("Command3"), QStringLiteral("Gravar"));
    m_command1_1 = Botao_Cadastro(faixa, QStringLiteral("Command1_1"), QStringLiteral("Alterar"));
    m_command1_0 = Botao_Cadastro(faixa, QStringLiteral("Command1_0"), QStringLiteral("Cancel"));
    for (QPushButton *b : {m_command1_3, m_command3, m_command1_1, m_command1_0}) {
        b->setMinimumHeight(34);
        vf->addWidget(b);
    }
    vf->addStretch(1);
    corpo->addWidget(faixa);

    auto *direita = new QVBoxLayout;
    corpo->addLayout(direita, 1);

    // The record frame.
    m_frame1 = new QGroupBox(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    auto *g = new QGridLayout(m_frame1);
    m_text1 = Cria_Linha(m_frame1, QStringLiteral("Text1"));
    m_text1->setReadOnly(true);
    m_text1->setMaximumWidth(100);
    // The items are reloaded each time the list opens, so types registered elsewhere while this
    // window is up become available.
    auto *tipo = new ComboRecarregavel(m_frame1);
    tipo->aoAbrir = [this] { carregaTipos(); };
    m_combo1 = tipo;
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    // The box is editable to show a name that is not in its items, and NoInsert keeps typed text
    // from becoming a new item.
    m_combo1->setEditable(true);
    m_combo1->setInsertPolicy(QComboBox::NoInsert);
    m_combo1->setMinimumContentsLength(20);
    // Holds the type key padded to three digits. The user cannot focus it, and it changes only
    // through an activated item, alterar, incluir or cancelar.
    m_text3 = Cria_Linha(m_frame1, QStringLiteral("Text3"));
    m_text3->setReadOnly(true);
    m_text3->setFocusPolicy(Qt::NoFocus);
    m_text3->setMaximumWidth(60);
    m_text2 = Cria_Texto(m_frame1, QStringLiteral("Text2"), 0, 0);
    m_text2->setMinimumHeight(80);
    m_text4 = Cria_Linha(m_frame1, QStringLiteral("Text4"));
    m_combo4 = new QComboBox(m_frame1);
    m_combo4->setObjectName(QStringLiteral("Combo4"));
    m_combo4->setEditable(true);
    m_combo4->setInsertPolicy(QComboBox::NoInsert);
    // The preset terms are only suggestions. The validator admits up to four digits, and empty
    // text is left for gravar to refuse.
    m_combo4->addItems({QStringLiteral("05"), QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("60"),
                        QStringLiteral("90")});
    // No preset is selected at first, so the term starts blank instead of showing "05".
    m_combo4->setCurrentIndex(-1);
    m_combo4->setEditText(QString());
    m_combo4->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), m_combo4));
    m_check1 = new QCheckBox(QStringLiteral("ATIVO"), m_frame1);
    m_check1->setObjectName(QStringLiteral("Check1"));

    g->addWidget(Cria_Rotulo(m_frame1, QString(), QStringLiteral("Seq")), 0, 0);
    g->addWidget(m_text1, 0, 1);
    g->addWidget(Cria_Rotulo(m_frame1, QString(), QStringLiteral("Tipo")), 0, 2, Qt::AlignRight);
    auto *linhaTipo = new QHBoxLayout;
    linhaTipo->addWidget(m_combo1, 1);
    linhaTipo->addWidget(m_text3);
    g->addLayout(linhaTipo, 0, 3, 1, 3);
    g->addWidget(Cria_Rotulo(m_frame1, QString(), QStringLiteral("Descrição")), 1, 0, Qt::AlignTop);
    g->addWidget(m_text2, 1, 1, 1, 5);
    g->addWidget(Cria_Rotulo(m_frame1, QString(), QStringLiteral("Categoria")), 2, 0);
    g->addWidget(m_text4, 2, 1, 1, 2);
    g->addWidget(Cria_Rotulo(m_frame1, QString(), QStringLiteral("Prazo")), 2, 3, Qt::AlignRight);
    auto *linhaPrazo = new QHBoxLayout;
    linhaPrazo->addWidget(m_combo4);
    linhaPrazo->addWidget(Cria_Rotulo(m_frame1, QString(), QStringLiteral("dias")));
    linhaPrazo->addStretch(1);
    linhaPrazo->addWidget(m_check1);
    g->addLayout(linhaPrazo, 2, 4, 1, 2);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(4, 1);
    direita->addWidget(m_frame1);

    auto *lista = new ListView(this);
    lista->setObjectName(QStringLiteral("ListView1"));
    m_lista = new ListaCadastro(gInciso(), lista, this, QStringLiteral("Excluir item"));
    direita->addWidget(lista, 1);

    auto *frame2 = new QFrame(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto *h2 = new QHBoxLayout(frame2);
    h2->setContentsMargins(0, 0, 0, 0);
    h2->addStretch(1);
    auto *ok = Botao_Cadastro(frame2, QStringLiteral("Command2"), QStringLiteral("OK"));
    ok->setMinimumHeight(34);
    h2->addWidget(ok);
    raiz->addWidget(frame2);

    connect(m_command1_3, &QPushButton::clicked, this, &frmLei::incluir);
    connect(m_command3, &QPushButton::clicked, this, &frmLei::gravar);
    connect(m_command1_1, &QPushButton::clicked, this, &frmLei::alterar);
    connect(m_command1_0, &QPushButton::clicked, this, &frmLei::cancelar);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    // activated fires only on the user's pick; item data 7 writes "007". An item without data
    // leaves the previous key in place.
    connect(m_combo1, &QComboBox::activated, this, [this](int i) {
        const QVariant k = m_combo1->itemData(i);
        if (k.isValid())
            m_text3->setText(Fmt::zeros(k.toLongLong(), 3));
    });

    // The window opens idle, with the frame disabled and only Incluir and Alterar on.
    Habilita_botoes(Edicao());
    recarrega();
}

void frmLei::aviso(const QString &texto, int flags, QWidget *foco)
{
    Avisa(this, texto, flags, foco);
}

// Carrega_Combo replaces the items; the text shown before the reload is put back so that opening
// the list does not wipe it.
void frmLei::carregaTipos()
{
    const QString texto = m_combo1->currentText();
    cTipos::Carrega_Combo(m_combo1);
    m_combo1->setEditText(texto);
}

std::optional<qint64> frmLei::chaveEscolhida() const
{
    return m_lista->chave();
}

void frmLei::recarrega()
{
    m_lista->recarrega(ModoLista::Todos);
}

// Editing enables the frame together with Gravar and Cancel, and disables Incluir and Alterar;
// idle does the reverse. Text1 is disabled while a change is under way.
void frmLei::Habilita_botoes(const Edicao &edicao)
{
    m_edicao = edicao;
    const bool edita = edicao.Editando();
    m_frame1->setEnabled(edita);
    m_text1->setEnabled(!edicao.Alterando());
    m_command1_3->setEnabled(!edita);
    m_command1_1->setEnabled(!edita);
    m_command3->setEnabled(edita);
    m_command1_0->setEnabled(edita);
}

// Text3 is cleared as well, so gravar refuses the new clause until a type is actually picked.
void frmLei::incluir()
{
    // The category, deadline and active flag of the clause shown last stay.
    m_text1->setText(AutNum);
    m_text2->clear();
    m_text3->clear();
    m_combo1->setCurrentIndex(-1);
    m_combo1->setEditText(QString());
    Habilita_botoes(Edicao::Inclusao());
    m_combo1->setFocus(Qt::OtherFocusReason);
}

void frmLei::alterar()
{
    // Nothing happens unless a row of the list is selected.
    const std::optional<qint64> escolhida = m_lista->chaveOuAviso();
    if (!escolhida)
        return;
    const qint64 chave = *escolhida;
    cInciso &inciso = gInciso();
    inciso.ID = chave;
    // A failed load means the row is missing, and the list is refreshed to drop it.
    if (!inciso.Carrega_lista(this)) {
        recarrega();
        return;
    }
    // A local cTipos reads the type's name without disturbing the shared gTipos instance.
    cTipos tipo;
    const Resultado lido = tipo.Envia_dados(inciso.Tipo);
    if (lido == Resultado::Falhou)  // the box names the read, as it always has: kept on purpose
        Mostra_Erro(this, QStringLiteral("Função Envia_dados"));
    // When the type row is missing, the name box stays blank but Text3 still gets the stored key,
    // so saving keeps that key.
    const bool temTipo = lido == Resultado::Feito;
    m_text1->setText(Fmt::zeros(chave, 4));
    m_text3->setText(Fmt::zeros(inciso.Tipo, 3));
    m_combo1->setCurrentIndex(-1);
    m_combo1->setEditText(temTipo ? tipo.Tipo : QString());
    m_text2->setPlainText(inciso.Descricao);
    m_text4->setText(inciso.Categoria);
    m_combo4->setCurrentIndex(-1);
    // The number is shown without padding, so a term of 5 appears as "5".
    m_combo4->setEditText(QString::number(inciso.Prazo));
    m_check1->setChecked(inciso.Ativo);
    Habilita_botoes(Edicao::Alteracao(chave));
    m_text2->setFocus(Qt::OtherFocusReason);
}

// Like incluir, this leaves the category, term and active flag as they were.
void frmLei::cancelar()
{
    m_text1->clear();
    m_text2->clear();
    m_text3->clear();
    m_combo1->setCurrentIndex(-1);
    m_combo1->setEditText(QString());
    Habilita_botoes(Edicao());
}

void frmLei::gravar()
{
    // The checks run in frame order: type key, description, then term, each focusing the widget it
    // names.
    if (!m_edicao.Editando())
        return;
    if (m_text3->text().isEmpty()) {
        aviso(QStringLiteral("Informe o tipo de adiantamento !!"), Msg::Exclamation, m_combo1);
        return;
    }
    if (m_text2->toPlainText().trimmed().isEmpty()) {
        aviso(QStringLiteral("Informe o tipo de inciso !!"), Msg::Exclamation, m_text2);
        return;
    }
    bool prazoOk = false;
    // A blank term fails the parse and is refused; "0030" is read as 30.
    const qint64 prazo = m_combo4->currentText().trimmed().toLongLong(&prazoOk);
    if (!prazoOk || prazo < 0) {
        aviso(QStringLiteral("Informe o prazo em dias !!"), Msg::Exclamation, m_combo4);
        return;
    }
    // This only changes what Text1 shows; the key stored is taken from m_edicao.
    if (m_text1->text() == AutNum)
        m_text1->setText(QStringLiteral("0"));
    cInciso &inciso = gInciso();
    // The frame's values are copied into the shared instance just before saving, and Modo is read
    // only after the editing check above.
    inciso.ID = m_edicao.Chave();
    inciso.Tipo = m_text3->text().toLongLong();
    inciso.Descricao = m_text2->toPlainText().trimmed();
    inciso.Categoria = m_text4->text().trimmed();
    inciso.Prazo = prazo;
    inciso.Ativo = m_check1->isChecked();
    // A clause not stored (declined or refused) stays on the frame to be mended.
    if (!inciso.Save_inciso(this, *m_edicao.Modo()))
        return;
    // After a successful save, the window goes back to idle and reloads the list so the stored row
    // appears.
    Habilita_botoes(Edicao());
    recarrega();
}
