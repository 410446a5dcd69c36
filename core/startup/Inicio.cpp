/*
 * Starts the program. prepare() names the application, which fixes the data folder Qt reports;
 * preparaPasta() lays out that folder; run() chains them, then shows the login window and enters
 * the event loop. preparaPasta writes the first-start files first and Config.ini last, then the
 * shipped media and the spreadsheet form. It stops at the first failure, with its text in erro and
 * any Err cleared.
 */
#include "core/startup/Inicio.h"

#include "core/documents/Planilha.h"
#include "core/platform/base/Clock.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/files/WholeFile.h"
#include "core/routines/ConfigIni.h"
#include "core/routines/Contador.h"
#include "core/routines/ProgramFolder.h"
#include "core/startup/frmLogin.h"
#include "core/widgets/Digitacao.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace Inicio {

namespace {

// Copies every file shipped under :/programfolder that the folder lacks.
bool copiaMidiaQueFalta(const QString &pasta, QString *erro)
{
    // Each resource path loses this prefix and its slash, so ":/programfolder/brasao.png" lands as
    // brasao.png in the folder, with subfolders kept.
    const QString raiz = QStringLiteral(":/programfolder");
    QDirIterator it(raiz, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString origem = it.next();
        const QString destino = QDir(pasta).filePath(origem.mid(raiz.size() + 1));
        // A file already there, such as an office's own picture, is left as it is.
        if (QFileInfo::exists(destino))
            continue;
        QDir().mkpath(QFileInfo(destino).absolutePath());
        QFile arquivo(origem);
        const QByteArray bytes = arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
        WholeFile::Options opcoes;
        // The write refuses an existing destination; new files are writable by the owner and
        // readable by all.
        opcoes.existing = WholeFile::Existing::Refuse;
        opcoes.permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
            | QFileDevice::ReadOther;
        WholeFile::Failure falha;
        if (!WholeFile::write(destino, bytes, &falha, opcoes)) {
            if (erro)
                *erro = falha.text;
            // The first file that cannot be written stops the copy, and WholeFile's text becomes
            // the message.
            return false;
        }
    }
    return true;
}
}  // namespace

void prepare()
{
    QCoreApplication::setApplicationName(QStringLiteral("Verbalia"));
    // An empty organization keeps an organization segment out of the path that AppDataLocation
    // builds.
    QCoreApplication::setOrganizationName(QString());
    // Tools and tests that run a core application stop here, because the rest needs a GUI
    // application.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QGuiApplication::setApplicationDisplayName(Dialogs::programTitle());
    Instala_Clique_Mascaras();
    // Fonts are added only once per process, however many times this is called.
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
    // The application owns the translator, so when the application goes, this pointer turns null
    // and a later call installs the translations again.
    static QPointer<QTranslator> instalado;
    if (instalado)
        return true;
    auto *traducao = new QTranslator(QCoreApplication::instance());
    // Looks for qtbase with the pt_BR locale in Qt's translations folder.
    if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(traducao)) {
        delete traducao;
        qWarning("Traduções do Qt em português não encontradas em %s",
                 qPrintable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        return false;
    }
    instalado = traducao;
    return true;
}

bool preparaPasta(QString *erro)
{
    const QString pasta = ProgramFolder::path();
    // A folder that exists but cannot be written fails here, before any file is tried.
    if (!ProgramFolder::make() || !QFileInfo(pasta).isWritable()) {
        if (erro)
            *erro = QStringLiteral("A pasta do programa %1 não pode ser gravada.")
                        .arg(QDir::toNativeSeparators(pasta));
        return false;
    }
    QDir(pasta).mkpath(QStringLiteral("Temp"));

    const QString config = ProgramFolder::configIni();
    // The absence of Config.ini is what marks a first start. The counter and the database are made
    // only where missing, so a start that failed halfway resumes on the next run.
    if (!QFileInfo::exists(config)) {
        const QString banco = ProgramFolder::file(ProgramFolder::defaultDatabaseName());
        const QString contador = ProgramFolder::file(ProgramFolder::counterFileName());
        if (!QFileInfo::exists(contador)) {
            const QString ano = QString::number(Clock::today().year());
            if (!Zera_Contador(ano, QStringLiteral("0"), contador)) {
                if (erro)
                    *erro = Err::description();
                // The error has been moved into erro; clearing it leaves no pending fault for a
                // later box.
                Err::clear();
                return false;
            }
        }
        if (!QFileInfo::exists(banco)) {
            QString porque;
            if (!Database::create(banco, &porque)) {
                if (erro)
                    *erro = QStringLiteral("Não foi possível criar o banco de dados %1: %2")
                                .arg(QDir::toNativeSeparators(banco), porque);
                return false;
            }
        }
        // Config.ini last: its presence tells that the folder is laid out.
        using C = ConfigIni::Chave;
        // Both database paths point to the new file, with MostraProtocolo off and Preview on.
        if (!ConfigIni::grava(
                {{C::Caminho, QDir::toNativeSeparators(banco)},
                 {C::Caminho2, QDir::toNativeSeparators(ProgramFolder::file(ProgramFolder::defaultMobileDatabaseName()))},
                 {C::Contador, QDir::toNativeSeparators(contador)},
                 {C::CaminhoGeral, QDir::toNativeSeparators(banco)},
                 {C::MostraProtocolo, ConfigIni::marca(false)},
                 {C::Preview, ConfigIni::marca(true)}})) {
            if (erro)
                *erro = Err::description();
            Err::clear();
            return false;
        }
    }
    // This runs at every start, not only the first.
    if (!copiaMidiaQueFalta(pasta, erro))
        return false;
    // The accounting's spreadsheet form, put back when missing; an office's
    // own edited copy is never replaced.
    return Cria_Modelo_Planilha(Modelo_Planilha(), erro);
}

int run(QApplication &app)
{
    // prepare() must come first, because the folder path depends on the application name it sets.
    prepare();
    instalaTraducoesQt();
    QString error;
    if (!preparaPasta(&error)) {
        // No window exists yet: this box is the one without an owner.
        Dialogs::message(nullptr, error, Msg::OKOnly | Msg::Critical);
        return 1;
    }
    auto *login = new frmLogin;
    login->show();
    return app.exec();
}

}  // namespace Inicio
