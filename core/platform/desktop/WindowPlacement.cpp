#include "core/platform/desktop/WindowPlacement.h"

#include "core/platform/base/Twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace {

// Runs `action` on a window as it is first shown, once its contents are
// laid out and just before it reaches the screen.
class OnFirstShow : public QObject
{
public:
    OnFirstShow(QWidget *window, std::function<void(QWidget *)> action)
        : QObject(window)
        , m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            window->removeEventFilter(this);
            m_action(window);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void(QWidget *)> m_action;
};

// Set on a window while it waits to be shown maximised.
constexpr const char *MaximisePending = "verbalia_maximise_pending";

// A window made maximised before it is shown may lose its state on the way
// to the screen: it is maximised as it is shown.
void maximiseWhenShown(QWidget *window)
{
    if (window->property(MaximisePending).toBool())
        return;
    window->setProperty(MaximisePending, true);
    new OnFirstShow(window, [](QWidget *w) {
        w->setProperty(MaximisePending, false);
        w->setWindowState(w->windowState() | Qt::WindowMaximized);
    });
}

}  // namespace

QRect availableArea(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins frameAllowance(const QWidget *window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    // Once shown, the frame the window manager gave it.
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    if (window->isVisible() && outer != inner)
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    const QStyle *style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {border, title + border, border, border};
}

void placeInside(QWidget *window, const QRect &area, TooLarge tooLarge, std::optional<QPoint> corner)
{
    if (area.isEmpty())
        return;
    const QMargins frame = frameAllowance(window);
    const QSize room = area.marginsRemoved(frame).size();
    if (window->width() > room.width() || window->height() > room.height()) {
        const QSize fitted = window->size().boundedTo(room);
        if (window->minimumSize() == window->maximumSize()) {
            window->setFixedSize(fitted);
        } else {
            // Also the size it goes back to when no longer maximised.
            window->resize(fitted);
            if (tooLarge == TooLarge::Maximise)
                maximiseWhenShown(window);
        }
    }
    const QSize outer = window->size().grownBy(frame);
    QPoint at = corner.value_or(area.topLeft()
                                + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2));
    at.setX(std::max(area.left(), std::min(at.x(), area.left() + area.width() - outer.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.top() + area.height() - outer.height())));
    // A window's position is its frame's, but that of a window already made
    // and not yet framed is its contents': it goes where its contents will
    // be inside the frame.
    if (window->testAttribute(Qt::WA_WState_Created) && window->frameGeometry() == window->geometry())
        at += QPoint(frame.left(), frame.top());
    window->move(at);
}

void growToContentsWhenShown(QWidget *window)
{
    new OnFirstShow(window, [](QWidget *w) {
        if (!w->layout() || w->minimumSize() != w->maximumSize())
            return;
        const QSize needed = w->size().expandedTo(w->layout()->totalMinimumSize());
        if (needed == w->size())
            return;
        // Grown about its centre, then kept inside the screen.
        const QSize growth = needed - w->size();
        const QPoint corner = w->pos() - QPoint(growth.width() / 2, growth.height() / 2);
        w->setFixedSize(needed);
        placeInside(w, availableArea(w), TooLarge::Shrink, corner);
    });
}

void centreOnScreen(QWidget *window)
{
    placeInside(window, availableArea(window));
}

void setFixedSizeTwips(QWidget *window, int widthTwips, int heightTwips)
{
    window->setFixedSize(Twips::toPixels(widthTwips), Twips::toPixels(heightTwips));
}
