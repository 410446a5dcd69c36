/*
 * Reads and writes single keys of INI text files by turning the whole file into lines that keep
 * their own endings, then scanning those lines for "[section]" and "key=value" forms with names
 * compared without regard to case. Reading decodes the bytes as UTF-8, or as Windows-1252 when
 * they are not valid UTF-8, and returns the first matching value. Writing reads the existing file
 * whole, edits or appends lines in memory, joins them back unchanged elsewhere, re-encodes them
 * and hands the bytes to WholeFile, which replaces the file in one step.
 */
#include "core/platform/files/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <cerrno>
#include <optional>

namespace {

// Windows-1252 code points for the bytes 0x80..0x9F; 0 marks the five unused bytes.
constexpr char16_t kCp1252High[32] = {
    0x20AC,
    0,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0,
    0x017D,
    0,
    0,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0,
    0x017E,
    0,
};

struct Line
{
    QString text;    // without its line ending
    QString ending;  // "\r\n", "\n", "\r" or "" for a last line without one
};

// Each line keeps the exact ending it had, so joining text and ending gives the content back
// unchanged. For example, "a\r\nb\rc" gives ("a","\r\n"), ("b","\r"), ("c",""). Empty content
// gives no lines, and "a\n" gives one line with no empty line after it.
QList<Line> splitLines(const QString &content)
{
    QList<Line> lines;
    qsizetype start = 0;
    const qsizetype n = content.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = content.at(i);
        if (c == u'\r' || c == u'\n') {
            Line l{content.mid(start, i - start), QString()};
            if (c == u'\r' && i + 1 < n && content.at(i + 1) == u'\n') {
                l.ending = QStringLiteral("\r\n");
                ++i;
            } else {
                l.ending = QString(c);
            }
            lines.append(l);
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(Line{content.mid(start), QString()});
    return lines;
}

// The section name of a "[name]" line, or a null string for any other line.
QString sectionName(const QString &line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return QString();
    // A line starting with '[' but with no ']' counts as an ordinary line, not as a section.
    const qsizetype close = t.indexOf(u']');
    if (close < 0)
        return QString();
    return t.mid(1, close - 1).trimmed();
}

// The key is taken from everything before the first '=', trimmed. A line with nothing before '='
// is not a key, and neither is a blank line, a ';' comment or a section line. Passing a null
// `value` lets callers ask only for the key.
bool splitKey(const QString &line, QString *key, QString *value)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'['))
        return false;
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    *key = line.left(eq).trimmed();
    if (value)
        *value = line.mid(eq + 1).trimmed();
    return !key->isEmpty();
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString IniFile::decode(const QByteArray &bytes, bool *wasUtf8)
{
    // The bytes are first decoded as UTF-8. A single invalid sequence anywhere makes the whole
    // file fall back to Windows-1252, so no file is ever decoded half one way and half the other.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (wasUtf8)
            *wasUtf8 = true;
        // A byte-order mark is dropped only on the UTF-8 path, so it never shows up as part of the
        // first section name.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    if (wasUtf8)
        *wasUtf8 = false;
    QString out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Outside the table's used entries, each byte becomes the code point of the same value,
        // which is how Latin-1 decodes.
        if (b >= 0x80 && b <= 0x9F && kCp1252High[b - 0x80] != 0)
            out.append(QChar(kCp1252High[b - 0x80]));
        else
            out.append(QChar(b));
    }
    return out;
}

QByteArray IniFile::encodeWindows1252(const QString &text, bool *complete)
{
    if (complete)
        *complete = true;
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // These characters have the same value as a byte in Windows-1252. Any other character is
        // looked up in the table, and one that is not found there is written as '?'.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(static_cast<char>(u));
            continue;
        }
        char mapped = '?';
        bool found = false;
        for (int i = 0; i < 32 && !found; ++i) {
            if (kCp1252High[i] == u && u != 0) {
                mapped = static_cast<char>(0x80 + i);
                found = true;
            }
        }
        if (!found && complete)
            *complete = false;
        out.append(mapped);
    }
    return out;
}

bool IniFile::readable(const QString &path, QString *why)
{
    auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    const QFileInfo info(path);
    // QFileInfo::exists follows links, so a link that points nowhere reports as missing. It is
    // told apart from a truly missing file and refused.
    if (!info.exists()) {
        if (info.isSymLink())
            return fail(QStringLiteral("é um atalho para um arquivo que não existe"));
        return true;
    }
    if (info.isDir())
        return fail(QStringLiteral("há uma pasta com esse nome"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("sem permissão de leitura"));
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return fail(QStringLiteral("erro de leitura do disco"));
    // A NUL byte never appears in settings text, so finding one means the file is not text.
    if (bytes.contains('\0'))
        return fail(QStringLiteral("o conteúdo não é texto"));
    return true;
}

namespace {

// The value of the key, or nullopt when the file, section or key is missing.
std::optional<QString> find(const QString &path, const QString &section, const QString &key)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<Line> lines = splitLines(IniFile::decode(f.readAll()));
    bool inSection = false;
    for (const Line &l : lines) {
        const QString s = sectionName(l.text);
        if (!s.isNull()) {
            // Any later section with the same name is entered again. The first matching key found
            // in any of those sections is the one returned.
            inSection = sameName(s, section);
            continue;
        }
        if (!inSection)
            continue;
        QString k, v;
        if (splitKey(l.text, &k, &v) && sameName(k, key))
            return v;
    }
    return std::nullopt;
}

}  // namespace

QString IniFile::read(const QString &path, const QString &section, const QString &key)
{
    // A missing value and an empty value both read as "". The result is cut to its first 254
    // characters.
    return find(path, section, key).value_or(QString()).left(MaxValueLength);
}

bool IniFile::has(const QString &path, const QString &section, const QString &key)
{
    return find(path, section, key).has_value();
}

namespace {

// Puts `key`=`value` in its section: in place of the key's line, after the
// section's last key, or in a new section at the end.
void setValue(QList<Line> &lines, const QString &section, const QString &key, const QString &value,
              const QString &eol)
{
    int sectionLine = -1;    // the "[section]" line
    int lastInSection = -1;  // the last key line of the section
    int keyLine = -1;
    bool inSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString s = sectionName(lines[i].text);
        if (!s.isNull()) {
            // Once the first matching section ends, scanning stops looking inside sections. A
            // later section of the same name is neither searched nor added to.
            if (sectionLine >= 0 && inSection)
                inSection = false;
            if (sectionLine < 0 && sameName(s, section)) {
                sectionLine = i;
                lastInSection = i;
                inSection = true;
            }
            continue;
        }
        if (!inSection)
            continue;
        QString k;
        if (splitKey(lines[i].text, &k, nullptr)) {
            lastInSection = i;
            if (sameName(k, key)) {
                keyLine = i;
                break;
            }
        }
    }

    if (keyLine >= 0) {
        QString k;
        splitKey(lines[keyLine].text, &k, nullptr);
        // The old key text is kept as it was written, including its case, but the blanks around
        // '=' and the old value are replaced.
        lines[keyLine].text = k + u'=' + value;
    } else if (sectionLine >= 0) {
        // The line before the new one must end with a line break, or the inserted key would run
        // onto it.
        if (lines[lastInSection].ending.isEmpty())
            lines[lastInSection].ending = eol;
        lines.insert(lastInSection + 1, Line{key + u'=' + value, eol});
    } else {
        if (!lines.isEmpty() && lines.last().ending.isEmpty())
            lines.last().ending = eol;
        lines.append(Line{u'[' + section + u']', eol});
        lines.append(Line{key + u'=' + value, eol});
    }
}

}  // namespace

bool IniFile::write(const QString &path, const QString &section, const QString &key, const QString &value,
                    NewFile mode, WholeFile::Failure *failure)
{
    return write(path, {{section, key, value}}, mode, failure);
}

bool IniFile::write(const QString &path, const QList<Entry> &entries, NewFile mode, WholeFile::Failure *failure)
{
    bool utf8 = true;
    QList<Line> lines;
    const QFileInfo info(path);
    // A missing path starts from no lines with utf8 left true, so a new file is written as UTF-8.
    if (info.exists() && !info.isDir()) {
        // Every other line is written back: a file that cannot be read whole is not rewritten.
        QFile f(path);
        QByteArray bytes;
        if (f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
        if (!f.isOpen() || f.error() != QFileDevice::NoError) {
            if (failure)
                *failure = {EACCES, WholeFile::reason(EACCES), WholeFile::failureText(path, EACCES, true)};
            return false;
        }
        lines = splitLines(decode(bytes, &utf8));
    }

    // New lines take the line ending of the first line that has one, so a "\r\n" file gets "\r\n"
    // lines. A file with no line breaks gets "\n".
    QString eol = QStringLiteral("\n");
    for (const Line &l : lines) {
        if (!l.ending.isEmpty()) {
            eol = l.ending;
            break;
        }
    }
    // Entries are applied in order, so a key given twice ends up with the later value.
    for (const Entry &e : entries) {
        // A value cannot span lines: the rest of a line break would become keys of its own.
        QString clean = e.value;
        clean.replace(u'\r', u' ').replace(u'\n', u' ');
        setValue(lines, e.section, e.key, clean, eol);
    }

    QString content;
    for (const Line &l : lines)
        content += l.text + l.ending;
    // A Windows-1252 file stays so while it can hold every character; a
    // value it cannot hold turns the whole file into UTF-8, which the
    // reader takes as well, rather than into question marks.
    bool encodable = true;
    // An empty existing file decodes as valid UTF-8, so it is written as UTF-8 too.
    const QByteArray windows1252 = utf8 ? QByteArray() : encodeWindows1252(content, &encodable);
    const QByteArray bytes = utf8 || !encodable ? content.toUtf8() : windows1252;
    WholeFile::Options options;
    options.newFile = mode == NewFile::OwnerOnly ? WholeFile::NewFile::OwnerOnly : WholeFile::NewFile::Shared;
    return WholeFile::write(path, bytes, failure, options);
}
