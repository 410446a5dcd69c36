/*
 * Fits top-level windows into a screen's available area. placeInside shrinks a window larger than
 * the area less its frame. It either fixes the new size or resizes the window and, when asked,
 * maximises it at its first Show through a self-deleting event filter. It then centres the window,
 * or uses a given corner, and clamps the framed window inside the area. frameAllowance gives the
 * real frame once the window is shown, or a style estimate before that.
 */
#include "core/platform/WindowPlacement.h"

#include "core/platform/Twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

// Set on a window while it waits to be shown maximised.
constexpr const char *MaximisePending = "verbalia_maximise_pending";

// Maximises a window as it is first shown: a window made maximised before
// that may lose its state on the way to the screen.
class MaximiseWhenShown : public QObject
{
public:
    explicit MaximiseWhenShown(QWidget *window)
        : QObject(window)
    {
        // The window is the filter's parent, so the filter goes with the window if it is never
        // shown.
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            // Clearing the flag lets a later placement schedule maximising again.
            window->setProperty(MaximisePending, false);
            window->removeEventFilter(this);
            window->setWindowState(window->windowState() | Qt::WindowMaximized);
            // deleteLater, because the filter is still running inside its own eventFilter call.
            deleteLater();
        }
        // Returning false lets the Show event still reach the window.
        return false;
    }
};

void maximiseWhenShown(QWidget *window)
{
    // The property keeps a window placed twice before showing from getting a second filter.
    if (window->property(MaximisePending).toBool())
        return;
    window->setProperty(MaximisePending, true);
    new MaximiseWhenShown(window);
}

} // namespace

QRect availableArea(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // An empty rectangle when no screen exists, which placeInside treats as nothing to do.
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
    // Before showing, frame and geometry coincide, so style metrics estimate the frame: a border
    // on each side plus the title bar on top.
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
        // A window whose minimum equals its maximum is refixed at the fitted size, since a plain
        // resize stays within those limits.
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
    // Centred by default: in an area 1920 wide, a framed width of 1000 starts 460 pixels from the
    // area's left.
    QPoint at = corner.value_or(area.topLeft()
                                + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2));
    // The max is applied last, so a window wider than the area keeps its left edge on screen.
    at.setX(std::max(area.left(), std::min(at.x(), area.left() + area.width() - outer.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.top() + area.height() - outer.height())));
    // A window's position is its frame's.
    window->move(at);
}

void centreOnScreen(QWidget *window)
{
    placeInside(window, availableArea(window));
}

void setFixedSizeTwips(QWidget *window, int widthTwips, int heightTwips)
{
    window->setFixedSize(Twips::toPixels(widthTwips), Twips::toPixels(heightTwips));
}
