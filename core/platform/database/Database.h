#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;

// The one connection of the program to its SQLite database file, with the
// Portuguese text comparison registered on it:
//  - collation PTBR orders names without regard to case or accents
//    ("Ávila" sorts among the A's);
//  - function sem_acento(text) gives the text in lower case without
//    accents, so that `sem_acento(col) LIKE :pattern ESCAPE '\'` with a
//    pattern from likeContains() finds "JOSÉ" when "jose" is typed.
class Database
{
public:
    // The version of the schema this program writes (PRAGMA user_version).
    static constexpr int SchemaVersion = 1;
    static constexpr const char *ConnectionName = "gConexao";

    // How long a statement waits for another computer's lock to go before
    // it fails with ErrorNumber::DatabaseInUse.
    static constexpr int DefaultBusyTimeoutMs = 5000;
    // Tests: a shorter wait, also for the connection that is open.
    static void setBusyTimeout(int ms);
    static int busyTimeout();

    // Opens the one connection on an existing database file; never creates
    // one. On failure returns false with the reason in Err (ErrorNumber):
    // PathNotValid when the folder does not exist (or no path is given),
    // DatabaseFileNotFound when the file does not, DatabaseNotRecognised
    // when it is not a database of this program or is of a newer version,
    // DatabaseInUse when another computer holds it locked for longer than
    // the busy timeout, PathFileAccess when the user may not read the file
    // (unreadableText), the database's own number for anything else. A
    // file, or a folder (where SQLite keeps its journal), that cannot be
    // written opens read-only: isReadOnly() then tells, and every write
    // fails with DatabaseReadOnly.
    static bool open(const QString &path);
    static void close();
    static bool isOpen();
    static bool isReadOnly();

    static QString inUseText();
    // A write that found the disk full (SQLITE_FULL): ErrorNumber::DiskFull.
    static QString fullText(const QString &path);
    static QString readOnlyText(const QString &path);
    // A database file the user may not read: named, with the permission.
    static QString unreadableText(const QString &path);
    static QSqlDatabase connection();
    // The engine's own handle of the open connection, for readings that go
    // straight to SQLite (SqlCursor, TypeAhead); nullptr when none is open.
    static sqlite3 *handle();
    static QString path();

    // Creates a new database file from the shipped schema; refuses a file
    // that exists. Leaves no file behind on failure. Does not touch the
    // program's connection.
    static bool create(const QString &path, QString *error = nullptr);

    // Runs a whole SQL script (several statements) on a connection.
    static bool runScript(const QSqlDatabase &db, const QString &script, QString *error = nullptr);

    // Registers PTBR and sem_acento on a connection opened elsewhere (reports, tools).
    static bool registerTextFunctions(const QSqlDatabase &db);

    // Text folded for comparison: lower case, accents and cedillas removed.
    static QString fold(const QString &text);
    // The order of the collation PTBR: folded texts first, then the texts
    // as written (so that the order is total). Negative, 0 or positive.
    static int compareText(const QString &a, const QString &b);
    // LIKE patterns over sem_acento(column) with ESCAPE '\': the typed text
    // folded, with '%', '_' and '\' escaped.
    static QString likeContains(const QString &typed);
    static QString likePrefix(const QString &typed);
    static QString escapeLike(const QString &text);
};

// Statement helpers over the one connection. Every value is a bound
// parameter; on failure the driver's error becomes the pending Err.
namespace Sql {

QSqlQuery query();
// Prepares `sql`, binds `values` positionally ('?') and runs it.
bool exec(QSqlQuery &q, const QString &sql, const QVariantList &values = {});
// The same in two steps, for a statement run many times: prepare it once,
// then run it with each row's values (bound by position, replacing the last).
bool prepare(QSqlQuery &q, const QString &sql);
bool execPrepared(QSqlQuery &q, const QVariantList &values);
// The first column of the first row, or an invalid QVariant when there is none or on error.
QVariant scalar(const QString &sql, const QVariantList &values = {}, bool *ok = nullptr);
// NULL for an empty text, otherwise the text (date and optional columns).
QVariant nullIfEmpty(const QString &text);
// A column's value as text; NULL reads as "" (never "0" for a NULL number).
QString text(const QVariant &value);
// A whole number to bind, held as a 64-bit integer.
QVariant numero(qint64 n);

}  // namespace Sql

// A transaction on the one connection: commit() ends it; leaving the scope
// without commit rolls it back.
class Transaction
{
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool active() const { return m_active; }
    // False with the pending Err when the commit failed (then rolled back).
    bool commit();
    void rollback();

private:
    bool m_active = false;
};
