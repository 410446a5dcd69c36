#pragma once

#include <QString>

class QSqlError;

// The error that a routine has caught and not yet reported: its number,
// description and source. The error box shows it and clears it.
class Err
{
public:
    static void raise(int number, const QString &description, const QString &source = QString());
    // Takes the driver's error; the number is the database's own error code,
    // except for a database that another computer holds locked
    // (Database::InUse) and a write to a read-only database
    // (Database::ReadOnly), which are told in plain words.
    static void raiseSql(const QSqlError &error);
    // The same from SQLite's own result code and message.
    static void raiseSqlite(int code, const QString &text);

    static int number();
    static QString description();
    static QString source();
    static bool pending() { return number() != 0; }
    static void clear();

    // The source of errors raised by the program's own code.
    static QString programSource();
};
