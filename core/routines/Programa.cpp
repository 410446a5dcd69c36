/*
 * Ends the program through one function, which a registered handler can replace entirely. Without
 * a handler, it closes each visible top-level window and stops the event loop with the given code.
 */
#include "core/routines/Programa.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace Programa {

namespace {
std::function<void(int)> g_encerra;
}

void encerra(int code)
{
    if (g_encerra) {
        g_encerra(code);
        return;
    }
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        // Closing one window can destroy another window in this snapshot, and the guard then skips
        // it.
        QPointer<QWidget> guard(w);
        if (guard && guard->isVisible())
            guard->close();
    }
    QCoreApplication::exit(code);
}

void setEncerraHandler(std::function<void(int)> handler)
{
    g_encerra = std::move(handler);
}

}  // namespace Programa
