#pragma once

#include <QString>

class QSqlError;

// The error that a routine has caught and not yet reported: its number,
// description and source. The error box shows it and clears it.
class Err
{
public:
    static void raise(int number, const QString &description, const QString &source = QString());
    // Takes the driver's error; the number is the database's own error code.
    static void raiseSql(const QSqlError &error);

    static int number();
    static QString description();
    static QString source();
    static bool pending() { return number() != 0; }
    static void clear();

    // The source of errors raised by the program's own code.
    static QString programSource();
};
