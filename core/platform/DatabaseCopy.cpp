#include "core/platform/DatabaseCopy.h"

#include "core/platform/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <cstdio>

namespace {

// One SQLite connection, closed when it goes.
struct Connection
{
    sqlite3 *db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
    QString message() const { return QString::fromUtf8(db ? sqlite3_errmsg(db) : "sem conexão"); }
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

} // namespace

qint64 DatabaseCopy::copy(const QString &source, const QString &target, const Progress &progress, QString *error)
{
    QString why;
    auto fail = [&](const QString &reason) -> qint64 {
        if (error)
            *error = reason;
        return -1;
    };

    Connection from;
    if (sqlite3_open_v2(QFile::encodeName(source).constData(), &from.db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK)
        return fail(from.message());
    sqlite3_busy_timeout(from.db, Database::busyTimeout());
    // One read transaction for the whole copy: every page comes from the
    // same moment of the database. Reading the schema starts it (and
    // refuses a file that is not a database).
    if (!run(from.db, "BEGIN") || !run(from.db, "SELECT count(*) FROM sqlite_master"))
        return fail(from.message());

    const QFileInfo info(target);
    QTemporaryFile temp(QDir(info.absolutePath()).filePath(QStringLiteral(".") + info.fileName()
                                                           + QStringLiteral(".XXXXXX")));
    if (!temp.open())
        return fail(temp.errorString());
    temp.close();
    const QString tempPath = temp.fileName();
    auto dropJournal = [&tempPath] { QFile::remove(tempPath + QStringLiteral("-journal")); };

    {
        Connection to;
        if (sqlite3_open_v2(QFile::encodeName(tempPath).constData(), &to.db, SQLITE_OPEN_READWRITE, nullptr)
            != SQLITE_OK)
            return fail(to.message());
        sqlite3_backup *backup = sqlite3_backup_init(to.db, "main", from.db, "main");
        if (!backup)
            return fail(to.message());
        // A first step of no page tells the size; then about a hundredth per step.
        int rc = sqlite3_backup_step(backup, 0);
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
        if (rc != SQLITE_DONE) {
            why = QString::fromUtf8(sqlite3_errstr(rc));
            dropJournal();
            return fail(why);
        }
        run(from.db, "COMMIT");
        if (!sound(to.db, &why)) {
            dropJournal();
            return fail(QStringLiteral("a cópia não passou na verificação de integridade: ") + why);
        }
    }
    dropJournal();
    QFile::setPermissions(tempPath, QFileInfo(source).permissions());
    // Renaming replaces an earlier copy in one step.
    if (std::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(QStringLiteral("não foi possível renomear a cópia para %1").arg(QDir::toNativeSeparators(target)));
    temp.setAutoRemove(false);
    return QFileInfo(target).size();
}
