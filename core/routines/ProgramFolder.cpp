/*
 * Resolves the program's folder from VERBALIA_HOME or Qt's per-user data location, and builds file
 * paths in it. Only make() creates anything on disk.
 */
#include "core/routines/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ProgramFolder::path()
{
    QString p = qEnvironmentVariable("VERBALIA_HOME");
    // A variable that is set but empty counts as unset.
    if (p.isEmpty())
        p = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(p).absolutePath();
}

QString ProgramFolder::file(const QString &name)
{
    return QDir(path()).filePath(name);
}

bool ProgramFolder::make()
{
    return QDir().mkpath(path());
}

bool ProgramFolder::exists()
{
    return QFileInfo(path()).isDir();
}
