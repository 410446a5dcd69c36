/*
 * Grants access only when the system allows it and at least one of owner, group or other holds the
 * matching permission bit.
 */
#include "core/platform/base/FileAccess.h"

#include <QFile>
#include <QFileInfo>

namespace FileAccess {

bool canWrite(const QString &path)
{
    const QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return QFileInfo(path).isWritable() && (QFile::permissions(path) & anyWrite);
}

bool canRead(const QString &path)
{
    const QFileDevice::Permissions anyRead = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    return QFileInfo(path).isReadable() && (QFile::permissions(path) & anyRead);
}

}  // namespace FileAccess
