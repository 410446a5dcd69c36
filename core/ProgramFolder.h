#pragma once

#include <QString>

// The program's folder: where the settings files, the counter, the
// pictures and animations, the spreadsheet template and the folder Temp
// live. It is $VERBALIA_HOME when set, otherwise the user's data folder.
class ProgramFolder
{
public:
    static QString path();
    // The full path of a file in the program's folder.
    static QString file(const QString &name);

    static QString configIni() { return file(QStringLiteral("Config.ini")); }
    static QString setDat() { return file(QStringLiteral("Set.dat")); }

    // Lays out a folder at the first start (no Config.ini yet): Config.ini
    // pointing inside the folder, the counter file of the current year and
    // a new empty database from the shipped schema. At every start, media
    // files and the spreadsheet form (ADIANTAMENTO.xlsx) that are missing
    // are put back and the folder Temp made.
    // Nothing that exists is ever overwritten. False with a message in
    // `error` when something could not be written.
    static bool layOut(QString *error = nullptr);

    // Names of what the first start creates.
    static QString defaultDatabaseName() { return QStringLiteral("Verbalia.db"); }
    static QString defaultMobileDatabaseName() { return QStringLiteral("Verbalia-movel.db"); }
    static QString counterFileName() { return QStringLiteral("Number.ini"); }
};
