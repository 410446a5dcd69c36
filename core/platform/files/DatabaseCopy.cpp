#include "core/platform/files/DatabaseCopy.h"

#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/files/WholeFile.h"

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

// PRAGMA integrity_check answers one row "ok" for a sound database:
// SQLITE_OK then, SQLITE_CORRUPT for any other answer, or the error that
// kept it from answering.
int soundness(sqlite3 *db)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK)
        return sqlite3_extended_errcode(db);
    QString answer;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
        answer += QString::fromUtf8(text ? text : "") + u'\n';
    }
    const int code = rc == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
    sqlite3_finalize(st);
    if (code != SQLITE_OK)
        return code;
    return answer == QStringLiteral("ok\n") ? SQLITE_OK : SQLITE_CORRUPT;
}

bool damage(int rc)
{
    return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

}  // namespace

qint64 DatabaseCopy::copy(const QString &source, const QString &target, const Progress &progress,
                          Failure *failure)
{
    auto fail = [&](const QString &reason, bool damaged = false) -> qint64 {
        if (failure)
            *failure = {reason, damaged};
        return -1;
    };

    // A damaged source is told as every damaged database is; an earlier
    // copy at the target stays as it was.
    auto unreadable = [&](int rc) {
        if (damage(rc))
            return fail(QStringLiteral("A cópia %1 não foi feita. ").arg(QDir::toNativeSeparators(target))
                            + Err::sqliteTextFor(source, rc),
                        true);
        return fail(QStringLiteral("O banco de dados %1 não pôde ser lido (%2).")
                        .arg(QDir::toNativeSeparators(source), Err::sqliteReason(rc)));
    };
    auto unwritable = [&](int rc) {
        if ((rc & 0xff) == SQLITE_FULL)
            return fail(WholeFile::failureText(target, ENOSPC, QFileInfo::exists(target)));
        return fail(QStringLiteral("A cópia %1 não pôde ser gravada (%2).")
                        .arg(QDir::toNativeSeparators(target), Err::sqliteReason(rc)));
    };

    Connection from;
    int rc = sqlite3_open_v2(QFile::encodeName(source).constData(), &from.db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK)
        return unreadable(rc);
    sqlite3_busy_timeout(from.db, Database::busyTimeout());
    // One read transaction for the whole copy: every page comes from the
    // same moment of the database. Reading the schema starts it (and
    // refuses a file that is not a database).
    if (!run(from.db, "BEGIN") || !run(from.db, "SELECT count(*) FROM sqlite_master"))
        return unreadable(sqlite3_extended_errcode(from.db));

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
            return unwritable(rc);
        sqlite3_backup *backup = sqlite3_backup_init(to.db, "main", from.db, "main");
        if (!backup)
            return unwritable(sqlite3_extended_errcode(to.db));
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
        // A page that could not be read (a damaged source) or written.
        if (damage(rc))
            return unreadable(rc);
        if (rc != SQLITE_DONE)
            return unwritable(rc);
        run(from.db, "COMMIT");
        // The pages are copied as they are: a damaged source shows in the
        // check of the copy.
        rc = soundness(to.db);
        if (damage(rc))
            return unreadable(SQLITE_CORRUPT);
        if (rc != SQLITE_OK)
            return unwritable(rc);
    }
    // Renaming replaces an earlier copy in one step.
    if (!temp.commit())
        return fail(temp.failure().text);
    return QFileInfo(target).size();
}
