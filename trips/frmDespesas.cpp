#include "trips/frmDespesas.h"

#include "advances/EntradaDespesa.h"
#include "core/GravaRegistro.h"
#include "core/Janelas.h"
#include "core/platform/Formats.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The entry as this window names and captions it.
EntradaDespesa::Forma formaDespesas()
{
    EntradaDespesa::Forma f;
    f.quadro = QStringLiteral("Frame1");
    f.valor = QStringLiteral("mskvalor");
    f.historico = QStringLiteral("txtHistorico");
    f.rotuloData = QStringLiteral("Data do documento");
    f.rotuloOrdem = QStringLiteral("Documentos Fiscais (identificação da nota)");
    f.rotuloValor = QStringLiteral("Valor do documento");
    f.rotuloHistorico = QStringLiteral("Histórico (discriminação da razão social do fornecedor)");
    f.regras.avisoHistorico = QStringLiteral("Informe o histórico !!");
    f.comExcecoes = true;
    f.excecoesAlteraveis = false;
    f.comDica = false;
    return f;
}

// A box the user does not see: what the window works on, for the record.
QLineEdit *oculta(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *c = new QLineEdit(texto, pai);
    c->setObjectName(nome);
    c->setReadOnly(true);
    c->hide();
    return c;
}

} // namespace

frmDespesas::frmDespesas(Gravacao modo, qint64 linha, const ViagemDespesa &viagem, QWidget *parent)
    : QDialog(parent)
    , m_modo(modo)
    , m_linha(modo == Gravacao::Altera ? linha : 0)
    , m_viagem(viagem)
{
    Prepara_Janela(this, QStringLiteral("frmDespesas"), QStringLiteral("Despesas"), 8400, 3300,
                   Qt::WindowStaysOnTopHint);

    m_frame1 = new EntradaDespesa(formaDespesas(), this);
    auto *command1 = new QPushButton(QStringLiteral("OK"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setAutoDefault(false);
    auto *command2 = new QPushButton(QStringLiteral("Cancelar"), this);
    command2->setObjectName(QStringLiteral("Command2"));
    command2->setAutoDefault(false);
    m_txtseq = oculta(this, QStringLiteral("txtseq"), QString::number(m_linha));
    m_txtplanilha = oculta(this, QStringLiteral("txtplanilha"), QString::number(viagem.viagem));
    m_txtretirada = oculta(this, QStringLiteral("txtretirada"), Fmt::date(viagem.periodo.Retirada));
    m_txtfechamento = oculta(this, QStringLiteral("txtfechamento"), Fmt::date(viagem.periodo.Fechar_em));

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(command1);
    botoes->addWidget(command2);
    auto *janela = new QVBoxLayout(this);
    janela->addWidget(m_frame1);
    janela->addStretch(1);
    janela->addLayout(botoes);

    // Tab order: the entry's boxes, then "OK".
    setTabOrder(m_frame1->caixaHistorico(), command1);
    setTabOrder(command1, command2);

    connect(command1, &QPushButton::clicked, this, &frmDespesas::Command1_Click);
    connect(command2, &QPushButton::clicked, this, &QDialog::reject);

    Form_Load();
}

frmDespesas::~frmDespesas() = default;

void frmDespesas::Form_Load()
{
    if (m_modo != Gravacao::Altera)
        return;
    cPrestContas &linha = gPrestContas();
    switch (linha.Envia_dados(m_linha)) {
    case Resultado::Feito:
        m_frame1->Mostra(linha.Linha());
        break;
    case Resultado::NaoEncontrado:
        Avisa_Nao_Encontrado(m_linha);
        m_carregado = false;
        break;
    case Resultado::Falhou:  // the error box has been shown
        m_carregado = false;
        break;
    }
}

void frmDespesas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_frame1->Focaliza();
}

void frmDespesas::Command1_Click()
{
    LinhaDespesa linha;
    if (!m_frame1->Confere(m_viagem.periodo, &linha))
        return;
    linha.ID_Viagem = m_viagem.viagem;
    cPrestContas &prest = gPrestContas();
    prest.Define(linha);
    prest.processo = m_viagem.empenho;
    prest.Seq = m_linha;
    // Declined or failed, the window stays with what was typed.
    if (prest.Save_prest(m_modo))
        accept();
}
