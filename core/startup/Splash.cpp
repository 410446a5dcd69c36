/*
 * Shows a frameless, fixed-size window with a painted background, a title with a shadow, status
 * and version labels, and a bar picture that slides right inside a dark strip. The constructor
 * builds the widgets, wires the three timers, starts Timer1 and Timer2 and then calls load(),
 * which places the bar, loads progress.gif and turns on the wait cursor. timer1Tick moves the bar
 * and arms Timer3, timer3Tick asks the registered factory for the main window once per splash, and
 * timer2Tick restores the cursor and closes the window. Two globals are shared: g_current lets
 * other code reach the live splash, and g_mainWindowFactory is read by every splash.
 */
#include "core/startup/Splash.h"

#include "core/platform/base/Twips.h"
#include "core/platform/desktop/WindowPlacement.h"
#include "core/routines/ProgramFolder.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/Janelas.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {
// A guarded pointer: it turns null by itself when the splash is deleted on close, so current()
// never hands out a dangling pointer.
QPointer<Splash> g_current;
// Stays empty until setMainWindowFactory is called; while it is empty, timer3Tick shows no main
// window.
std::function<QWidget *()> g_mainWindowFactory;

// Builds one copy of the bold 34-point title with a see-through background at (x, y); adjustSize
// fits the label to its text because no size is given.
QLabel *titleLabel(QWidget *parent, const QColor &color, int x, int y)
{
    QLabel *label =
        Negrito(Letra(Cria_Rotulo(parent, QStringLiteral("Label2"), QStringLiteral("Verbalia")), 34, QStringLiteral("DejaVu Sans")));
    Cor_Do_Texto(label, color);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->move(x, y);
    label->adjustSize();
    return label;
}
}  // namespace

Splash::Splash(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Splash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Verbalia"));
    // The size is given in twips. size() is read afterwards so the version label and the strip can
    // be laid out against the real pixel width.
    setFixedSizeTwips(this, Width, Height);
    const QSize size = this->size();
    centreOnScreen(this);

    // If this resource fails to load, m_background stays null and paintEvent fills a flat colour
    // instead.
    m_background.load(QStringLiteral(":/pictures/splash-fundo.png"));

    QLabel *seal = Cria_Rotulo(this, QStringLiteral("Image2"), QString());
    seal->setPixmap(QPixmap(QStringLiteral(":/pictures/splash-selo.png")));
    seal->setGeometry(28, 40, 64, 64);

    QLabel *picture = Cria_Rotulo(this, QStringLiteral("Image"), QString());
    picture->setPixmap(QPixmap(QStringLiteral(":/pictures/splash-imagem.png")));
    picture->setGeometry(370, 70, 150, 130);

    // The title with its shadow: the blue one lies 2 px (30 twips) lower right.
    titleLabel(this, QColor(0x2D, 0x6C, 0xC0), 108, 44);
    // This label is created after the blue copy, so it stacks above it and the blue one shows only
    // as a shadow.
    titleLabel(this, Qt::white, 106, 42);

    m_lblStatus = Cria_Rotulo(this, QStringLiteral("lblStatus"), QStringLiteral("Aguarde Carregando Controles..."));
    m_lblStatus->setAttribute(Qt::WA_TranslucentBackground);
    m_lblStatus->setStyleSheet(QStringLiteral("color: #E8EEF7;"));
    m_lblStatus->setGeometry(14, 266, 300, 20);

    m_lblVersion = Cria_Rotulo(this, QStringLiteral("lblVersion"), QString());
    m_lblVersion->setAttribute(Qt::WA_TranslucentBackground);
    m_lblVersion->setStyleSheet(QStringLiteral("color: #E8EEF7;"));
    m_lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // With a width of 200 px, a left edge at width - 214 leaves the label's right edge 14 px in
    // from the window's right edge.
    m_lblVersion->setGeometry(size.width() - 214, 266, 200, 20);

    // The strip in which m_image1 slides. As the bar's parent it clips the bar, so the bar is seen
    // only where it overlaps the strip.
    m_picture1 = new QWidget(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setGeometry(0, Twips::toPixels(3600), size.width(), Twips::toPixels(75));
    m_picture1->setAutoFillBackground(true);
    QPalette tp = m_picture1->palette();
    tp.setColor(QPalette::Window, QColor(0x0A, 0x1F, 0x44));
    m_picture1->setPalette(tp);

    m_image1 = Cria_Rotulo(m_picture1, QStringLiteral("Image1"), QString());

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setTimerType(Qt::PreciseTimer);
    m_timer1->setInterval(Timer1Interval);
    connect(m_timer1, &QTimer::timeout, this, &Splash::timer1Tick);
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setTimerType(Qt::PreciseTimer);
    m_timer2->setInterval(Timer2Interval);
    connect(m_timer2, &QTimer::timeout, this, &Splash::timer2Tick);
    m_timer3 = new QTimer(this);
    m_timer3->setObjectName(QStringLiteral("Timer3"));
    m_timer3->setTimerType(Qt::PreciseTimer);
    m_timer3->setInterval(Timer3Interval);
    connect(m_timer3, &QTimer::timeout, this, &Splash::timer3Tick);

    g_current = this;
    // Timer1 and Timer2 count from the loading of the splash.
    m_timer1->start();
    m_timer2->start();
    // Both timers are already running, so even when load returns early on a missing or bad
    // picture, Timer2 still closes the splash.
    load();
}

// The flag is true only while load's override cursor is still pushed, so the cursor stack stays
// balanced however the splash is closed.
Splash::~Splash()
{
    if (m_waitCursor)
        QApplication::restoreOverrideCursor();
}

Splash *Splash::current()
{
    return g_current.data();
}

void Splash::setMainWindowFactory(std::function<QWidget *()> factory)
{
    g_mainWindowFactory = std::move(factory);
}

// In Qt, changing a window flag hides the window. The geometry is therefore saved and put back,
// and the window is shown and raised again only if it was visible before.
void Splash::keepOnTop()
{
    const QRect where = geometry();
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setGeometry(where);
    if (visible) {
        show();
        raise();
    }
}

void Splash::load()
{
    // The bar starts far to the left of the strip and enters from the side. At 200 twips per tick,
    // -10150 becomes 50 at the 51st Timer1 tick.
    m_position = ImageStart;
    placeImage();

    const QString file = ProgramFolder::file(QStringLiteral("progress.gif"));
    QPixmap bar;
    // On either failure the error is shown, and the version text and the wait cursor are left
    // unset.
    if (!QFileInfo::exists(file)) {
        Mostra_Erro(this,
                    ErrorNumber::FileNotFound, QStringLiteral("Arquivo não encontrado: %1").arg(file),
                    QStringLiteral("Função Load"));
        return;
    }
    if (!bar.load(file)) {
        Mostra_Erro(this,
                    ErrorNumber::InvalidPicture, QStringLiteral("Imagem inválida: %1").arg(file),
                    QStringLiteral("Função Load"));
        return;
    }
    m_image1->setPixmap(bar);
    m_image1->resize(bar.size());

    m_lblVersion->setText(QStringLiteral("Version %1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision));

    // m_waitCursor records the one pushed override, so exactly one restore follows: in timer2Tick,
    // or else in the destructor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_waitCursor = true;
}

void Splash::placeImage()
{
    // m_position is converted from twips; y stays 0 inside the strip.
    m_image1->move(Twips::toPixels(m_position), 0);
}

void Splash::timer1Tick()
{
    m_position += ImageStep;
    placeImage();
    // Timer3 is started only when it is idle, so its 3000 ms count runs from the first tick and
    // later ticks do not push it back.
    if (!m_timer3->isActive())
        m_timer3->start();
}

void Splash::timer3Tick()
{
    // Stopped so it fires once per arming. The status text changes on every firing, even when the
    // main window is already up.
    m_timer3->stop();
    m_lblStatus->setText(QStringLiteral("Finalizando o Processo..."));
    // Timer1 arms Timer3 again, but the splash is gone before that count
    // ends; the main window is shown once in any case.
    if (m_mainShown)
        return;
    m_mainShown = true;
    if (!g_mainWindowFactory)
        return;
    // The main window may tell a failure in a box while it loads (a
    // damaged database), and the splash may close meanwhile: with the main
    // window not shown yet, its box is no window of its own, and the
    // program would end under the clerk's eyes.
    const bool encerraSemJanelas = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // A null result shows nothing, but m_mainShown is already set, so the factory is not called
    // again.
    if (QWidget *main = g_mainWindowFactory())
        main->show();
    // The earlier setting comes back after the show, so closing the last window later ends the
    // program as it did before.
    QGuiApplication::setQuitOnLastWindowClosed(encerraSemJanelas);
}

void Splash::timer2Tick()
{
    // All three timers stop before close(), so no tick reaches the widget while it is being
    // deleted through WA_DeleteOnClose.
    m_timer1->stop();
    if (m_waitCursor) {
        QApplication::restoreOverrideCursor();
        m_waitCursor = false;
    }
    m_timer2->stop();
    m_timer3->stop();
    close();
}

void Splash::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_background.isNull())
        p.drawPixmap(0, 0, m_background);
    else
        p.fillRect(rect(), QColor(0x10, 0x28, 0x4C));
}
