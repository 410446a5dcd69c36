/*
 * A three-step wizard that chooses a period and an order and then previews the listing report. The
 * steps are the tabs of one QTabWidget: mostraPasso clamps and shows a step, and atualizaBotoes
 * enables Voltar, Avançar and Concluir from the current tab, also when the user picks a tab
 * directly. The period is checked when leaving step 1 and again at Concluir, because the tabs can
 * be clicked past that check. Concluir builds the report with arListagem::criar and previews it;
 * the wizard closes only when the preview does not fail.
 */
#include "advances/frmPrintList.h"

#include "advances/arListagem.h"
#include "core/Janelas.h"
#include "core/Rotinas.h"
#include "core/platform/Clock.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Err.h"
#include "core/platform/Formats.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Creates a label with an object name, in bold when asked.
QLabel *rotulo(const QString &name, const QString &text, QWidget *parent, bool bold = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// A date box in day/month/year form with a calendar popup, using the program's locale.
QDateEdit *caixaData(const QString &name, QWidget *parent)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setLocale(Fmt::locale());
    return d;
}

// The picture of the last step: a sheet of the listing with a tick.
QPixmap figuraConcluido()
{
    // Drawn on a transparent 56 by 64 pixmap; every coordinate below is in those pixels.
    QPixmap pm(56, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath folha;
    // The sheet's outline, with its top-right corner cut from (36,4) to (48,16) for the folded
    // corner filled next.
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
    // Five text lines at y 24, 30, 36, 42 and 48; the last one stops at x 28 so it reads as a
    // shorter closing line.
    for (int y = 24; y <= 48; y += 6)
        p.drawLine(12, y, y == 48 ? 28 : 42, y);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 139, 63));
    // A green disc at the lower right with the white tick drawn over it.
    p.drawEllipse(QPointF(40, 50), 12, 12);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(34, 50), QPointF(38.5, 54.5), QPointF(46, 45)}));
    return pm;
}

} // namespace

frmPrintList::frmPrintList(QWidget *parent)
    : QDialog(parent)
{
    Prepara_Janela(this, QStringLiteral("frmPrintList"), QStringLiteral("Lista"), 5835, 4290);

    m_tabStrip1 = new QTabWidget(this);
    m_tabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    const QStringList abas = {QStringLiteral("1° Passo"), QStringLiteral("2° Passo"), QStringLiteral("3° Passo")};
    // All three step pages share the object name Frame1 and differ only by their Index property.
    for (int i = 0; i < 3; ++i) {
        m_frame1[i] = new QFrame;
        m_frame1[i]->setObjectName(QStringLiteral("Frame1"));
        m_frame1[i]->setProperty("Index", i);
        m_tabStrip1->addTab(m_frame1[i], abas[i]);
    }

    // Step 1: the period.
    auto *g0 = new QGridLayout(m_frame1[0]);
    g0->setContentsMargins(18, 14, 18, 14);
    g0->setVerticalSpacing(10);
    g0->addWidget(rotulo(QStringLiteral("Label2"), QStringLiteral("Selecione o período:"), m_frame1[0], true), 0, 0, 1, 2);
    m_dtpinicial = caixaData(QStringLiteral("dtpinicial"), m_frame1[0]);
    m_dtpfinal = caixaData(QStringLiteral("dtpfinal"), m_frame1[0]);
    g0->addWidget(rotulo(QStringLiteral("lblinicial"), QStringLiteral("Data Inicial"), m_frame1[0]), 1, 0);
    g0->addWidget(m_dtpinicial, 1, 1);
    g0->addWidget(rotulo(QStringLiteral("lblfinal"), QStringLiteral("Data Final"), m_frame1[0]), 2, 0);
    g0->addWidget(m_dtpfinal, 2, 1);
    g0->setColumnStretch(2, 1);
    g0->setRowStretch(3, 1);

    // Step 2: the order.
    auto *v1 = new QVBoxLayout(m_frame1[1]);
    v1->setContentsMargins(18, 14, 18, 14);
    v1->setSpacing(8);
    v1->addWidget(rotulo(QStringLiteral("Label2"), QStringLiteral("Ordenar por:"), m_frame1[1], true));
    // Nome is the order chosen when the wizard opens.
    m_option1 = new QRadioButton(QStringLiteral("Nome"), m_frame1[1]);
    m_option1->setObjectName(QStringLiteral("Option1"));
    m_option1->setChecked(true);
    m_option2 = new QRadioButton(QStringLiteral("Número de Processo"), m_frame1[1]);
    m_option2->setObjectName(QStringLiteral("Option2"));
    m_option3 = new QRadioButton(QStringLiteral("Data de Abertura"), m_frame1[1]);
    m_option3->setObjectName(QStringLiteral("Option3"));
    for (QRadioButton *o : {m_option1, m_option2, m_option3}) {
        o->setContentsMargins(12, 0, 0, 0);
        v1->addWidget(o);
    }
    v1->addStretch(1);

    // Step 3: ready.
    auto *h2 = new QHBoxLayout;
    h2->setSpacing(14);
    auto *image = new QLabel(m_frame1[2]);
    image->setObjectName(QStringLiteral("Image"));
    image->setPixmap(figuraConcluido());
    image->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    h2->addWidget(image, 0, Qt::AlignTop);
    auto *shape = new QFrame(m_frame1[2]);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setFrameShape(QFrame::StyledPanel);
    auto *v2 = new QVBoxLayout(shape);
    v2->setContentsMargins(12, 10, 12, 12);
    v2->setSpacing(6);
    auto *pronto = rotulo(QStringLiteral("Label2"), QStringLiteral("Operação concluída com sucesso!!!"), shape, true);
    pronto->setWordWrap(true);
    v2->addWidget(pronto);
    auto *dica = rotulo(QStringLiteral("Label2"), QStringLiteral("Para visualizar o relatório clique em concluir."), shape);
    dica->setWordWrap(true);
    v2->addWidget(dica);
    h2->addWidget(shape, 1, Qt::AlignTop);
    auto *v3 = new QVBoxLayout(m_frame1[2]);
    v3->setContentsMargins(18, 18, 18, 14);
    v3->addLayout(h2);
    v3->addStretch(1);

    m_command1 = new QPushButton(QStringLiteral("Cancelar"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_cmdVoltar = new QPushButton(QStringLiteral("<<  Voltar"), this);
    m_cmdVoltar->setObjectName(QStringLiteral("cmdVoltar"));
    m_cmdAvancar = new QPushButton(QStringLiteral("Avançar >>"), this);
    m_cmdAvancar->setObjectName(QStringLiteral("cmdAvancar"));
    m_cmdConcluir = new QPushButton(QStringLiteral("Concluir"), this);
    m_cmdConcluir->setObjectName(QStringLiteral("cmdConcluir"));
    // None of the buttons is auto-default, so none of them becomes the dialog's default button for
    // Enter.
    for (QPushButton *b : {m_command1, m_cmdVoltar, m_cmdAvancar, m_cmdConcluir})
        b->setAutoDefault(false);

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

    connect(m_command1, &QPushButton::clicked, this, &frmPrintList::Command1_Click);
    connect(m_cmdVoltar, &QPushButton::clicked, this, &frmPrintList::cmdVoltar_Click);
    connect(m_cmdAvancar, &QPushButton::clicked, this, &frmPrintList::cmdAvancar_Click);
    connect(m_cmdConcluir, &QPushButton::clicked, this, &frmPrintList::cmdConcluir_Click);
    // A tab chosen by clicking also updates the buttons, not only the moves made through Voltar
    // and Avançar.
    connect(m_tabStrip1, &QTabWidget::currentChanged, this, &frmPrintList::atualizaBotoes);

    // The period at opening: from the first day of this month to today.
    const QDate hoje = Clock::today();
    m_dtpinicial->setDate(QDate(hoje.year(), hoje.month(), 1));
    m_dtpfinal->setDate(hoje);
    // Opens on step 1 with the buttons already set for it.
    mostraPasso(0);
}

// The current step is the index of the current tab, 0 to 2.
int frmPrintList::passo() const
{
    return m_tabStrip1->currentIndex();
}

void frmPrintList::mostraPasso(int passo)
{
    // Clamping keeps any step number in range, so mostraPasso(3) shows step 3 and mostraPasso(-1)
    // shows step 1.
    m_tabStrip1->setCurrentIndex(std::clamp(passo, 0, 2));
    atualizaBotoes();
}

// The buttons follow the step shown: "<<  Voltar" from step 2 on,
// "Avançar >>" up to step 2, "Concluir" on step 3 only.
void frmPrintList::atualizaBotoes()
{
    const int p = passo();
    m_cmdVoltar->setEnabled(p > 0);
    m_cmdAvancar->setEnabled(p < 2);
    m_cmdConcluir->setEnabled(p == 2);
}

void frmPrintList::Command1_Click()
{
    close();
}

void frmPrintList::cmdVoltar_Click()
{
    mostraPasso(passo() - 1);
}

void frmPrintList::cmdAvancar_Click()
{
    // The period is checked only when leaving step 1; the later steps move freely.
    if (passo() == 0 && !periodoValido())
        return;
    mostraPasso(passo() + 1);
}

// A period that ends before it starts would list nothing: say so and go
// back to the dates.
bool frmPrintList::periodoValido()
{
    // Equal dates pass, giving a period of one day.
    if (m_dtpinicial->date() <= m_dtpfinal->date())
        return true;
    Dialogs::message(QStringLiteral("A data inicial não pode ser posterior à data final."), Msg::Exclamation,
                     QStringLiteral("Aviso"), this);
    // Going back to step 1 puts the user where the dates can be changed.
    mostraPasso(0);
    m_dtpinicial->setFocus();
    return false;
}

void frmPrintList::cmdConcluir_Click()
{
    // Checked again here because step 3 can be reached by clicking its tab without ever pressing
    // Avançar.
    if (!periodoValido())
        return;
    // Nome is the fallback when neither of the other two options is checked.
    arListagem::Ordem ordem = arListagem::Ordem::Nome;
    if (m_option2->isChecked())
        ordem = arListagem::Ordem::Processo;
    else if (m_option3->isChecked())
        ordem = arListagem::Ordem::Abertura;
    std::unique_ptr<Report> relatorio = arListagem::criar(m_dtpinicial->date(), m_dtpfinal->date(), ordem);
    // A null report means it could not be built; the wizard stays open with an error.
    if (!relatorio) {
        Mostra_Erro(QStringLiteral("Função imprimir"));
        return;
    }
    QString erro;
    // Only the Failed outcome counts as an error; any other outcome closes the wizard.
    if (relatorio->preview(this, &erro) == Report::Outcome::Failed) {
        // The printer error is raised with the text from preview before Mostra_Erro is called.
        Err::raise(ErrorNumber::PrinterError, erro, Err::programSource());
        Mostra_Erro(QStringLiteral("Função imprimir"));
        return;
    }
    close();
}
