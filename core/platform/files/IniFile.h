#pragma once

#include "core/platform/files/WholeFile.h"

#include <QList>
#include <QString>

// Reading and writing single keys of INI-format text files, the way the
// office's settings files have always been kept:
//  - section and key names compare without regard to case;
//  - a missing file, section or key reads as an empty text;
//  - a value is the text after '=' up to the end of the line, with the
//    blanks around it dropped; backslashes, commas and accents are kept;
//  - a value read back holds at most MaxValueLength characters;
//  - a write replaces the one value in place and keeps every other line,
//    comment, order and line ending; new keys and sections are appended;
//  - files may be UTF-8 or Windows-1252 (files of the older program); a
//    file is written back in the encoding it had, new files are UTF-8; a
//    Windows-1252 file that must take a character outside Windows-1252
//    is rewritten whole as UTF-8, so no character is lost;
//  - the file is written whole or not at all (WholeFile): a failed write
//    leaves it byte for byte as it was.
class IniFile
{
public:
    static constexpr int MaxValueLength = 254;

    enum class NewFile {
        Shared,
        OwnerOnly
    };

    static QString read(const QString &path, const QString &section, const QString &key);
    // Whether the key stands in the file, also with an empty value.
    static bool has(const QString &path, const QString &section, const QString &key);

    // Whether the file can be read as settings text. A missing file can (it
    // reads as empty); a file that exists but cannot be opened or read (its
    // permissions, a folder or a broken link in its place) or that is not
    // text (it holds NUL bytes, as a UTF-16 or damaged file does) cannot,
    // and `why` then says why in words.
    static bool readable(const QString &path, QString *why = nullptr);

    struct Entry
    {
        QString section;
        QString key;
        QString value;
    };

    // Returns false when the file could not be written, with why in
    // `failure`; the file is then unchanged. A file that exists but cannot
    // be read whole is not written (its other lines would be lost).
    static bool write(const QString &path, const QString &section, const QString &key, const QString &value,
                      NewFile mode = NewFile::Shared, WholeFile::Failure *failure = nullptr);
    // Several keys in one write: all of them or none.
    static bool write(const QString &path, const QList<Entry> &entries, NewFile mode = NewFile::Shared,
                      WholeFile::Failure *failure = nullptr);

    // Encoding helpers, public for the tests.
    static QString decode(const QByteArray &bytes, bool *wasUtf8 = nullptr);
    // `complete` tells whether every character had a byte ('?' stands for those without).
    static QByteArray encodeWindows1252(const QString &text, bool *complete = nullptr);
};
