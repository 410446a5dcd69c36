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

// PRAGMA integrity_check answers one row "ok" for a sound database; false,
// with why in a few words, for any other answer.
bool sound(sqlite3 *db, QString *why)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK) {
        *why = Err::sqliteReason(sqlite3_extended_errcode(db));
        return false;
    }
    QString answer;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
        answer += QString::fromUtf8(text ? text : "") + u'\n';
    }
    sqlite3_finalize(st);
    if (rc == SQLITE_DONE && answer == QStringLiteral("ok\n"))
        return true;
    *why = rc == SQLITE_DONE ? Err::sqliteReason(SQLITE_CORRUPT) : Err::sqliteReason(sqlite3_extended_errcode(db));
    return false;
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

    auto unreadable = [&](int rc) {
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
        if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB)
            return unreadable(rc);
        if (rc != SQLITE_DONE)
            return unwritable(rc);
        run(from.db, "COMMIT");
        if (!sound(to.db, &why))
            return fail(QStringLiteral("A cópia %1 não foi feita: a verificação de integridade da cópia falhou "
                                       "(%3), sinal de que o banco de dados %2 está danificado. Uma cópia anterior "
                                       "nesse lugar continua como estava. Peça a todos que saiam do programa e "
                                       "restaure a última cópia de segurança boa do banco de dados.")
                            .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(source), why));
    }
    // Renaming replaces an earlier copy in one step.
    if (!temp.commit())
        return fail(temp.failure().text);
    return QFileInfo(target).size();
}
