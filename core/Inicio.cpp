/*
 * Starts and ends the program. run names the application, loads the bundled fonts and Qt's
 * Portuguese translations, lays out the program's folder, then shows the login window and enters
 * the event loop. encerra closes the visible windows and stops that loop, unless a handler set by
 * setEncerraHandler takes its place. prepare and instalaTraducoesQt do their one-time work only
 * once even when tools and tests call them again.
 */
#include "core/Inicio.h"

#include "core/ProgramFolder.h"
#include "core/frmLogin.h"
#include "core/platform/Dialogs.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

namespace Inicio {

namespace {
std::function<void(int)> g_encerra;
}

void prepare()
{
    QCoreApplication::setApplicationName(QStringLiteral("Verbalia"));
    QCoreApplication::setOrganizationName(QString());
    // A console-only application has no display name or fonts to set, so it stops here, after the
    // names.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QGuiApplication::setApplicationDisplayName(Dialogs::programTitle());
    // The fonts under :/fonts are registered once per process, even if prepare runs again.
    static bool fontsLoaded = false;
    if (!fontsLoaded) {
        fontsLoaded = true;
        QDirIterator it(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
        while (it.hasNext())
            QFontDatabase::addApplicationFont(it.next());
    }
}

bool instalaTraducoesQt()
{
    // The QPointer becomes null when the translator is destroyed along with its application, so a
    // later application gets a fresh translator.
    static QPointer<QTranslator> instalado;
    if (instalado)
        return true;
    auto *traducao = new QTranslator(QCoreApplication::instance());
    if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(traducao)) {
        // On failure the translator is deleted at once, so a later retry does not leave unused
        // translators attached to the application.
        delete traducao;
        qWarning("Traduções do Qt em português não encontradas em %s",
                 qPrintable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        return false;
    }
    instalado = traducao;
    return true;
}

int run(QApplication &app)
{
    prepare();
    instalaTraducoesQt();
    QString error;
    // A folder that cannot be laid out ends the program with code 1 before any window opens.
    if (!ProgramFolder::layOut(&error)) {
        Dialogs::message(error, Msg::OKOnly | Msg::Critical);
        return 1;
    }
    auto *login = new frmLogin;
    login->show();
    return app.exec();
}

void encerra(int code)
{
    if (g_encerra) {
        g_encerra(code);
        return;
    }
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        // Closing one window may close or delete others, so each window is checked through a
        // QPointer before it is used.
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

} // namespace Inicio
