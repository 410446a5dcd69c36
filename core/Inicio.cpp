#include "core/Inicio.h"

#include "core/AbreBD.h"
#include "core/ProgramFolder.h"
#include "core/Rotinas.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Err.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>

namespace Inicio {

void prepare()
{
    QCoreApplication::setApplicationName(QStringLiteral("Verbalia"));
    QCoreApplication::setOrganizationName(QString());
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QGuiApplication::setApplicationDisplayName(Dialogs::programTitle());
    static bool fontsLoaded = false;
    if (!fontsLoaded) {
        fontsLoaded = true;
        QDirIterator it(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
        while (it.hasNext())
            QFontDatabase::addApplicationFont(it.next());
    }
}

int run(QApplication &app)
{
    prepare();
    QString error;
    if (!ProgramFolder::layOut(&error)) {
        Dialogs::message(error, Msg::OKOnly | Msg::Critical);
        return 1;
    }
    if (Abre_Banco() != 0) {
        Mostra_Erro(QStringLiteral("Função Abre_Banco"));
        return 1;
    }
    Dialogs::message(QStringLiteral("Banco de dados aberto: %1").arg(gCaminhoBanco), Msg::Information);
    Fecha_Banco();
    return app.exec() * 0;
}

} // namespace Inicio
