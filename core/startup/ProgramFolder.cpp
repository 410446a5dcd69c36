/*
 * Resolves the program's folder, from VERBALIA_HOME or Qt's data location, and creates it each
 * time its path is asked for.
 */
#include "core/startup/ProgramFolder.h"

#include <QDir>
#include <QStandardPaths>

QString ProgramFolder::path()
{
    QString p = qEnvironmentVariable("VERBALIA_HOME");
    if (p.isEmpty())
        p = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(p);
    return QDir(p).absolutePath();
}

QString ProgramFolder::file(const QString &name)
{
    return QDir(path()).filePath(name);
}
