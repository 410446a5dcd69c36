/*
 * Keeps one pending error in three file-scope values: raise overwrites all three, clear empties
 * them, and the readers return whatever was stored last. SQL driver errors and SQLite result codes
 * are reduced to a primary code. The in-use, read-only and disk-full codes then become the
 * program's own error numbers and texts. Any other code keeps its number and the driver's text.
 */
#include "core/platform/Err.h"

#include "core/platform/Database.h"

#include <QSqlError>

#include <sqlite3.h>

namespace {
int g_number = 0;
QString g_description;
QString g_source;
}  // namespace

QString Err::programSource()
{
    return QStringLiteral("Verbalia");
}

void Err::raise(ErrorNumber number, const QString &description, const QString &source)
{
    raise(int(number), description, source);
}

void Err::raise(int number, const QString &description, const QString &source)
{
    g_number = number;
    g_description = description;
    // An empty source falls back to the program's own name.
    g_source = source.isEmpty() ? programSource() : source;
}

void Err::raiseSql(const QSqlError &error)
{
    bool ok = false;
    int n = error.nativeErrorCode().toInt(&ok);
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.text();
    // A code of 0 or a code that is not a number means the driver gave none; n stays -1 unless the
    // database text equals SQLite's standard text for one of these four codes.
    if (!ok || n == 0) {
        // Some of the driver's errors (a failed COMMIT) carry SQLite's text
        // without its code: the text tells the code.
        n = -1;
        for (const int code : {SQLITE_BUSY, SQLITE_LOCKED, SQLITE_READONLY, SQLITE_FULL}) {
            if (error.databaseText() == QString::fromUtf8(sqlite3_errstr(code)))
                n = code;
        }
    }
    raiseSqlite(n, text);
}

void Err::raiseSqlite(int code, const QString &text)
{
    // Masking keeps only the primary result code: an extended code such as 517 gives 517 & 0xff =
    // 5, which is SQLITE_BUSY.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        raise(ErrorNumber::DatabaseInUse, Database::inUseText(), QStringLiteral("SQLite"));
        break;
    case SQLITE_READONLY:
        raise(ErrorNumber::DatabaseReadOnly, Database::readOnlyText(Database::path()), QStringLiteral("SQLite"));
        break;
    case SQLITE_FULL:
        raise(ErrorNumber::DiskFull, Database::fullText(Database::path()), QStringLiteral("SQLite"));
        break;
    default:
        // Any other code, -1 included, is stored unmasked with the driver's own text.
        raise(code, text, QStringLiteral("SQLite"));
    }
}

int Err::number()
{
    return g_number;
}

QString Err::description()
{
    return g_description;
}

QString Err::source()
{
    return g_source;
}

void Err::clear()
{
    g_number = 0;
    g_description.clear();
    g_source.clear();
}
