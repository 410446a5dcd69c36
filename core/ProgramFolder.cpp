/*
 * Finds the program's folder and fills it at start. path resolves and creates the folder, and file
 * joins names onto it. layOut checks that the folder can be written and makes Temp. On a first
 * start (no Config.ini), it writes the counter, then the database, then Config.ini. It then
 * restores any missing shipped files and the spreadsheet form. Every step skips what already
 * exists, so running layOut again only adds what is missing.
 */
#include "core/ProgramFolder.h"

#include "core/Contador.h"
#include "core/Planilha.h"
#include "core/Rotinas.h"
#include "core/platform/Clock.h"
#include "core/platform/Database.h"
#include "core/platform/Err.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString ProgramFolder::path()
{
    QString p = qEnvironmentVariable("VERBALIA_HOME");
    // An empty or unset VERBALIA_HOME falls back to the user's application data location.
    if (p.isEmpty())
        p = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Created on every call, so that each path built from it points into an existing folder. If
    // creation fails, layOut's writability test reports it.
    QDir().mkpath(p);
    return QDir(p).absolutePath();
}

QString ProgramFolder::file(const QString &name)
{
    return QDir(path()).filePath(name);
}

namespace {

// Copies every file shipped under :/programfolder that the folder lacks.
bool copyMissingMedia(const QString &folder, QString *error)
{
    const QString root = QStringLiteral(":/programfolder");
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        // Gives the path relative to the resource root, without the leading slash:
        // ":/programfolder/img/a.png" gives "img/a.png".
        const QString rel = src.mid(root.size() + 1);
        const QString dst = QDir(folder).filePath(rel);
        if (QFileInfo::exists(dst))
            continue;
        QDir().mkpath(QFileInfo(dst).absolutePath());
        if (!QFile::copy(src, dst)) {
            if (error)
                *error = QStringLiteral("Não foi possível gravar %1.").arg(QDir::toNativeSeparators(dst));
            return false;
        }
        // Files copied from Qt resources come out read-only, so the owner is given write
        // permission again and the copies can be edited.
        QFile::setPermissions(dst, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                       | QFileDevice::ReadOther);
    }
    return true;
}

} // namespace

bool ProgramFolder::layOut(QString *error)
{
    const QString folder = path();
    // Checked before anything is written, so an unwritable folder is reported by its own name
    // rather than through the first file that fails.
    if (!QFileInfo(folder).isDir() || !QFileInfo(folder).isWritable()) {
        if (error)
            *error = QStringLiteral("A pasta do programa %1 não pode ser gravada.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    QDir(folder).mkpath(QStringLiteral("Temp"));

    const QString config = configIni();
    // A missing Config.ini is what marks a first start. The counter and the database are each
    // created only when absent, so an earlier start that stopped halfway is completed rather than
    // redone.
    if (!QFileInfo::exists(config)) {
        const QString db = file(defaultDatabaseName());
        const QString counter = file(counterFileName());
        if (!QFileInfo::exists(counter)) {
            const QString year = QString::number(Clock::today().year());
            // The counter file is started with the current year and "0".
            if (!Zera_Contador(year, QStringLiteral("0"), counter)) {
                // Err is cleared so that the failure is reported only through `error`, not a
                // second time as a pending error.
                Err::clear();
                if (error)
                    *error = QStringLiteral("Não foi possível gravar %1.").arg(QDir::toNativeSeparators(counter));
                return false;
            }
        }
        if (!QFileInfo::exists(db)) {
            QString why;
            if (!Database::create(db, &why)) {
                if (error)
                    *error = QStringLiteral("Não foi possível criar o banco de dados %1: %2")
                                 .arg(QDir::toNativeSeparators(db), why);
                return false;
            }
        }
        // Config.ini last: its presence tells that the folder is laid out.
        const QString d = QStringLiteral("Diretorio");
        // caminho and caminhogeral both point at the new database. Requisicao valor 0 and valor2 1
        // mean no protocol question and a preview before printing, as ConfigIni reads them.
        if (!Grava_INI(d, QStringLiteral("caminho"), QDir::toNativeSeparators(db), config)
            || !Grava_INI(d, QStringLiteral("caminho2"),
                          QDir::toNativeSeparators(file(defaultMobileDatabaseName())), config)
            || !Grava_INI(d, QStringLiteral("number"), QDir::toNativeSeparators(counter), config)
            || !Grava_INI(d, QStringLiteral("caminhogeral"), QDir::toNativeSeparators(db), config)
            || !Grava_INI(QStringLiteral("Requisicao"), QStringLiteral("valor"), QStringLiteral("0"), config)
            || !Grava_INI(QStringLiteral("Requisicao"), QStringLiteral("valor2"), QStringLiteral("1"), config)) {
            if (error)
                *error = QStringLiteral("Não foi possível gravar %1.").arg(QDir::toNativeSeparators(config));
            return false;
        }
    }
    if (!copyMissingMedia(folder, error))
        return false;
    // The accounting's spreadsheet form, put back when missing; an office's
    // own edited copy is never replaced.
    return Cria_Modelo_Planilha(Modelo_Planilha(), error);
}
