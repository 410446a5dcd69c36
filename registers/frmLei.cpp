#include "registers/frmLei.h"

#include "core/Listas.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Formats.h"
#include "core/platform/ListView.h"
#include "registers/cInciso.h"
#include "registers/ListaCadastro.h"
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

#include <functional>

namespace {

const QString AutNum = QStringLiteral("Aut.Num.");

// A combo box that refreshes its items each time its list drops down.
class ComboRecarregavel : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> aoAbrir;
    void showPopup() override
    {
        if (aoAbrir)
            aoAbrir();
        QComboBox::showPopup();
    }
};

QPushButton *botao(const QString &nome, const QString &texto, QWidget *pai)
{
    QPushButton *b = Botao_Cadastro(nome, texto, pai);
    b->setMinimumHeight(34);
    return b;
}

QLabel *rotulo(const QString &texto, QWidget *pai)
{
    return new QLabel(texto, pai);
}

} // namespace

frmLei::frmLei(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmLei"));
    setWindowTitle(QStringLiteral("Inciso"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(880, 560);

    auto *raiz = new QVBoxLayout(this);
    auto *corpo = new QHBoxLayout;
    raiz->addLayout(corpo, 1);

    // The strip of buttons along the left edge.
    auto *faixa = new QFrame(this);
    faixa->setObjectName(QStringLiteral("Picture1"));
    faixa->setFrameShape(QFrame::StyledPanel);
    auto *vf = new QVBoxLayout(faixa);
    m_incluir = botao(QStringLiteral("Command1_3"), QStringLiteral("Incluir"), faixa);
    m_gravar = botao(QStringLiteral("Command3"), QStringLiteral("Gravar"), faixa);
    m_alterar = botao(QStringLiteral("Command1_1"), QStringLiteral("Alterar"), faixa);
    m_cancelar = botao(QStringLiteral("Command1_0"), QStringLiteral("Cancel"), faixa);
    for (QPushButton *b : {m_incluir, m_gravar, m_alterar, m_cancelar})
        vf->addWidget(b);
    vf->addStretch(1);
    corpo->addWidget(faixa);

    auto *direita = new QVBoxLayout;
    corpo->addLayout(direita, 1);

    // The record frame.
    m_frame = new QGroupBox(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    auto *g = new QGridLayout(m_frame);
    m_seq = new QLineEdit(m_frame);
    m_seq->setObjectName(QStringLiteral("Text1"));
    m_seq->setReadOnly(true);
    m_seq->setMaximumWidth(100);
    auto *tipo = new ComboRecarregavel(m_frame);
    tipo->aoAbrir = [this] { carregaTipos(); };
    m_tipo = tipo;
    m_tipo->setObjectName(QStringLiteral("Combo1"));
    m_tipo->setEditable(true);
    m_tipo->setInsertPolicy(QComboBox::NoInsert);
    m_tipo->setMinimumContentsLength(20);
    m_chaveTipo = new QLineEdit(m_frame);
    m_chaveTipo->setObjectName(QStringLiteral("Text3"));
    m_chaveTipo->setReadOnly(true);
    m_chaveTipo->setFocusPolicy(Qt::NoFocus);
    m_chaveTipo->setMaximumWidth(60);
    m_descricao = new QPlainTextEdit(m_frame);
    m_descricao->setObjectName(QStringLiteral("Text2"));
    m_descricao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_descricao->setTabChangesFocus(true);
    m_descricao->setMinimumHeight(80);
    m_categoria = new QLineEdit(m_frame);
    m_categoria->setObjectName(QStringLiteral("Text4"));
    m_prazo = new QComboBox(m_frame);
    m_prazo->setObjectName(QStringLiteral("Combo4"));
    m_prazo->setEditable(true);
    m_prazo->setInsertPolicy(QComboBox::NoInsert);
    m_prazo->addItems({QStringLiteral("05"), QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("60"),
                       QStringLiteral("90")});
    m_prazo->setCurrentIndex(-1);
    m_prazo->setEditText(QString());
    m_prazo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), m_prazo));
    m_ativo = new QCheckBox(QStringLiteral("ATIVO"), m_frame);
    m_ativo->setObjectName(QStringLiteral("Check1"));

    g->addWidget(rotulo(QStringLiteral("Seq"), m_frame), 0, 0);
    g->addWidget(m_seq, 0, 1);
    g->addWidget(rotulo(QStringLiteral("Tipo"), m_frame), 0, 2, Qt::AlignRight);
    auto *linhaTipo = new QHBoxLayout;
    linhaTipo->addWidget(m_tipo, 1);
    linhaTipo->addWidget(m_chaveTipo);
    g->addLayout(linhaTipo, 0, 3, 1, 3);
    g->addWidget(rotulo(QStringLiteral("Descrição"), m_frame), 1, 0, Qt::AlignTop);
    g->addWidget(m_descricao, 1, 1, 1, 5);
    g->addWidget(rotulo(QStringLiteral("Categoria"), m_frame), 2, 0);
    g->addWidget(m_categoria, 2, 1, 1, 2);
    g->addWidget(rotulo(QStringLiteral("Prazo"), m_frame), 2, 3, Qt::AlignRight);
    auto *linhaPrazo = new QHBoxLayout;
    linhaPrazo->addWidget(m_prazo);
    linhaPrazo->addWidget(rotulo(QStringLiteral("dias"), m_frame));
    linhaPrazo->addStretch(1);
    linhaPrazo->addWidget(m_ativo);
    g->addLayout(linhaPrazo, 2, 4, 1, 2);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(4, 1);
    direita->addWidget(m_frame);

    auto *lista = new ListView(this);
    lista->setObjectName(QStringLiteral("ListView1"));
    m_lista = new ListaCadastro(gInciso(), lista, this, QStringLiteral("Excluir item"));
    direita->addWidget(lista, 1);

    auto *frame2 = new QFrame(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto *h2 = new QHBoxLayout(frame2);
    h2->setContentsMargins(0, 0, 0, 0);
    h2->addStretch(1);
    auto *ok = botao(QStringLiteral("Command2"), QStringLiteral("OK"), frame2);
    h2->addWidget(ok);
    raiz->addWidget(frame2);

    connect(m_incluir, &QPushButton::clicked, this, &frmLei::incluir);
    connect(m_gravar, &QPushButton::clicked, this, &frmLei::gravar);
    connect(m_alterar, &QPushButton::clicked, this, &frmLei::alterar);
    connect(m_cancelar, &QPushButton::clicked, this, &frmLei::cancelar);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    connect(m_tipo, &QComboBox::activated, this, [this](int i) {
        const QVariant k = m_tipo->itemData(i);
        if (k.isValid())
            m_chaveTipo->setText(Fmt::zeros(k.toLongLong(), 3));
    });

    navegacao();
    recarrega();
}

void frmLei::aviso(const QString &texto, int flags, QWidget *foco)
{
    Dialogs::message(texto, flags, QStringLiteral("Aviso"), this);
    if (foco)
        foco->setFocus(Qt::OtherFocusReason);
}

void frmLei::carregaTipos()
{
    const QString texto = m_tipo->currentText();
    cTipos::Carrega_Combo(m_tipo);
    m_tipo->setEditText(texto);
}

std::optional<qint64> frmLei::chaveEscolhida() const
{
    return m_lista->chave();
}

void frmLei::recarrega()
{
    m_lista->recarrega(ModoLista::Todos);
}

void frmLei::navegacao()
{
    m_modo.reset();
    m_frame->setEnabled(false);
    m_seq->setEnabled(true);
    m_incluir->setEnabled(true);
    m_alterar->setEnabled(true);
    m_gravar->setEnabled(false);
    m_cancelar->setEnabled(false);
}

void frmLei::edicao(Gravacao modo)
{
    m_modo = modo;
    m_frame->setEnabled(true);
    m_seq->setEnabled(modo == Gravacao::Inclui);
    m_incluir->setEnabled(false);
    m_alterar->setEnabled(false);
    m_gravar->setEnabled(true);
    m_cancelar->setEnabled(true);
}

void frmLei::incluir()
{
    // The category, deadline and active flag of the clause shown last stay.
    m_seq->setText(AutNum);
    m_descricao->clear();
    m_chaveTipo->clear();
    m_tipo->setCurrentIndex(-1);
    m_tipo->setEditText(QString());
    m_chaveEditada = 0;
    edicao(Gravacao::Inclui);
    m_tipo->setFocus(Qt::OtherFocusReason);
}

void frmLei::alterar()
{
    const std::optional<qint64> escolhida = m_lista->chaveOuAviso();
    if (!escolhida)
        return;
    const qint64 chave = *escolhida;
    cInciso &inciso = gInciso();
    inciso.ID = chave;
    if (!inciso.Carrega_lista()) {
        recarrega();
        return;
    }
    cTipos tipo;
    const bool temTipo = tipo.Carrega(inciso.Tipo) == Resultado::Feito;
    m_seq->setText(Fmt::zeros(chave, 4));
    m_chaveTipo->setText(Fmt::zeros(inciso.Tipo, 3));
    m_tipo->setCurrentIndex(-1);
    m_tipo->setEditText(temTipo ? tipo.Tipo : QString());
    m_descricao->setPlainText(inciso.Descricao);
    m_categoria->setText(inciso.Categoria);
    m_prazo->setCurrentIndex(-1);
    m_prazo->setEditText(QString::number(inciso.Prazo));
    m_ativo->setChecked(inciso.Ativo);
    m_chaveEditada = chave;
    edicao(Gravacao::Altera);
    m_descricao->setFocus(Qt::OtherFocusReason);
}

void frmLei::cancelar()
{
    m_seq->clear();
    m_descricao->clear();
    m_chaveTipo->clear();
    m_tipo->setCurrentIndex(-1);
    m_tipo->setEditText(QString());
    navegacao();
}

void frmLei::gravar()
{
    if (!m_modo)
        return;
    if (m_chaveTipo->text().isEmpty()) {
        aviso(QStringLiteral("Informe o tipo de adiantamento !!"), Msg::Exclamation, m_tipo);
        return;
    }
    if (m_descricao->toPlainText().isEmpty()) {
        aviso(QStringLiteral("Informe o tipo de inciso !!"), Msg::Exclamation, m_descricao);
        return;
    }
    bool prazoOk = false;
    const qint64 prazo = m_prazo->currentText().trimmed().toLongLong(&prazoOk);
    if (!prazoOk || prazo < 0) {
        aviso(QStringLiteral("Informe o prazo em dias !!"), Msg::Exclamation, m_prazo);
        return;
    }
    if (m_seq->text() == AutNum)
        m_seq->setText(QStringLiteral("0"));
    cInciso &inciso = gInciso();
    inciso.ID = m_modo == Gravacao::Altera ? m_chaveEditada : 0;
    inciso.Tipo = m_chaveTipo->text().toLongLong();
    inciso.Descricao = m_descricao->toPlainText().trimmed();
    inciso.Categoria = m_categoria->text().trimmed();
    inciso.Prazo = prazo;
    inciso.Ativo = m_ativo->isChecked();
    // A clause not stored (declined or refused) stays on the frame to be mended.
    if (!inciso.Save_inciso(*m_modo))
        return;
    navegacao();
    recarrega();
}

void frmLei::excluirItem()
{
    m_lista->excluir();
}
