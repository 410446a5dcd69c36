/*
 * Puts faults in the program's way for tests: unreadable settings files, overwritten pages in a
 * SQLite file, a second connection holding an exclusive lock or changing rows, and a tiny tmpfs
 * that can be filled or remounted read-only. The database helpers use the sqlite3 C API on their
 * own connections, apart from the program's. Each class keeps its handle in a Data owned through
 * unique_ptr, and its destructor releases it.
 */
#include "support/Faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <unistd.h>

namespace Faults {

QStringList unreadableWays()
{
    return {QStringLiteral("sem permissão"), QStringLiteral("pasta"), QStringLiteral("não é texto")};
}

bool makeUnreadable(const QString &path, const QString &how)
{
    if (how == QStringLiteral("sem permissão")) {
        QFile::setPermissions(path, QFileDevice::Permissions());
        QFile f(path);
        // The open is what decides the result: a process that still reads the file, as root does,
        // returns false.
        return !f.open(QIODevice::ReadOnly);
    }
    if (how == QStringLiteral("pasta"))
        return QFile::remove(path) && QDir().mkpath(path);
    if (how == QStringLiteral("não é texto")) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QString text = QString::fromUtf8(f.readAll());
        f.close();
        QByteArray utf16("\xFF\xFE", 2);
        // A BOM of FF FE followed by the string's UTF-16 code units: 10 code units give 20 bytes,
        // 22 with the BOM.
        utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(utf16) == utf16.size();
    }
    return false;
}

bool damageDatabase(const QString &path, const QString &table)
{
    qint64 root = 0;
    if (!table.isEmpty()) {
        sqlite3 *db = nullptr;
        sqlite3_stmt *st = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
            && sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?", -1,
                                  &st, nullptr)
                == SQLITE_OK) {
            const QByteArray nome = table.toUtf8();
            sqlite3_bind_text(st, 1, nome.constData(), int(nome.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                root = sqlite3_column_int64(st, 0);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        // A missing table leaves root at 0, and page 1 holds the schema, so only pages 2 and up
        // belong to tables.
        if (root < 2)
            return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    const QByteArray header = f.read(100);
    if (header.size() < 100)
        return false;
    // The page size is stored big-endian at offset 16 (1 stands for 65536).
    const int stored = (quint8(header[16]) << 8) | quint8(header[17]);
    const qint64 page = stored == 1 ? 65536 : stored;
    if (page < 512 || f.size() <= page)
        return false;
    // With root 3 and 4096-byte pages, one page is overwritten from offset 8192; without a table,
    // everything from the second page to the end of the file is.
    const qint64 from = root > 0 ? (root - 1) * page : page;
    const qint64 size = root > 0 ? page : f.size() - page;
    if (!f.seek(from) || f.write(QByteArray(size, '\xA5')) != size)
        return false;
    // The change counter, big-endian at offset 24.
    quint32 counter = (quint8(header[24]) << 24) | (quint8(header[25]) << 16) | (quint8(header[26]) << 8)
        | quint8(header[27]);
    // The counter comes from the header read before the overwrite, and unsigned arithmetic wraps
    // at its 32-bit limit.
    ++counter;
    const char bytes[4] = {char(counter >> 24), char(counter >> 16), char(counter >> 8), char(counter)};
    return f.seek(24) && f.write(bytes, 4) == 4 && f.flush();
}

struct ExclusiveLock::Data
{
    sqlite3 *db = nullptr;
    bool held = false;
};

ExclusiveLock::ExclusiveLock(const QString &databasePath)
    : d(std::make_unique<Data>())
{
    if (sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &d->db, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK)
        return;
    // No busy timeout is set, so if another connection already holds a lock the BEGIN fails at
    // once and held() reports false.
    d->held = sqlite3_exec(d->db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

ExclusiveLock::~ExclusiveLock()
{
    release();
    sqlite3_close(d->db);
}

bool ExclusiveLock::held() const
{
    return d->held;
}

void ExclusiveLock::release()
{
    // release() may be called more than once: only the first call commits.
    if (d->held)
        sqlite3_exec(d->db, "COMMIT", nullptr, nullptr, nullptr);
    d->held = false;
}

struct OtherComputer::Data
{
    sqlite3 *db = nullptr;
    QString error;
};

OtherComputer::OtherComputer(const QString &databasePath)
    : d(std::make_unique<Data>())
{
    if (sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &d->db, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK) {
        d->error = QString::fromUtf8(sqlite3_errmsg(d->db));
        return;
    }
    // Waits up to two seconds on a locked file before a statement gives up as busy.
    sqlite3_busy_timeout(d->db, 2000);
    sqlite3_exec(d->db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
}

OtherComputer::~OtherComputer()
{
    sqlite3_close(d->db);
}

bool OtherComputer::exec(const QString &sql, const QVariantList &values)
{
    sqlite3_stmt *st = nullptr;
    const QByteArray texto = sql.toUtf8();
    // Only the first statement in sql is compiled; any text after it is ignored.
    if (sqlite3_prepare_v2(d->db, texto.constData(), int(texto.size()), &st, nullptr) != SQLITE_OK) {
        d->error = QString::fromUtf8(sqlite3_errmsg(d->db));
        return false;
    }
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values[i];
        if (v.isNull()) {
            sqlite3_bind_null(st, i + 1);
        } else if (v.typeId() == QMetaType::Double) {
            sqlite3_bind_double(st, i + 1, v.toDouble());
        } else if (v.typeId() == QMetaType::QString) {
            const QByteArray t = v.toString().toUtf8();
            sqlite3_bind_text(st, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        } else {
            // Any other type goes through toLongLong, so a bool binds as 0 or 1.
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
        }
    }
    int rc = SQLITE_ROW;
    // Result rows are stepped through and discarded; only SQLITE_DONE counts as success, and
    // error() keeps the last failure's message even after later successes.
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(st);
    const bool ok = rc == SQLITE_DONE;
    if (!ok)
        d->error = QString::fromUtf8(sqlite3_errmsg(d->db));
    sqlite3_finalize(st);
    return ok;
}

QString OtherComputer::error() const
{
    return d->error;
}

struct SmallDisk::Data
{
    QTemporaryDir dir;
    bool mounted = false;
    QString why;
};

SmallDisk::SmallDisk(const QString &size)
    : d(std::make_unique<Data>())
{
    if (::geteuid() != 0) {
        d->why = QStringLiteral("a tmpfs is mounted only by the administrator (root)");
        return;
    }
    if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=") + size, QStringLiteral("tmpfs"), d->dir.path()})
        != 0) {
        d->why = QStringLiteral("mount -t tmpfs failed here (no permission to mount in this container)");
        return;
    }
    d->mounted = true;
}

SmallDisk::~SmallDisk()
{
    // The unmount runs in the destructor body, before the Data member and its QTemporaryDir are
    // destroyed, so the directory is removed only after the tmpfs is gone.
    if (d->mounted)
        QProcess::execute(QStringLiteral("umount"), {d->dir.path()});
}

bool SmallDisk::mounted() const
{
    return d->mounted;
}

QString SmallDisk::why() const
{
    return d->why;
}

QString SmallDisk::path() const
{
    return d->dir.path();
}

QString SmallDisk::file(const QString &name) const
{
    return QDir(d->dir.path()).filePath(name);
}

bool SmallDisk::fill(qint64 left)
{
    QFile f(file(QStringLiteral("enchimento")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    // Unbuffered 4096-byte writes go on until one falls short, which happens when the tmpfs is
    // full.
    while (f.write(block) == block.size()) {
    }
    f.close();
    // Truncating hands back `left` bytes: a file of 258048 bytes with left 10000 shrinks to
    // 248048; a larger left empties it.
    return f.resize(std::max<qint64>(0, f.size() - left));
}

bool SmallDisk::makeReadOnly()
{
    return d->mounted
        && QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), d->dir.path()})
        == 0;
}

}  // namespace Faults
