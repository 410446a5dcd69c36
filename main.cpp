#include "advances/frmOficce.h"
#include "core/Inicio.h"
#include "core/Splash.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Splash::setMainWindowFactory([] { return new frmOficce; });
    return Inicio::run(app);
}
