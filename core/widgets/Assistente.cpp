/*
 * Builds the three-step wizard: one frame per step inside a tab widget, a fixed last step with a
 * drawn picture and two labels, and the Cancelar/Voltar/Avançar/Concluir row. m_passo holds the
 * step shown, and Mostra_Passo changes it, moving the tab silently and refreshing the buttons.
 * Moving forward, by arrow, tab or Concluir, goes through confereAte, which calls the virtual
 * Confere_Passo for each step passed and stops at the first that fails.
 */
#include "core/widgets/Assistente.h"

#include "core/platform/report/Report.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/Janelas.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The number of steps; the frames, tabs and button states all follow it.
constexpr int Passos = 3;

// The picture of the last step: a sheet of the report with a tick.
QPixmap figuraConcluido()
{
    // A 56 by 64 transparent canvas holds a page with a folded corner, five grey text lines with
    // the last one shorter, and a green circle with a white tick at its lower right.
    QPixmap pm(56, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath folha;
    folha.moveTo(6, 4);
    folha.lineTo(36, 4);
    folha.lineTo(48, 16);
    folha.lineTo(48, 60);
    folha.lineTo(6, 60);
    folha.closeSubpath();
    p.setPen(QPen(QColor(90, 100, 115), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(folha);
    p.setBrush(QColor(220, 226, 235));
    p.drawPolygon(QPolygonF({QPointF(36, 4), QPointF(36, 16), QPointF(48, 16)}));
    p.setPen(QPen(QColor(150, 160, 175), 2));
    for (int y = 24; y <= 48; y += 6)
        p.drawLine(12, y, y == 48 ? 28 : 42, y);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 139, 63));
    p.drawEllipse(QPointF(40, 50), 12, 12);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(34, 50), QPointF(38.5, 54.5), QPointF(46, 45)}));
    return pm;
}

}  // namespace

Assistente::Assistente(const Forma &forma, QWidget *parent)
    : QDialog(parent)
{
    Prepara_Janela(this, forma.nome, forma.titulo, forma.larguraTwips, forma.alturaTwips);

    m_tabStrip1 = new QTabWidget(this);
    m_tabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    for (int i = 0; i < Passos; ++i) {
        m_frame1[i] = new QFrame;
        m_frame1[i]->setObjectName(QStringLiteral("Frame1"));
        m_frame1[i]->setProperty("Index", i);
        m_tabStrip1->addTab(m_frame1[i], QStringLiteral("%1° Passo").arg(i + 1));
    }

    // Step 3: ready.
    QFrame *ultimo = m_frame1[Passos - 1];
    QLabel *image = Cria_Rotulo(ultimo, QStringLiteral("Image"), QString());
    image->setPixmap(figuraConcluido());
    image->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto *shape = new QFrame(ultimo);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setFrameShape(QFrame::StyledPanel);
    auto *textos = new QVBoxLayout(shape);
    textos->setContentsMargins(12, 10, 12, 12);
    textos->setSpacing(6);
    QLabel *concluida =
        Negrito(Cria_Rotulo(shape, forma.rotuloPronto, QStringLiteral("Operação concluída com sucesso!!!")));
    QLabel *dica = Cria_Rotulo(shape, forma.rotuloDica, QStringLiteral("Para visualizar o relatório clique em concluir."));
    for (QLabel *l : {concluida, dica}) {
        l->setWordWrap(true);
        textos->addWidget(l);
    }
    auto *pronto = new QHBoxLayout;
    pronto->setSpacing(14);
    pronto->addWidget(image, 0, Qt::AlignTop);
    pronto->addWidget(shape, 1, Qt::AlignTop);
    auto *passo3 = new QVBoxLayout(ultimo);
    passo3->setContentsMargins(18, 18, 18, 14);
    passo3->addLayout(pronto);
    passo3->addStretch(1);

    m_command1 = Cria_Botao(this, QStringLiteral("Command1"), QStringLiteral("Cancelar"));
    m_cmdVoltar = Cria_Botao(this, QStringLiteral("cmdVoltar"), QStringLiteral("<<  Voltar"));
    m_cmdAvancar = Cria_Botao(this, QStringLiteral("cmdAvancar"), QStringLiteral("Avançar >>"));
    m_cmdConcluir = Cria_Botao(this, QStringLiteral("cmdConcluir"), QStringLiteral("Concluir"));
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(m_command1);
    botoes->addStretch(1);
    botoes->addWidget(m_cmdVoltar);
    botoes->addWidget(m_cmdAvancar);
    botoes->addWidget(m_cmdConcluir);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    v->setSpacing(8);
    v->addWidget(m_tabStrip1, 1);
    v->addLayout(botoes);

    connect(m_command1, &QPushButton::clicked, this, &Assistente::Command1_Click);
    connect(m_cmdVoltar, &QPushButton::clicked, this, &Assistente::cmdVoltar_Click);
    connect(m_cmdAvancar, &QPushButton::clicked, this, &Assistente::cmdAvancar_Click);
    connect(m_cmdConcluir, &QPushButton::clicked, this, &Assistente::cmdConcluir_Click);
    connect(m_tabStrip1, &QTabWidget::currentChanged, this, &Assistente::TabStrip1_Click);
    // Runs after the connections; Mostra_Passo blocks the tab's signal, so this does not reach
    // TabStrip1_Click.
    Mostra_Passo(0);
}

int Assistente::passo() const
{
    return m_passo;
}

void Assistente::Mostra_Passo(int passo)
{
    // Clamping keeps any request inside 0 to 2: Voltar on step 0 asks for -1 and gets step 0.
    m_passo = std::clamp(passo, 0, Passos - 1);
    {
        // Blocks currentChanged so that a move made in code is not taken for a clicked tab and
        // checked again.
        const QSignalBlocker semAviso(m_tabStrip1);
        m_tabStrip1->setCurrentIndex(m_passo);
    }
    atualizaBotoes();
}

bool Assistente::Confere_Passo(int)
{
    return true;
}

bool Assistente::confereAte(int de, int ate)
{
    // Example: de 0 and ate 2 checks steps 0 and 1; if step 1 fails, step 1 is shown and false
    // returned. When de equals ate, nothing is checked.
    for (int p = de; p < ate; ++p) {
        if (!Confere_Passo(p)) {
            Mostra_Passo(p);
            return false;
        }
    }
    return true;
}

void Assistente::atualizaBotoes()
{
    m_cmdVoltar->setEnabled(m_passo > 0);
    // With three steps, step 0 enables Avançar only, step 1 enables Voltar and Avançar, and step 2
    // enables Voltar and Concluir.
    m_cmdAvancar->setEnabled(m_passo < Passos - 1);
    m_cmdConcluir->setEnabled(m_passo == Passos - 1);
}

void Assistente::Command1_Click()
{
    close();
}

void Assistente::cmdVoltar_Click()
{
    Mostra_Passo(m_passo - 1);
}

void Assistente::cmdAvancar_Click()
{
    if (confereAte(m_passo, m_passo + 1))
        Mostra_Passo(m_passo + 1);
}

// A tab clicked shows its step as the arrows would reach it: forward only
// through the checks of the steps it passes.
void Assistente::TabStrip1_Click(int passo)
{
    // The tab widget already shows the clicked tab here. When a check fails, confereAte's
    // Mostra_Passo puts it back on the failing step, and moving back is never checked.
    if (passo > m_passo && !confereAte(m_passo, passo))
        return;
    Mostra_Passo(passo);
}

void Assistente::cmdConcluir_Click()
{
    // Checks steps 0 and 1 from the start, whatever step is shown; the last step itself is not
    // checked.
    if (confereAte(0, Passos - 1))
        Concluir();
}

void Assistente::Visualiza(std::unique_ptr<Report> relatorio)
{
    // A null report could not be made: the error box is shown and the wizard stays open.
    if (!relatorio) {
        Mostra_Erro(this, QStringLiteral("Função imprimir"));
        return;
    }
    QString erro;
    // Only a Failed outcome counts as an error; any other outcome closes the wizard.
    if (relatorio->preview(this, &erro) == Report::Outcome::Failed) {
        Mostra_Erro(this, ErrorNumber::PrinterError, erro, QStringLiteral("Função imprimir"));
        return;
    }
    close();
}
