#pragma once

#include <QString>

class QSqlError;

// Every number of an error the program raises itself, as the office's
// programs have always numbered them; the database's own errors keep the
// database's numbers. No other number is raised.
enum class ErrorNumber : int {
    InvalidCall = 5,  // "Chamada de procedimento ou argumento inválido"
    Overflow = 6,
    SubscriptOutOfRange = 9,
    TypeMismatch = 13,  // "Tipos incompatíveis"
    FileNotFound = 53,
    DiskFull = 61,          // no room left on the disk for a file or the database
    PermissionDenied = 70,  // a file in use by another window or machine
    PathFileAccess = 75,    // a file or folder that cannot be written
    ObjectNotSet = 91,
    ResourceNotFound = 326,
    InvalidPicture = 481,
    PrinterError = 482,
    NoCurrentRecord = 3021,  // no row with that key
    DuplicateKey = 3022,     // a key, or a row that must be alone, stored already (another advance's empenho)
    DatabaseFileNotFound = 3024,
    DatabaseReadOnly = 3027,  // a write to a database that is read-only
    PathNotValid = 3044,
    RecordChanged = 3197,          // a row changed by another computer after it was read here
    RelatedRecordRequired = 3201,  // a row stored under another that is not there (an advance)
    DatabaseInUse = 3260,          // a database that another computer holds locked
    ItemNotFound = 3265,           // a table or column name that is not valid
    DatabaseNotRecognised = 3343,
    ObjectClosed = 3704,  // the database is not open
    IndexOutOfBounds = 35600,
};

// The error that a routine has caught and not yet reported: its number,
// description and source. The error box shows it and clears it.
class Err
{
public:
    static void raise(ErrorNumber number, const QString &description, const QString &source = QString());
    // The database's own numbers (SQLite result codes).
    static void raise(int number, const QString &description, const QString &source = QString());
    // Takes the driver's error. Every result of the database is told in
    // Portuguese words that say what happened and what to do (sqliteText),
    // never in the engine's own English; the number is the database's own
    // (SQLite's primary result code), except for a database that another
    // computer holds locked (busy or locked, at a statement or at the
    // commit: ErrorNumber::DatabaseInUse), a write to a read-only database
    // or to a folder that can no longer be written
    // (ErrorNumber::DatabaseReadOnly) and a full disk
    // (ErrorNumber::DiskFull), which are told in an "Aviso" box.
    static void raiseSql(const QSqlError &error);
    // The same from SQLite's own result code (primary or extended) and message.
    static void raiseSqlite(int code, const QString &text);

    // The sentence for a result of SQLite (primary or extended code) on the
    // open database: what happened and what to do. `engineText`, the
    // engine's message, only lends it the name of a missing table or field,
    // except for a trigger's refusal (RAISE), whose message is the words of
    // whoever wrote the rule and is told as it stands.
    static QString sqliteText(int code, const QString &engineText = QString());
    // The same for the database file at `databasePath`, open or not (the
    // source of a backup copy, read by a connection of its own).
    static QString sqliteTextFor(const QString &databasePath, int code, const QString &engineText = QString());
    // The same in a few words, for a sentence of the caller's own
    // ("não é um banco de dados").
    static QString sqliteReason(int code);

    // The rule of the database that a refused store broke, for a record
    // that words its own conflicts; None when the pending error is another.
    enum class Constraint {
        None,
        ForeignKey,  // a row bound to one that is not there, or still used by others
        Unique,      // a value that may not repeat (a key too)
        NotNull,     // a required value missing
        Check,       // a value outside what the column allows
        Other,
    };
    static Constraint constraint();
    // The engine's own message of the pending database error, in English:
    // for code that needs a detail of it (the column of a conflict), never
    // for a box.
    static QString engineText();

    static int number();
    static QString description();
    static QString source();
    static bool pending() { return number() != 0; }
    static bool is(ErrorNumber n) { return number() == int(n); }
    static void clear();

    // The source of errors raised by the program's own code.
    static QString programSource();
};
