#pragma once

#include <QString>

// Whether the program may write (or read) a file or folder. Judged by the mode bits
// as well as by the system's answer, so that a file or folder made
// read-only stays read-only also for a program run by the administrator.
namespace FileAccess {

bool canWrite(const QString &path);
// The same for reading a file: a file without any read permission is not
// read, also by the administrator.
bool canRead(const QString &path);

}  // namespace FileAccess
