/*
 * Builds the program's main window. Closing it closes every other visible top-level window first,
 * then the database, and ends the program with code 0.
 */
#include "advances/frmOficce.h"

#include "core/AbreBD.h"
#include "core/Inicio.h"
#include "core/Splash.h"
#include "core/platform/Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>

frmOficce::frmOficce(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmOficce"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Before anything loads: the splash stays above this window until it closes itself.
    if (Splash *splash = Splash::current())
        splash->keepOnTop();
    setWindowTitle(Dialogs::programTitle());
    resize(1024, 700);
    Form_Load();
}

frmOficce::~frmOficce() = default;

void frmOficce::Form_Load()
{
    // Each load of the main window sets gFiltroLista back to 1.
    gFiltroLista = 1;
}

void frmOficce::closeEvent(QCloseEvent *event)
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        // The QPointer skips a window already deleted by an earlier close in this loop.
        QPointer<QWidget> other(w);
        if (other && other != this && other->isVisible())
            other->close();
    }
    // The database closes only after the other windows have closed.
    Fecha_Banco();
    event->accept();
    Inicio::encerra(0);
}
