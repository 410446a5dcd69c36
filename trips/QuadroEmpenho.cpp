#include "trips/QuadroEmpenho.h"

#include "advances/advance/cAdiantamento.h"
#include "core/platform/base/Formats.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/routines/Avisos.h"
#include "core/routines/Numeros.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/Janelas.h"
#include "trips/cViagem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

QuadroEmpenho::QuadroEmpenho(const Forma &forma, QWidget *janela)
    : QGroupBox(QStringLiteral("Empenho"), janela)
    , m_origem(forma.origem)
    , m_recusa(forma.recusa)
{
    setObjectName(forma.nome);
    auto *procura = Cria_Botao(this, forma.nomeProcura, QString(), QStringLiteral("system-search"),
                               QStringLiteral("Procura"));
    m_mskprocesso = Cria_Linha(this, QStringLiteral("mskprocesso"));
    m_mskprocesso->setInputMask(QStringLiteral("99999/99;_"));
    m_mskprocesso->setMaximumWidth(100);
    Negrito(m_mskprocesso);
    m_label3 = Negrito(Cria_Rotulo(this, QStringLiteral("Label3"), QStringLiteral("--")));
    m_txtdata1 = Cria_Oculta(this, QStringLiteral("txtdata1"));
    m_txtdata2 = Cria_Oculta(this, QStringLiteral("txtdata2"));
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(50);
    m_timer1->setSingleShot(true);

    m_linha = new QHBoxLayout(this);
    m_linha->addWidget(procura);
    m_linha->addWidget(m_mskprocesso);
    m_linha->addWidget(m_label3, 1);

    connect(procura, &QPushButton::clicked, this, &QuadroEmpenho::Command_Click);
    connect(m_mskprocesso, &QLineEdit::textChanged, m_timer1, qOverload<>(&QTimer::start));
    connect(m_timer1, &QTimer::timeout, this, &QuadroEmpenho::Timer1_Timer);
}

std::optional<qint64> QuadroEmpenho::Empenho() const
{
    return Le_Numero(m_mskprocesso->text());  // the mask's text: its digits and the "/"
}

PeriodoAdiantamento QuadroEmpenho::Periodo() const
{
    return m_periodo;
}

bool QuadroEmpenho::Adiantamento_Cadastrado()
{
    const std::optional<qint64> e = Empenho();
    if (!e)
        return false;
    const std::optional<bool> existe = cAdiantamento().Existe(*e);
    if (!existe) {
        Mostra_Erro(this, QStringLiteral("Função Command1_Click"));
        return false;
    }
    if (!*existe)
        Avisa(window(), cAdiantamento::Texto_Nao_Cadastrado(*e), Msg::OKOnly | Msg::Exclamation, m_mskprocesso);
    return *existe;
}

void QuadroEmpenho::Command_Click()
{
    auto *procura = new frmProcura(m_origem, window());
    procura->defineRecusa([this] { return isEnabled() ? QString() : m_recusa; });
    connect(procura, &frmProcura::escolhido, this, &QuadroEmpenho::Recebe_Adiantamento);
    procura->show();
}

// The advance chosen in the picker.
void QuadroEmpenho::Recebe_Adiantamento(const AdiantamentoEscolhido &a)
{
    if (!isEnabled())
        return;  // a disabled frame takes no choice
    m_mskprocesso->setText(Formata_Empenho(a.empenho));
    m_label3->setText(a.nome + QStringLiteral(" - ") + a.tipo);
    Mostra_Periodo({a.retirada, a.fecharEm});
}

// The advance's dates: kept for the checks of its lines, and shown in the
// hidden boxes as the window always showed them.
void QuadroEmpenho::Mostra_Periodo(const PeriodoAdiantamento &periodo)
{
    m_periodo = periodo;
    m_txtdata1->setText(Fmt::date(periodo.Retirada));
    m_txtdata2->setText(Fmt::date(periodo.Fechar_em));
}

// A while after the empenho changed, typed or picked: the advance's name,
// type and dates, then the window's own reading of the empenho (lido): one
// action, whose failures are told once.
void QuadroEmpenho::Timer1_Timer()
{
    UmaAcao acao;
    m_label3->setText(QStringLiteral("--"));
    Mostra_Periodo({});
    if (const std::optional<qint64> e = Empenho()) {
        AdiantamentoViagem a;
        switch (cViagem::Le_Adiantamento(*e, &a)) {
        case Resultado::Feito:
            m_label3->setText(a.nome + QStringLiteral(" - ") + a.tipo);
            Mostra_Periodo({a.retirada, a.fecharEm});
            break;
        case Resultado::NaoEncontrado:  // an empenho without an advance: no name, no dates
            break;
        case Resultado::Falhou:
            Mostra_Erro(this, QStringLiteral("Função Timer1_Timer"));
            break;
        }
    }
    emit lido();
}
