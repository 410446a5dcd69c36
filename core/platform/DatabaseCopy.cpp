#include "core/platform/DatabaseCopy.h"

#include "core/platform/Database.h"
#include "core/platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>

namespace {

// One SQLite connection, closed when it goes.
struct Connection
{
    sqlite3 *db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
};

bool run(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// PRAGMA integrity_check answers one row "ok" for a sound database.
bool sound(sqlite3 *db, QString *why)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK) {
        *why = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    QString answer;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
        answer += QString::fromUtf8(text ? text : "") + u'\n';
    }
    sqlite3_finalize(st);
    if (answer == QStringLiteral("ok\n"))
        return true;
    *why = answer.trimmed().isEmpty() ? QString::fromUtf8(sqlite3_errmsg(db)) : answer.trimmed();
    return false;
}

// SQLite's result in words.
QString words(int rc, sqlite3 *db)
{
    switch (rc & 0xff) {
    case SQLITE_NOTADB: return QStringLiteral("não é um banco de dados");
    case SQLITE_CANTOPEN: return QStringLiteral("não foi possível abri-lo");
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("está em uso por outro computador");
    case SQLITE_CORRUPT: return QStringLiteral("está danificado");
    case SQLITE_FULL: return QStringLiteral("disco cheio");
    case SQLITE_IOERR: return QStringLiteral("erro de leitura ou gravação no disco");
    case SQLITE_READONLY:
    case SQLITE_PERM: return QStringLiteral("sem permissão");
    default: return QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    }
}

}  // namespace

qint64 DatabaseCopy::copy(const QString &source, const QString &target, const Progress &progress, QString *error)
{
    QString why;
    auto fail = [&](const QString &reason) -> qint64 {
        if (error)
            *error = reason;
        return -1;
    };

    auto unreadable = [&](int rc, sqlite3 *db) {
        return fail(QStringLiteral("O banco de dados %1 não pôde ser lido (%2).")
                        .arg(QDir::toNativeSeparators(source), words(rc, db)));
    };
    auto unwritable = [&](int rc, sqlite3 *db) {
        if ((rc & 0xff) == SQLITE_FULL)
            return fail(WholeFile::failureText(target, ENOSPC, QFileInfo::exists(target)));
        return fail(QStringLiteral("A cópia %1 não pôde ser gravada (%2).")
                        .arg(QDir::toNativeSeparators(target), words(rc, db)));
    };

    Connection from;
    int rc = sqlite3_open_v2(QFile::encodeName(source).constData(), &from.db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK)
        return unreadable(rc, from.db);
    sqlite3_busy_timeout(from.db, Database::busyTimeout());
    // One read transaction for the whole copy: every page comes from the
    // same moment of the database. Reading the schema starts it (and
    // refuses a file that is not a database).
    if (!run(from.db, "BEGIN") || !run(from.db, "SELECT count(*) FROM sqlite_master"))
        return unreadable(sqlite3_extended_errcode(from.db), from.db);

    removeLeftovers(target);
    WholeFile::Options options;
    options.permissions = QFileInfo(source).permissions();
    WholeFile::Temporary temp(target, options);
    if (!temp.isOpen())
        return fail(temp.failure().text);
    const QString tempPath = temp.path();

    {
        Connection to;
        rc = sqlite3_open_v2(QFile::encodeName(tempPath).constData(), &to.db, SQLITE_OPEN_READWRITE, nullptr);
        if (rc != SQLITE_OK)
            return unwritable(rc, to.db);
        sqlite3_backup *backup = sqlite3_backup_init(to.db, "main", from.db, "main");
        if (!backup)
            return unwritable(sqlite3_extended_errcode(to.db), to.db);
        // A first step of no page tells the size; then about a hundredth per step.
        rc = sqlite3_backup_step(backup, 0);
        const int total = sqlite3_backup_pagecount(backup);
        const int step = qMax(1, (total + 99) / 100);
        while (rc == SQLITE_OK) {
            rc = sqlite3_backup_step(backup, step);
            if (progress && (rc == SQLITE_OK || rc == SQLITE_DONE))
                progress(sqlite3_backup_remaining(backup), total);
        }
        if (rc == SQLITE_DONE && total == 0 && progress)
            progress(0, 0);
        sqlite3_backup_finish(backup);
        // A page that could not be read or written: the source's or the copy's fault.
        if (rc != SQLITE_DONE)
            return unwritable(rc, nullptr);
        run(from.db, "COMMIT");
        if (!sound(to.db, &why))
            return fail(QStringLiteral("A cópia %1 não passou na verificação de integridade: %2")
                            .arg(QDir::toNativeSeparators(target), why));
    }
    // Renaming replaces an earlier copy in one step.
    if (!temp.commit())
        return fail(temp.failure().text);
    return QFileInfo(target).size();
}

QStringList DatabaseCopy::removeLeftovers(const QString &target)
{
    QStringList removed;
    const QStringList found = WholeFile::leftovers(target);
    for (const QString &path : found) {
        if (path.endsWith(QStringLiteral("-journal")))
            continue;
        // A copy still being made holds a write transaction on its
        // temporary (another window or computer copying to the same
        // place): it stays.
        {
            Connection probe;
            if (sqlite3_open_v2(QFile::encodeName(path).constData(), &probe.db, SQLITE_OPEN_READWRITE, nullptr)
                == SQLITE_OK) {
                sqlite3_busy_timeout(probe.db, 0);
                const int rc = sqlite3_exec(probe.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
                    continue;
                run(probe.db, "ROLLBACK");
            }
        }
        if (QFile::remove(path))
            removed << path;
    }
    // Journals whose temporary is gone.
    for (const QString &path : found) {
        if (!path.endsWith(QStringLiteral("-journal")))
            continue;
        const QString of = path.chopped(int(qstrlen("-journal")));
        if (!QFileInfo::exists(of) && QFile::remove(path))
            removed << path;
    }
    return removed;
}
