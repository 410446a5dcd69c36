/*
 * Builds the alert dialog listing advances whose deadline falls by cTodos::Ultimo_Prazo of the
 * current time. The list is filled once from the constructor. When that load succeeds but finds no
 * rows, the dialog closes itself shortly after it is shown, through a one-shot use of Timer1.
 */
#include "advances/processes/frmAviso.h"

#include "advances/processes/Imagens.h"
#include "advances/processes/cTodos.h"
#include "core/platform/base/Clock.h"
#include "core/platform/lists/ListView.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/Janelas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

frmAviso::frmAviso(QWidget *parent)
    : QDialog(parent)
{
    Prepara_Janela(this, QStringLiteral("frmAviso"), QStringLiteral("A L E R T A"), 9000, 4800);

    auto *frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));

    QLabel *image1 = Cria_Rotulo(frame1, QStringLiteral("Image1"), QString());
    image1->setPixmap(Imagens::alerta());
    image1->setFixedSize(40, 40);
    image1->setAlignment(Qt::AlignCenter);

    QLabel *label1 =
        Negrito(Cria_Rotulo(frame1, QStringLiteral("Label1"), QStringLiteral("Adiantamentos com prazo em vencimento")));
    // Raises the heading's font by 15 percent over the label's own size, so a 10-point font
    // becomes 11.5 points.
    Letra(label1, label1->font().pointSizeF() * 1.15);

    m_lvList = new ListView(frame1);
    m_lvList->setObjectName(QStringLiteral("lvList"));
    Prepara_Lista(m_lvList, cTodos::formaAviso());
    m_lvList->setAlternatingRowColors(true);

    QPushButton *command1 = Botao_Padrao(frame1, QStringLiteral("Command1"), QStringLiteral("OK"));
    command1->setMinimumWidth(90);
    // OK closes with accept, while the self-closing path below uses reject, so a caller of exec
    // can tell a read alert from an empty one.
    connect(command1, &QPushButton::clicked, this, &QDialog::accept);

    auto *cabecalho = new QHBoxLayout;
    cabecalho->addWidget(image1);
    cabecalho->addWidget(label1, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(command1);
    auto *interno = new QVBoxLayout(frame1);
    interno->addLayout(cabecalho);
    interno->addWidget(m_lvList, 1);
    interno->addLayout(botoes);
    auto *externo = new QVBoxLayout(this);
    externo->setContentsMargins(8, 4, 8, 8);
    externo->addWidget(frame1);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // Ten milliseconds only defers the close to the event loop, so the window finishes being shown
    // before it goes.
    m_timer1->setInterval(10);
    connect(m_timer1, &QTimer::timeout, this, &frmAviso::Timer1_Timer);

    Form_Load();
}

frmAviso::~frmAviso() = default;

void frmAviso::Form_Load()
{
    const bool ok = gTodos().Lista_Aviso(m_lvList, cTodos::Ultimo_Prazo(Clock::now()));
    // The list counts as empty only after a good load. A failed query leaves m_vazia false, so the
    // window still opens, empty, after the error message.
    m_vazia = ok && m_lvList->count() == 0;
    if (!ok)
        Mostra_Erro(this, QStringLiteral("Função Form_Load"));
}

void frmAviso::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Nothing due: the window goes again at once.
    if (m_vazia)
        m_timer1->start();
}

void frmAviso::Timer1_Timer()
{
    // Stopped first, since the timer is not single-shot and would otherwise keep firing.
    m_timer1->stop();
    reject();
}
