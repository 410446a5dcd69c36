#include "support/Faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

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
        utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(utf16) == utf16.size();
    }
    return false;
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
    if (d->held)
        sqlite3_exec(d->db, "COMMIT", nullptr, nullptr, nullptr);
    d->held = false;
}

} // namespace Faults
