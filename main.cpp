/*
 * Starts the program: registers the trip window under its entry, gives the splash the way to make
 * the main window, and runs the startup.
 */
#include "advances/main/frmOficce.h"
#include "core/startup/Inicio.h"
#include "core/startup/Splash.h"
#include "trips/frmViagem.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    frmOficce::Registra_Janela(QStringLiteral("5"), QStringLiteral("frmViagem"), [] { return new frmViagem; });
    Splash::setMainWindowFactory([] { return new frmOficce; });
    return Inicio::run(app);
}
