#include "core/platform/WindowPlacement.h"

#include "core/platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

void setFixedSizeTwips(QWidget *window, int widthTwips, int heightTwips)
{
    window->setFixedSize(Twips::toPixels(widthTwips), Twips::toPixels(heightTwips));
}
