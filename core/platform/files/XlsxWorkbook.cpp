/*
 * Edits cells of an existing .xlsx workbook by rewriting the XML text of its parts in memory with
 * libzip, then saving the whole package through WholeFile. open() reads the file into m_bytes and
 * finds the workbook part, its relationships, the styles part and each sheet's part. The set*
 * calls only queue writes per sheet. saveAs() reopens the package from m_bytes, splices the
 * written cells into each sheet's sheetData, adds any derived cell styles to the styles part, asks
 * for a full recalculation on load, and writes the new bytes. Edits work on character offsets that
 * QXmlStreamReader reports, so text outside the spliced ranges is carried over as it was read.
 */
#include "core/platform/files/XlsxWorkbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// Number format code that setDate asks for; a date cell whose own style already shows a date keeps
// that style instead.
const QString DateFormat = QStringLiteral("dd/mm/yyyy");

// ---------------------------------------------------------------- zip

struct ZipDiscard
{
    // Deleter for ZipPtr: zip_discard frees the archive without writing any change, so an archive
    // dropped on an early return leaves its source as it was.
    void operator()(zip_t *z) const
    {
        if (z)
            zip_discard(z);
    }
};
using ZipPtr = std::unique_ptr<zip_t, ZipDiscard>;

// Gives the message of a libzip error and finalizes it, so `e` must not be used afterwards.
QString zipErrorText(zip_error_t *e)
{
    const QString text = QString::fromLocal8Bit(zip_error_strerror(e));
    zip_error_fini(e);
    return text;
}

// A workbook held in memory, opened for reading and changing; the source
// is kept so that what zip_close() writes can be read back from it.
struct MemoryZip
{
    // Owns the archive; reset before the source is freed, because the archive holds a reference of
    // its own to the source.
    ZipPtr zip;
    // Our own reference to the source, kept after zip_close() so closeZip() can read the written
    // package back from it.
    zip_source_t *source = nullptr;
    // The order matters: dropping the archive first releases its reference, then zip_source_free
    // drops ours.
    ~MemoryZip()
    {
        zip.reset();
        if (source)
            zip_source_free(source);
    }
};

// Wraps a copy of `bytes` in a libzip buffer source and opens it as an archive. On failure `error`
// gets libzip's message and `out` may hold a source that its destructor frees.
bool openZip(const QByteArray &bytes, MemoryZip &out, QString *error)
{
    zip_error_t e;
    zip_error_init(&e);
    // The source owns a copy of its own, which it frees.
    void *copy = std::malloc(size_t(std::max<qsizetype>(bytes.size(), 1)));
    // The allocation is at least one byte, so an empty input still gets a buffer; the source is
    // then empty and the open below fails with libzip's message.
    if (!copy) {
        *error = QStringLiteral("memória insuficiente");
        return false;
    }
    std::memcpy(copy, bytes.constData(), size_t(bytes.size()));
    // The last-but-one argument hands the copy to the source, which frees it with itself.
    out.source = zip_source_buffer_create(copy, zip_uint64_t(bytes.size()), 1, &e);
    if (!out.source) {
        // The source never took the copy, so it is freed here.
        std::free(copy);
        *error = zipErrorText(&e);
        return false;
    }
    zip_t *z = zip_open_from_source(out.source, 0, &e);
    // The source stays in `out` and MemoryZip's destructor frees it.
    if (!z) {
        *error = zipErrorText(&e);
        return false;
    }
    zip_error_fini(&e);
    // The archive holds its own reference from now on; ours stays for reading back.
    zip_source_keep(out.source);
    out.zip.reset(z);
    return true;
}

// Closes the archive, writing its changes into its source, and gives the bytes of the whole file.
std::optional<QByteArray> closeZip(MemoryZip &m, QString *error)
{
    // Released first: zip_close frees the archive when it succeeds, so the unique_ptr must not
    // free it again; on failure it is discarded below after its message is read.
    zip_t *z = m.zip.release();
    if (zip_close(z) != 0) {
        *error = QString::fromLocal8Bit(zip_strerror(z));
        zip_discard(z);
        return std::nullopt;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    // zip_close wrote the new package into the source; it is opened again to read those bytes.
    if (zip_source_open(m.source) != 0) {
        *error = QString::fromLocal8Bit(zip_error_strerror(zip_source_error(m.source)));
        return std::nullopt;
    }
    QByteArray bytes;
    // Reserves the whole size when the source knows it, so the appends below do not grow the array
    // step by step.
    if (zip_source_stat(m.source, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
        bytes.reserve(qsizetype(st.size));
    // Reads in 64 KiB pieces until the source reports end (0) or an error (negative).
    char chunk[65536];
    zip_int64_t n;
    while ((n = zip_source_read(m.source, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, qsizetype(n));
    zip_source_close(m.source);
    // A negative count left by the loop is a read error, reported after the source is closed.
    if (n < 0) {
        *error = QString::fromLocal8Bit(zip_error_strerror(zip_source_error(m.source)));
        return std::nullopt;
    }
    return bytes;
}

zip_int64_t locate(zip_t *z, const QString &name)
{
    // Case-insensitive lookup of an entry name; gives -1 when there is no such entry.
    return zip_name_locate(z, name.toUtf8().constData(), ZIP_FL_NOCASE | ZIP_FL_ENC_GUESS);
}

// The whole content of an entry, or nullopt when it is missing, its size is unknown, it is larger
// than 256 MiB or it reads short; callers treat every nullopt as a missing part.
std::optional<QByteArray> readEntry(zip_t *z, const QString &name)
{
    const zip_int64_t index = locate(z, name);
    if (index < 0)
        return std::nullopt;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)
        || st.size > zip_uint64_t(256 * 1024 * 1024))
        return std::nullopt;
    zip_file_t *f = zip_fopen_index(z, zip_uint64_t(index), 0);
    if (!f)
        return std::nullopt;
    QByteArray data(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t got = zip_fread(f, data.data(), st.size);
    zip_fclose(f);
    if (got != zip_int64_t(st.size))
        return std::nullopt;
    return data;
}

// Puts `data` as entry `name`, replacing an entry found case-insensitively or adding a new one.
// The data is copied into a malloc buffer owned by the source, because libzip reads it only at
// zip_close(), long after the temporary QByteArray callers pass is gone.
bool replaceEntry(zip_t *z, const QString &name, const QByteArray &data, QString *error)
{
    const zip_int64_t index = locate(z, name);
    void *buffer = std::malloc(size_t(std::max<qsizetype>(data.size(), 1)));
    if (!buffer) {
        *error = QStringLiteral("memória insuficiente");
        return false;
    }
    std::memcpy(buffer, data.constData(), size_t(data.size()));
    zip_source_t *source = zip_source_buffer(z, buffer, zip_uint64_t(data.size()), 1);
    if (!source) {
        std::free(buffer);
        *error = QString::fromLocal8Bit(zip_strerror(z));
        return false;
    }
    // The archive takes the source only when this succeeds; on failure it is freed here.
    const zip_int64_t r = index >= 0 ? zip_file_replace(z, zip_uint64_t(index), source, ZIP_FL_ENC_UTF_8)
                                     : zip_file_add(z, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (r < 0) {
        zip_source_free(source);
        *error = QString::fromLocal8Bit(zip_strerror(z));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- XML text

QString decode(const QByteArray &bytes)
{
    // Part text is read as UTF-8; a leading byte-order mark is dropped, so the text written back
    // has none.
    QString s = QString::fromUtf8(bytes);
    if (s.startsWith(QChar(0xFEFF)))
        s.remove(0, 1);
    return s;
}

// The reader reports where a tag ends exactly; the tag begins at the last
// "<" before that (no "<" can stand inside a tag).
qsizetype tagStart(const QString &xml, qint64 end)
{
    // characterOffset() is the position just after a tag's ">". For "<a><b/>" it is 7 after
    // "<b/>", and the last "<" before index 6 is at 3.
    return xml.lastIndexOf(u'<', qsizetype(end) - 1);
}

// Makes text fit for XML element content and double-quoted attribute values: drops characters XML
// cannot hold and escapes the rest.
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        // A well-formed surrogate pair is kept whole; a lone surrogate falls to the drop below.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        // Drops lone surrogates, U+FFFE, U+FFFF and control characters other than tab, LF and CR.
        if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF || (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r'))
            continue;  // not allowed in XML
        switch (u) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        // A literal CR would be turned into LF by any XML parser; the character reference keeps
        // it.
        case u'\r': out += QStringLiteral("&#13;"); break;
        default: out += c; break;
        }
    }
    return out;
}

// Sets an attribute in the start tag at the beginning of `element`.
QString withAttribute(const QString &element, const QString &name, const QString &value)
{
    // Only the start tag, up to its first ">", is edited; the rest of the element is appended
    // unchanged.
    const qsizetype gt = element.indexOf(u'>');
    QString tag = element.left(gt + 1);
    const QString rest = element.mid(gt + 1);
    // The attribute must follow whitespace, so a name ending in the same letters (for "count",
    // "xcount") is not taken for it.
    const QRegularExpression re(QStringLiteral("(\\s)") + QRegularExpression::escape(name)
                                + QStringLiteral("\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    const QString attr = name + QStringLiteral("=\"") + escaped(value) + u'"';
    const QRegularExpressionMatch m = re.match(tag);
    // An existing value is replaced, keeping the whitespace before it and the attribute's place.
    if (m.hasMatch()) {
        tag.replace(m.capturedStart(), m.capturedLength(), m.captured(1) + attr);
    } else {
        // Otherwise the attribute goes right after the element name: "<xf numFmtId=\"0\"/>" with
        // applyNumberFormat gives "<xf applyNumberFormat=\"1\" numFmtId=\"0\"/>".
        qsizetype p = 1;
        while (p < tag.size() && !tag.at(p).isSpace() && tag.at(p) != u'/' && tag.at(p) != u'>')
            ++p;
        tag.insert(p, u' ' + attr);
    }
    return tag + rest;
}

// Removes every occurrence of the attribute with the whitespace before it.
QString withoutAttribute(const QString &tag, const QString &name)
{
    QString t = tag;
    t.remove(QRegularExpression(QStringLiteral("\\s+") + QRegularExpression::escape(name)
                                + QStringLiteral("\\s*=\\s*(\"[^\"]*\"|'[^']*')")));
    return t;
}

// New elements reuse the namespace prefix of the element they go into, so "c" becomes "x:c" in a
// sheet written with the prefix "x".
QString qualified(const QString &prefix, const QString &name)
{
    return prefix.isEmpty() ? name : prefix + u':' + name;
}

// ---------------------------------------------------------------- cells

bool parseRef(QStringView ref, int *row, int *col)
{
    // Reads "AB12" as column 28 (1, then 1*26+2) and row 12. ASCII letters of either case are
    // accepted; the column stops above 16384 and the row must lie in 1..1048576.
    qsizetype i = 0;
    int c = 0;
    while (i < ref.size() && ref.at(i).isLetter() && ref.at(i).unicode() < 128) {
        c = c * 26 + (ref.at(i).toUpper().unicode() - u'A' + 1);
        if (c > 16384)
            return false;
        ++i;
    }
    // Refuses a reference with no letters ("12", "$A$1") or no digits after them ("A").
    if (i == 0 || i == ref.size())
        return false;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    // The digit test refuses a signed row such as "A+1", which toInt alone would read as 1.
    if (!ok || r < 1 || r > 1048576 || !ref.at(i).isDigit())
        return false;
    *row = r;
    *col = c;
    return true;
}

// The inverse of parseRef: column 28 gives (27%26)=1, "B", then c=(27/26)=1, "A", so "AB" plus the
// row.
QString refOf(int row, int col)
{
    QString letters;
    for (int c = col; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(char16_t(u'A' + (c - 1) % 26)));
    return letters + QString::number(row);
}

// Writes an amount as a plain decimal for a <v> element: "." as the separator, no grouping,
// trailing zeros of the fraction dropped and no fraction when it is zero.
QString decimalText(Money amount)
{
    const qint64 u = amount.units();
    const bool negative = u < 0;
    // Negating u+1 before adding 1 keeps the most negative qint64 from overflowing.
    const quint64 a = negative ? quint64(-(u + 1)) + 1 : quint64(u);
    // The remainder is padded to four digits and stripped of trailing zeros: a remainder of 500
    // becomes "0500", then "05".
    QString frac = QStringLiteral("%1").arg(a % Money::Scale, 4, 10, QLatin1Char('0'));
    while (frac.endsWith(u'0'))
        frac.chop(1);
    QString s = QString::number(a / Money::Scale);
    if (!frac.isEmpty())
        s += u'.' + frac;
    return negative ? u'-' + s : s;
}

// ---------------------------------------------------------------- styles

bool isBuiltinDate(int id)
{
    // Built-in number format ids, which have no numFmt entry in the styles part, that count as
    // dates here.
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// Strips quoted literals, bracketed sections such as "[Red]" and escaped characters, then looks
// for a day or year letter: "dd/mm/yyyy" shows a date, "[Red]#,##0" and "\"day\"0" do not. A month
// or minute "m" alone does not count.
bool codeShowsDate(QString code)
{
    code.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]|\\\\.")));
    code = code.toLower();
    return code.contains(u'd') || code.contains(u'y');
}

// The cell formats of styles.xml: what format a style shows, and new
// styles that copy one with another number format.
class Styles
{
public:
    // Must run first: records where cellXfs and numFmts lie in the text, each xf element's text
    // and number format id, and each custom code. False when the XML is unreadable or has no root
    // or cellXfs, and the caller then leaves styles alone.
    bool parse(const QString &xml)
    {
        m_xml = xml;
        QXmlStreamReader r(xml);
        int depth = 0;
        int xfsDepth = -1;
        int fmtsDepth = -1;
        qsizetype xfStart = -1;
        while (!r.atEnd()) {
            r.readNext();
            const qint64 off = r.characterOffset();
            if (r.isStartElement()) {
                ++depth;
                const auto name = r.name();
                // The offset after the root's start tag is where result() puts a numFmts element
                // the part lacks.
                if (depth == 1) {
                    m_prefix = r.prefix().toString();
                    m_rootTagEnd = off;
                } else if (depth == 2 && name == u"cellXfs") {
                    xfsDepth = depth;
                    m_xfsStart = tagStart(xml, off);
                    m_xfsTagEnd = off;
                } else if (depth == 2 && name == u"numFmts") {
                    fmtsDepth = depth;
                    m_fmtsStart = tagStart(xml, off);
                    m_fmtsTagEnd = off;
                } else if (depth == 3 && xfsDepth == 2 && name == u"xf") {
                    xfStart = tagStart(xml, off);
                    m_xfIds << r.attributes().value(QStringLiteral("numFmtId")).toInt();
                } else if (depth == 3 && fmtsDepth == 2 && name == u"numFmt") {
                    const int id = r.attributes().value(QStringLiteral("numFmtId")).toInt();
                    m_codes.insert(id, r.attributes().value(QStringLiteral("formatCode")).toString());
                    m_maxId = std::max(m_maxId, id);
                }
            } else if (r.isEndElement()) {
                if (depth == 3 && xfsDepth == 2 && r.name() == u"xf") {
                    m_xfs << xml.mid(xfStart, qsizetype(off) - xfStart);
                } else if (depth == 2 && r.name() == u"cellXfs") {
                    xfsDepth = -1;
                    m_xfsEnd = off;
                    // An element that opens and closes at the same offset was written
                    // "<cellXfs/>": there is no end tag to insert before, marked by -1.
                    m_xfsEndTagStart = off == m_xfsTagEnd ? -1 : tagStart(xml, off);
                } else if (depth == 2 && r.name() == u"numFmts") {
                    fmtsDepth = -1;
                    m_fmtsEnd = off;
                    m_fmtsEndTagStart = off == m_fmtsTagEnd ? -1 : tagStart(xml, off);
                }
                --depth;
            }
        }
        if (r.hasError() || m_xfsStart < 0 || m_rootTagEnd < 0)
            return false;
        // Styles from this index up were added by withFormat and must be written out by result().
        m_xfCount = int(m_xfs.size());
        return true;
    }

    // Style numbers outside cellXfs read as format 0, General.
    int formatId(int style) const { return style >= 0 && style < m_xfIds.size() ? m_xfIds.at(style) : 0; }

    bool isDate(int style) const
    {
        const int id = formatId(style);
        return isBuiltinDate(id) || (m_codes.contains(id) && codeShowsDate(m_codes.value(id)));
    }

    // True for format 0 or a custom code spelled "General" in any case.
    bool isGeneral(int style) const
    {
        const int id = formatId(style);
        return id == 0 || m_codes.value(id).compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0;
    }

    // A style like `style` showing numbers with `code`.
    int withFormat(int style, const QString &code)
    {
        // Keeps the style when its own format already is the code, or when the code maps to the id
        // it already uses.
        if (m_codes.value(formatId(style)) == code)
            return style;  // its own format reads the same
        const int id = idFor(code);
        if (formatId(style) == id)
            return style;
        // Style and format id packed into one key, so each pair derives a single new style however
        // many cells ask for it.
        const qint64 key = (qint64(style) << 32) | quint32(id);
        if (m_derived.contains(key))
            return m_derived.value(key);
        // Copies the style's xf so its font, fill and border stay; a style number outside cellXfs
        // gets a default xf instead. With a format id of 164 and 10 xfs, style 3 becomes new style
        // 10 carrying numFmtId="164" and applyNumberFormat="1".
        QString xf = style >= 0 && style < m_xfCount ? m_xfs.at(style)
                                                     : QStringLiteral("<%1 numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
                                                                      "borderId=\"0\" xfId=\"0\"/>")
                                                           .arg(qualified(m_prefix, QStringLiteral("xf")));
        xf = withAttribute(xf, QStringLiteral("numFmtId"), QString::number(id));
        xf = withAttribute(xf, QStringLiteral("applyNumberFormat"), QStringLiteral("1"));
        m_xfs << xf;
        m_xfIds << id;
        const int index = int(m_xfs.size()) - 1;
        m_derived.insert(key, index);
        return index;
    }

    // True only once withFormat has added a style.
    bool changed() const { return m_xfs.size() > m_xfCount; }

    // The styles part with the added xfs and number formats spliced in, counts updated; to be
    // called after every withFormat.
    QString result() const
    {
        QString xml = m_xml;
        // From the end of the text backwards, so earlier offsets stay valid.
        const QStringList added = m_xfs.mid(m_xfCount);
        QString xfs = qualified(m_prefix, QStringLiteral("cellXfs"));
        // When cellXfs has an end tag the new xfs go before it and the start tag's count becomes
        // the new total; a self-closing cellXfs is replaced by a full element.
        if (m_xfsEndTagStart >= 0) {
            xml.insert(m_xfsEndTagStart, added.join(QString()));
            xml.replace(m_xfsStart, m_xfsTagEnd - m_xfsStart,
                        withAttribute(xml.mid(m_xfsStart, m_xfsTagEnd - m_xfsStart), QStringLiteral("count"),
                                      QString::number(m_xfs.size())));
        } else {
            xml.replace(m_xfsStart, m_xfsEnd - m_xfsStart,
                        QStringLiteral("<%1 count=\"%2\">%3</%1>").arg(xfs).arg(m_xfs.size()).arg(added.join(QString())));
        }
        // Number formats are spliced after cellXfs because they lie earlier in the text, so
        // cellXfs offsets are not shifted first.
        if (!m_newCodes.isEmpty()) {
            QString fmts;
            for (const auto &[id, code] : m_newCodes)
                fmts += QStringLiteral("<%1 numFmtId=\"%2\" formatCode=\"%3\"/>")
                            .arg(qualified(m_prefix, QStringLiteral("numFmt")))
                            .arg(id)
                            .arg(escaped(code));
            // The count covers the formats read and the ones added, since idFor puts both in
            // m_codes.
            const int count = int(m_codes.size());
            const QString tagName = qualified(m_prefix, QStringLiteral("numFmts"));
            // A part without numFmts gets one right after the root's start tag; one with an end
            // tag gets the new formats before it; a self-closing one is replaced whole.
            if (m_fmtsStart < 0) {
                xml.insert(m_rootTagEnd, QStringLiteral("<%1 count=\"%2\">%3</%1>").arg(tagName).arg(count).arg(fmts));
            } else if (m_fmtsEndTagStart >= 0) {
                xml.insert(m_fmtsEndTagStart, fmts);
                xml.replace(m_fmtsStart, m_fmtsTagEnd - m_fmtsStart,
                            withAttribute(xml.mid(m_fmtsStart, m_fmtsTagEnd - m_fmtsStart), QStringLiteral("count"),
                                          QString::number(count)));
            } else {
                xml.replace(m_fmtsStart, m_fmtsEnd - m_fmtsStart,
                            QStringLiteral("<%1 count=\"%2\">%3</%1>").arg(tagName).arg(count).arg(fmts));
            }
        }
        return xml;
    }

private:
    // The id for a code: a built-in id for the five codes listed, the id of an equal custom code,
    // or else a new custom id registered for result().
    int idFor(const QString &code)
    {
        static const QHash<QString, int> builtin = {
            {QStringLiteral("General"), 0},
            {QStringLiteral("0"), 1},
            {QStringLiteral("0.00"), 2},
            {QStringLiteral("#,##0"), 3},
            {QStringLiteral("#,##0.00"), 4},
        };
        if (builtin.contains(code))
            return builtin.value(code);
        for (auto it = m_codes.cbegin(); it != m_codes.cend(); ++it) {
            if (it.value() == code)
                return it.key();
        }
        // New ids start at 164 and follow the highest custom id seen, so ids up to 163 are left to
        // built-in formats.
        const int id = std::max(m_maxId, 163) + 1;
        m_maxId = id;
        m_codes.insert(id, code);
        m_newCodes.append({id, code});
        return id;
    }

    // The part's text as parsed; result() edits a copy, so calling it again gives the same output.
    QString m_xml;
    QString m_prefix;
    qsizetype m_rootTagEnd = -1;
    qsizetype m_xfsStart = -1, m_xfsTagEnd = -1, m_xfsEndTagStart = -1, m_xfsEnd = -1;
    qsizetype m_fmtsStart = -1, m_fmtsTagEnd = -1, m_fmtsEndTagStart = -1, m_fmtsEnd = -1;
    // Full text of every xf element, the parsed ones followed by the derived ones.
    QStringList m_xfs;
    QList<int> m_xfIds;
    int m_xfCount = 0;
    // Custom number formats by id, the parsed ones and those idFor added.
    QHash<int, QString> m_codes;
    // Formats added by idFor, in the order they were made, to be written out.
    QList<std::pair<int, QString>> m_newCodes;
    int m_maxId = 0;
    // Derived style index by the key built in withFormat.
    QHash<qint64, int> m_derived;
};

// ---------------------------------------------------------------- relationships

struct Relationship
{
    QString target;
    QString type;
};

// Relationships by their Id; a repeated Id keeps the last one read.
QHash<QString, Relationship> parseRelationships(const QString &xml)
{
    QHash<QString, Relationship> rels;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"Relationship") {
            const auto a = r.attributes();
            rels.insert(a.value(QStringLiteral("Id")).toString(),
                        {a.value(QStringLiteral("Target")).toString(), a.value(QStringLiteral("Type")).toString()});
        }
    }
    return rels;
}

// A target starting with "/" is taken from the package root; others are joined to the part's
// folder and cleaned, so "xl" and "worksheets/sheet1.xml" give "xl/worksheets/sheet1.xml".
QString resolve(const QString &baseDir, const QString &target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    return QDir::cleanPath(baseDir.isEmpty() ? target : baseDir + u'/' + target);
}

// The folder of a part: "xl/workbook.xml" gives "xl", a part at the root gives "".
QString directoryOf(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash);
}

}  // namespace

// ---------------------------------------------------------------- the workbook

XlsxWorkbook::XlsxWorkbook() = default;
XlsxWorkbook::~XlsxWorkbook() = default;

// Records the reason and returns false, so callers can end with `return fail(...)`.
bool XlsxWorkbook::fail(const QString &why)
{
    m_error = why;
    return false;
}

QStringList XlsxWorkbook::sheetNames() const
{
    QStringList names;
    for (const Sheet &s : m_sheets)
        names << s.name;
    return names;
}

// Loads the file and maps its parts; any queued writes and earlier state are dropped first. False
// with the reason in m_error when the file is not a readable workbook.
bool XlsxWorkbook::open(const QString &path)
{
    m_path = path;
    m_error.clear();
    m_sheets.clear();
    m_writes.clear();
    m_bytes.clear();
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("o arquivo não existe"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("não foi possível lê-lo (%1)").arg(file.errorString()));
    // The whole file is kept, because saveAs() rebuilds the package from these bytes rather than
    // reading the file again.
    m_bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("não foi possível lê-lo (%1)").arg(file.errorString()));
    QString why;
    // The archive is opened here only to read the parts; it is discarded when open() returns.
    MemoryZip zip;
    if (!openZip(m_bytes, zip, &why))
        return fail(QStringLiteral("não é uma planilha .xlsx (%1)").arg(why));

    // Used when the root relationships are missing or name no main document; the last such
    // relationship wins.
    m_workbookPart = QStringLiteral("xl/workbook.xml");
    if (const auto rootRels = readEntry(zip.zip.get(), QStringLiteral("_rels/.rels"))) {
        for (const Relationship &rel : parseRelationships(decode(*rootRels))) {
            if (rel.type.endsWith(QStringLiteral("/officeDocument")))
                m_workbookPart = resolve(QString(), rel.target);
        }
    }
    const auto workbook = readEntry(zip.zip.get(), m_workbookPart);
    if (!workbook)
        return fail(QStringLiteral("não é uma planilha .xlsx (falta %1)").arg(m_workbookPart));
    const QString dir = directoryOf(m_workbookPart);
    // The relationships of "xl/workbook.xml" lie at "xl/_rels/workbook.xml.rels".
    const QString relsPart = (dir.isEmpty() ? QString() : dir + u'/') + QStringLiteral("_rels/")
        + m_workbookPart.mid(dir.isEmpty() ? 0 : dir.size() + 1) + QStringLiteral(".rels");
    const auto relsXml = readEntry(zip.zip.get(), relsPart);
    if (!relsXml)
        return fail(QStringLiteral("não é uma planilha .xlsx (falta %1)").arg(relsPart));
    const QHash<QString, Relationship> rels = parseRelationships(decode(*relsXml));
    // The last styles relationship wins; the styles part is optional.
    for (const Relationship &rel : rels) {
        if (rel.type.endsWith(QStringLiteral("/styles")))
            m_stylesPart = resolve(dir, rel.target);
    }

    QXmlStreamReader r(decode(*workbook));
    while (!r.atEnd()) {
        // Only <sheet> elements matter; their order gives the sheet numbers, from 1.
        if (r.readNext() != QXmlStreamReader::StartElement || r.name() != u"sheet")
            continue;
        QString id;
        // The relationship id is the prefixed "id" attribute (such as r:id), whatever the prefix.
        for (const QXmlStreamAttribute &a : r.attributes()) {
            if (a.name() == u"id" && !a.prefix().isEmpty())
                id = a.value().toString();
        }
        const Relationship rel = rels.value(id);
        if (rel.target.isEmpty())
            return fail(QStringLiteral("a folha \"%1\" não está no arquivo")
                            .arg(r.attributes().value(QStringLiteral("name"))));
        // A sheet that is not a worksheet keeps its place in the list with no part, so later
        // numbers still match the workbook order; saveAs() refuses writes to it.
        const QString part = rel.type.endsWith(QStringLiteral("/worksheet")) ? resolve(dir, rel.target) : QString();
        m_sheets.append({r.attributes().value(QStringLiteral("name")).toString(), part});
    }
    if (r.hasError())
        return fail(QStringLiteral("%1 ilegível: %2").arg(m_workbookPart, r.errorString()));
    if (m_sheets.isEmpty())
        return fail(QStringLiteral("a planilha não tem folhas"));
    return true;
}

// Records a write for a later save; a later write to the same cell replaces an earlier one when
// saved. A bad reference stops debug builds and is dropped otherwise.
void XlsxWorkbook::queue(int sheet, const QString &cell, Write w)
{
    if (!parseRef(cell, &w.row, &w.col)) {
        Q_ASSERT_X(false, "XlsxWorkbook", "bad cell reference");
        return;
    }
    m_writes[sheet].append(w);
}

// Empty text writes a blank cell, which keeps its style but loses its value.
void XlsxWorkbook::setText(int sheet, const QString &cell, const QString &text)
{
    queue(sheet, cell, {0, 0, text.isEmpty() ? Kind::Blank : Kind::Text, text, Style::Keep, QString()});
}

// An invalid date blanks the cell.
void XlsxWorkbook::setDate(int sheet, const QString &cell, const QDate &date)
{
    if (!date.isValid()) {
        queue(sheet, cell, {0, 0, Kind::Blank, QString(), Style::Keep, QString()});
        return;
    }
    // Spreadsheet date serials count days from 1899-12-30, so 2000-01-01 becomes 36526.
    const qint64 serial = QDate(1899, 12, 30).daysTo(date);
    queue(sheet, cell, {0, 0, Kind::Number, QString::number(serial), Style::Date, DateFormat});
}

// With `always` the cell is given `format` whatever its style shows; otherwise only when its style
// is General.
void XlsxWorkbook::setAmount(int sheet, const QString &cell, Money amount, const QString &format, bool always)
{
    queue(sheet, cell,
          {0, 0, Kind::Number, decimalText(amount), always ? Style::Format : Style::FormatIfGeneral, format});
}

namespace {

// A cell as found in the sheet text: offsets of the whole <c> element and of its <v>, its column,
// style number and whether it has a formula.
struct CellInfo
{
    int col = 0;
    qsizetype start = -1, end = -1;
    int style = 0;
    bool formula = false;
    qsizetype vStart = -1, vEnd = -1;
};

struct ChildInfo
{
    qsizetype start = -1, end = -1;
};

// A row as found in the sheet text: offsets of its start tag and its end, its cells in the order
// they appear, and any other child elements.
struct RowInfo
{
    int row = 0;
    qsizetype start = -1, tagEnd = -1, end = -1;
    bool selfClosing = false;
    QList<CellInfo> cells;
    QList<ChildInfo> others;  // anything in the row that is not a cell
};

// The first sheetData element of a sheet, with its rows, and the namespace prefix the sheet uses
// for it.
struct SheetData
{
    qsizetype start = -1, tagEnd = -1, end = -1;
    bool selfClosing = false;
    QString prefix;
    QList<RowInfo> rows;
};

// Indexes a sheet's text by offsets for the splice in saveAs(); fails when the XML is unreadable
// or has no sheetData.
std::optional<SheetData> parseSheet(const QString &xml, QString *error)
{
    SheetData sd;
    QXmlStreamReader r(xml);
    int depth = 0;
    int sdDepth = -1;
    RowInfo row;
    CellInfo cell;
    ChildInfo other;
    int lastRow = 0;
    int lastCol = 0;
    while (!r.atEnd()) {
        r.readNext();
        const qint64 off = r.characterOffset();
        if (r.isStartElement()) {
            ++depth;
            const auto name = r.name();
            // Only the first sheetData directly under the root is taken.
            if (sdDepth < 0 && sd.start < 0 && depth == 2 && name == u"sheetData") {
                sdDepth = depth;
                sd.start = tagStart(xml, off);
                sd.tagEnd = off;
                sd.prefix = r.prefix().toString();
            } else if (sdDepth > 0 && depth == sdDepth + 1 && name == u"row") {
                row = RowInfo();
                const QString rr = r.attributes().value(QStringLiteral("r")).toString();
                // A row without "r" follows the previous row: rows 3, then no number, read as 3
                // and 4.
                row.row = rr.isEmpty() ? lastRow + 1 : rr.toInt();
                lastRow = row.row;
                lastCol = 0;
                row.start = tagStart(xml, off);
                row.tagEnd = off;
            } else if (sdDepth > 0 && depth == sdDepth + 2 && name == u"c") {
                cell = CellInfo();
                const QString ref = r.attributes().value(QStringLiteral("r")).toString();
                int rr = 0;
                int cc = 0;
                // A cell without a readable "r" follows the previous cell of its row; the count
                // starts again at each row.
                cell.col = !ref.isEmpty() && parseRef(ref, &rr, &cc) ? cc : lastCol + 1;
                lastCol = cell.col;
                cell.style = r.attributes().value(QStringLiteral("s")).toInt();
                cell.start = tagStart(xml, off);
            } else if (sdDepth > 0 && depth == sdDepth + 2) {
                other = ChildInfo();
                other.start = tagStart(xml, off);
            } else if (sdDepth > 0 && depth == sdDepth + 3 && cell.start >= 0 && name == u"f") {
                cell.formula = true;
            } else if (sdDepth > 0 && depth == sdDepth + 3 && cell.start >= 0 && name == u"v") {
                cell.vStart = tagStart(xml, off);
            }
        } else if (r.isEndElement()) {
            const auto name = r.name();
            if (sdDepth > 0 && depth == sdDepth + 3 && cell.start >= 0 && name == u"v") {
                cell.vEnd = off;
            } else if (sdDepth > 0 && depth == sdDepth + 2 && cell.start >= 0) {
                cell.end = off;
                row.cells.append(cell);
                cell = CellInfo();
            } else if (sdDepth > 0 && depth == sdDepth + 2) {
                other.end = off;
                row.others.append(other);
            } else if (sdDepth > 0 && depth == sdDepth + 1) {
                row.end = off;
                // A row that ends at the offset its start tag ended was written "<row .../>".
                row.selfClosing = off == row.tagEnd;
                sd.rows.append(row);
            } else if (depth == sdDepth) {
                sd.end = off;
                sd.selfClosing = off == sd.tagEnd;
                sdDepth = -1;
            }
            --depth;
        }
    }
    if (r.hasError()) {
        *error = r.errorString();
        return std::nullopt;
    }
    if (sd.start < 0 || sd.end < 0) {
        *error = QStringLiteral("a folha não tem dados");
        return std::nullopt;
    }
    return sd;
}

// The cell as it stands, without the stored result of a formula.
QString keptCell(const QString &xml, const CellInfo &c)
{
    // Drops the cached <v> of a formula cell, so "<c r=\"B2\"><f>A2*2</f><v>10</v></c>" is kept as
    // "<c r=\"B2\"><f>A2*2</f></c>"; the recalculation asked for in saveAs() fills it again.
    QString text = xml.mid(c.start, c.end - c.start);
    if (c.formula && c.vStart >= 0 && c.vEnd > c.vStart)
        text.remove(c.vStart - c.start, c.vEnd - c.vStart);
    return text;
}

}  // namespace

// Writes the queued changes back over the file that was opened or last saved.
bool XlsxWorkbook::save()
{
    return saveAs(m_path, WholeFile::Existing::Replace);
}

// Applies the queued writes to the bytes last read or saved and writes the result to `path`. Any
// failure returns before the file is touched, leaving m_bytes and the queue as they were so the
// save can be tried again.
bool XlsxWorkbook::saveAs(const QString &path, WholeFile::Existing existing)
{
    m_error.clear();
    m_writeFailure = WholeFile::Failure();
    QString why;
    MemoryZip memory;
    if (!openZip(m_bytes, memory, &why))
        return fail(why);
    zip_t *const zip = memory.zip.get();

    // When the styles part is missing or unreadable, written cells keep their own styles.
    Styles styles;
    bool haveStyles = false;
    if (!m_stylesPart.isEmpty()) {
        if (const auto xml = readEntry(zip, m_stylesPart))
            haveStyles = styles.parse(decode(*xml));
    }

    // Sheets in ascending order; a number outside 1..sheet count fails the whole save.
    QList<int> sheets = m_writes.keys();
    std::sort(sheets.begin(), sheets.end());
    for (const int n : sheets) {
        if (n < 1 || n > m_sheets.size())
            return fail(QStringLiteral("a planilha não tem a folha %1").arg(n));
        const Sheet &sheet = m_sheets.at(n - 1);
        if (sheet.part.isEmpty())
            return fail(QStringLiteral("a folha \"%1\" não é uma folha de células").arg(sheet.name));
        const auto bytes = readEntry(zip, sheet.part);
        if (!bytes)
            return fail(QStringLiteral("falta %1 no arquivo").arg(sheet.part));
        const QString xml = decode(*bytes);
        const auto parsed = parseSheet(xml, &why);
        if (!parsed)
            return fail(QStringLiteral("folha \"%1\" ilegível: %2").arg(sheet.name, why));
        const SheetData &sd = *parsed;

        // The last write of each cell, by row and column.
        QMap<int, QMap<int, Write>> writes;
        // The nested maps keep rows and columns sorted, which the merge below relies on.
        for (const Write &w : m_writes.value(n))
            writes[w.row][w.col] = w;

        const QString rowTag = qualified(sd.prefix, QStringLiteral("row"));
        const QString cTag = qualified(sd.prefix, QStringLiteral("c"));
        // The XML of one written cell. `ownStyle` is the style of the cell it replaces, or 0 for a
        // new cell; the derived style comes from Styles when the write asks for one.
        auto cellXml = [&](const Write &w, int row, int col, int ownStyle) {
            int style = ownStyle;
            if (haveStyles) {
                switch (w.style) {
                case Style::Keep: break;
                case Style::Date:
                    if (!styles.isDate(ownStyle))
                        style = styles.withFormat(ownStyle, w.format);
                    break;
                case Style::FormatIfGeneral:
                    if (styles.isGeneral(ownStyle))
                        style = styles.withFormat(ownStyle, w.format);
                    break;
                case Style::Format: style = styles.withFormat(ownStyle, w.format); break;
                }
            }
            QString head = QStringLiteral("<%1 r=\"%2\"").arg(cTag, refOf(row, col));
            // Style 0 is the default, so it is left out.
            if (style != 0)
                head += QStringLiteral(" s=\"%1\"").arg(style);
            switch (w.kind) {
            case Kind::Blank: return head + QStringLiteral("/>");
            case Kind::Number:
                return head + QStringLiteral("><%1>%2</%1></%3>").arg(qualified(sd.prefix, QStringLiteral("v")), w.value, cTag);
            case Kind::Text:
                // Text goes in as an inline string; xml:space="preserve" keeps leading and
                // trailing spaces.
                return head
                    + QStringLiteral(" t=\"inlineStr\"><%1><%2 xml:space=\"preserve\">%3</%2></%1></%4>")
                          .arg(qualified(sd.prefix, QStringLiteral("is")), qualified(sd.prefix, QStringLiteral("t")),
                               escaped(w.value), cTag);
            }
            return QString();
        };

        // The sheet's rows again, in order, with the new cells in place.
        QString rows;
        QMap<int, QMap<int, Write>> pending = writes;
        // Emits, in ascending order, the written rows numbered below `before` that the sheet
        // lacks. With writes to rows 2 and 7 and sheet rows 1 and 5, row 2 goes out before row 5
        // and row 7 after the last row.
        auto newRows = [&](int before) {
            while (!pending.isEmpty() && pending.firstKey() < before) {
                const int rn = pending.firstKey();
                QString cells;
                for (auto it = pending.first().cbegin(); it != pending.first().cend(); ++it)
                    cells += cellXml(it.value(), rn, it.key(), 0);
                rows += QStringLiteral("<%1 r=\"%2\">%3</%1>").arg(rowTag).arg(rn).arg(cells);
                pending.remove(rn);
            }
        };
        // Rows are assumed in ascending order, as newRows emits missing ones just before the first
        // higher row.
        for (const RowInfo &row : sd.rows) {
            newRows(row.row);
            const QMap<int, Write> rowWrites = pending.take(row.row);
            bool hasFormula = false;
            for (const CellInfo &c : row.cells)
                hasFormula = hasFormula || (c.formula && c.vStart >= 0);
            // A row with no writes and no cached formula result is copied as it was.
            if (rowWrites.isEmpty() && !hasFormula) {
                rows += xml.mid(row.start, row.end - row.start);
                continue;
            }
            // "spans" is dropped because the written columns may lie outside the range it gives.
            QString tag = xml.mid(row.start, row.tagEnd - row.start);
            if (!rowWrites.isEmpty())
                tag = withoutAttribute(tag, QStringLiteral("spans"));  // the columns written may lie outside
            // A self-closing row is opened so cells can go into it.
            if (row.selfClosing)
                tag.replace(QRegularExpression(QStringLiteral("\\s*/>$")), QStringLiteral(">"));
            QString cells;
            auto w = rowWrites.cbegin();
            // Merges by column: writes left of a cell go before it, a write to its column replaces
            // it with its style kept, and other cells are kept without cached formula results.
            for (const CellInfo &c : row.cells) {
                for (; w != rowWrites.cend() && w.key() < c.col; ++w)
                    cells += cellXml(w.value(), row.row, w.key(), 0);
                if (w != rowWrites.cend() && w.key() == c.col) {
                    cells += cellXml(w.value(), row.row, c.col, c.style);
                    ++w;
                } else {
                    cells += keptCell(xml, c);
                }
            }
            // Writes to columns right of the last cell go after it.
            for (; w != rowWrites.cend(); ++w)
                cells += cellXml(w.value(), row.row, w.key(), 0);
            // Non-cell children of a rebuilt row follow all its cells.
            for (const ChildInfo &o : row.others)
                cells += xml.mid(o.start, o.end - o.start);
            rows += tag + cells + QStringLiteral("</%1>").arg(rowTag);
        }
        // Written rows below every existing row go last.
        newRows(std::numeric_limits<int>::max());

        // Everything outside sheetData stays as it was; only its rows are replaced.
        QString sdTag = xml.mid(sd.start, sd.tagEnd - sd.start);
        if (sd.selfClosing)
            sdTag.replace(QRegularExpression(QStringLiteral("\\s*/>$")), QStringLiteral(">"));
        const QString newXml = xml.left(sd.start) + sdTag + rows
            + QStringLiteral("</%1>").arg(qualified(sd.prefix, QStringLiteral("sheetData"))) + xml.mid(sd.end);
        if (!replaceEntry(zip, sheet.part, newXml.toUtf8(), &why))
            return fail(why);
    }

    // Done after all sheets, because building their cells is what adds derived styles.
    if (haveStyles && styles.changed() && !replaceEntry(zip, m_stylesPart, styles.result().toUtf8(), &why))
        return fail(why);

    // Ask the spreadsheet program to calculate the formulas when it opens the file.
    if (const auto bytes = readEntry(zip, m_workbookPart)) {
        // Sets fullCalcOnLoad on an existing calcPr, or adds a calcPr when there is none.
        QString xml = decode(*bytes);
        QXmlStreamReader r(xml);
        int depth = 0;
        qsizetype calcStart = -1, calcTagEnd = -1, insertAt = -1;
        QString prefix;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement()) {
                ++depth;
                if (depth == 1)
                    prefix = r.prefix().toString();
                if (depth == 2 && r.name() == u"calcPr") {
                    calcStart = tagStart(xml, r.characterOffset());
                    calcTagEnd = r.characterOffset();
                }
            } else if (r.isEndElement()) {
                const auto n = r.name();
                // A new calcPr goes after the last of these elements found, where it follows them
                // in the workbook's element order; with none found it is not added.
                if (depth == 2 && (n == u"sheets" || n == u"functionGroups" || n == u"externalReferences" || n == u"definedNames"))
                    insertAt = r.characterOffset();
                --depth;
            }
        }
        // An unreadable workbook part is left unchanged and the save goes on.
        if (!r.hasError()) {
            if (calcStart >= 0) {
                xml.replace(calcStart, calcTagEnd - calcStart,
                            withAttribute(xml.mid(calcStart, calcTagEnd - calcStart), QStringLiteral("fullCalcOnLoad"),
                                          QStringLiteral("1")));
            } else if (insertAt >= 0) {
                xml.insert(insertAt,
                           QStringLiteral("<%1 fullCalcOnLoad=\"1\"/>").arg(qualified(prefix, QStringLiteral("calcPr"))));
            }
            if (!replaceEntry(zip, m_workbookPart, xml.toUtf8(), &why))
                return fail(why);
        }
    }

    // Every change is now in the archive; closing it gives the whole new package.
    const std::optional<QByteArray> bytes = closeZip(memory, &why);
    if (!bytes)
        return fail(why);
    WholeFile::Options options;
    options.existing = existing;
    // The bytes go to disk whole or not at all; m_writeFailure keeps the details and m_error its
    // reason.
    if (!WholeFile::write(path, *bytes, &m_writeFailure, options))
        return fail(m_writeFailure.reason);
    // The saved path and bytes become the base for later saves, and the applied writes are
    // cleared.
    m_path = path;
    m_bytes = *bytes;
    m_writes.clear();
    return true;
}
