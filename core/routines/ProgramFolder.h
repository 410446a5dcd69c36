#pragma once

#include <QString>

// The program's folder: where the settings files, the counter, the
// pictures and animations, the spreadsheet template and the folder Temp
// live. It is $VERBALIA_HOME when set, otherwise the user's data folder.
// It is made at the start only (make()): a folder removed while the
// program runs is not made again, so whatever is written there afterwards
// fails and is told, and nothing is written in its place.
class ProgramFolder
{
public:
    static QString path();
    // The full path of a file in the program's folder.
    static QString file(const QString &name);

    // Makes the folder, with the folders above it, where it is missing: at
    // the start (Inicio::preparaPasta) and nowhere else. False when it could not.
    static bool make();
    // Whether the folder is there.
    static bool exists();

    static QString configIni() { return file(QStringLiteral("Config.ini")); }
    static QString setDat() { return file(QStringLiteral("Set.dat")); }

    // Names of what the first start creates (Inicio::preparaPasta).
    static QString defaultDatabaseName() { return QStringLiteral("Verbalia.db"); }
    static QString defaultMobileDatabaseName() { return QStringLiteral("Verbalia-movel.db"); }
    static QString counterFileName() { return QStringLiteral("Number.ini"); }
};
