/*
 * Turns a field value and its format string into the text a report prints. apply chooses one path:
 * a null value prints nothing, an empty format prints plainText, the money format goes through
 * money(), a digit picture through toWhole and digitPicture, and a date format through toDateTime
 * and the locale. A value that does not fit the chosen path falls back to plainText. The helpers
 * keep no state besides their static compiled expressions.
 */
#include "core/platform/report/ReportFormat.h"
#include "core/platform/base/Variants.h"

#include "core/platform/base/Formats.h"
#include "core/platform/base/Money.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {

// A whole number from an integer value or a text of digits (with an optional sign).
std::optional<qint64> toWhole(const QVariant &v)
{
    if (isIntegral(v))
        return v.toLongLong();
    // A double counts only when it is finite and whole and below 9e15 in size, so the cast to
    // qint64 is exact; 3.0 gives 3, 2.5 gives nothing.
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15)
            return qint64(d);
        return std::nullopt;
    }
    // At most 18 digits, so toLongLong never overflows: " -42 " gives -42, while "1.5" and "12a"
    // give nothing.
    static const QRegularExpression digits(QStringLiteral("^\\s*-?\\d{1,18}\\s*$"));
    const QString t = v.toString();
    if (!digits.match(t).hasMatch())
        return std::nullopt;
    return t.trimmed().toLongLong();
}

// A picture needs a '0' or '#' and no letter, comma or period outside an escape:
// "000\.000\.000\-00" passes and "dd/MM" fails.
bool isDigitPicture(const QString &format)
{
    bool placeholder = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\\') {
            // Skips the escaped character, so "\." or "\-" does not disqualify the picture.
            ++i;
            continue;
        }
        if (c == u'0' || c == u'#')
            placeholder = true;
        else if (c.isLetter() || c == u',' || c == u'.')
            return false;
    }
    return placeholder;
}

bool isDateFormat(const QString &format)
{
    static const QRegularExpression letters(QStringLiteral("[dMyhHms]"));
    // Letters alone make a date format, and any '0' or '#' rules it out, so a format is never both
    // a date format and a digit picture.
    return letters.match(format).hasMatch() && !format.contains(u'0') && !format.contains(u'#');
}

QString digitPicture(qint64 n, const QString &format)
{
    // Tokens from the left: placeholders and literals.
    struct Token
    {
        QChar c;
        bool literal;
    };
    QList<Token> tokens;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'\\' && i + 1 < format.size()) {
            tokens.append({format[++i], true});
            continue;
        }
        const QChar c = format[i];
        tokens.append({c, !(c == u'0' || c == u'#')});
    }
    const bool negative = n < 0;
    // Takes the magnitude without overflowing even for the most negative qint64, since -(n+1)
    // always fits before 1 is added.
    QString digits = QString::number(negative ? -(n + 1) + quint64(1) : quint64(n));
    if (digits == QStringLiteral("0"))
        digits.clear();  // a zero prints through the '0' placeholders only

    QString out;
    qsizetype left = digits.size();
    // Right to left: each placeholder takes the next digit from the right.
    for (qsizetype i = tokens.size() - 1; i >= 0; --i) {
        const Token &t = tokens[i];
        if (t.literal) {
            // A literal prints when a digit or a '0' placeholder lies to its left.
            bool needed = left > 0;
            for (qsizetype j = i - 1; j >= 0 && !needed; --j)
                needed = !tokens[j].literal && tokens[j].c == u'0';
            if (needed)
                out.prepend(t.c);
            continue;
        }
        if (left > 0) {
            out.prepend(digits[--left]);
            // The first placeholder takes every digit the picture has no room for.
            bool firstPlaceholder = true;
            for (qsizetype j = i - 1; j >= 0; --j) {
                if (!tokens[j].literal) {
                    firstPlaceholder = false;
                    break;
                }
            }
            // With 1234567 and "0000/00" the leftmost placeholder takes 2 and then the leftover 1,
            // giving "12345/67".
            if (firstPlaceholder && left > 0) {
                out.prepend(digits.left(left));
                left = 0;
            }
        } else if (t.c == u'0') {
            out.prepend(u'0');
        }
    }
    // Digits remain here only when the picture has no placeholder at all.
    if (left > 0)
        out.prepend(digits.left(left));
    // The sign goes before any padding: -12 with "0000" gives "-0012".
    return negative ? u'-' + out : out;
}

QString plainText(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return Fmt::date(v.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return Fmt::date(dt.date()) + u' ' + Fmt::time(dt.time());
    }
    case QMetaType::Double:
        // Shortest digits that read back to the same double, in the locale's notation.
        return Fmt::locale().toString(v.toDouble(), 'f', QLocale::FloatingPointShortest);
    default:
        if (v.typeId() == qMetaTypeId<Money>())
            return v.value<Money>().toString();
        return v.toString();
    }
}

}  // namespace

namespace ReportFormat {

Money money(const QVariant &v)
{
    if (v.typeId() == qMetaTypeId<Money>())
        return v.value<Money>();
    // An integer is taken as a count of units through Money::fromUnits.
    if (isIntegral(v))
        return Money::fromUnits(v.toLongLong());
    // A text the program wrote; otherwise an amount column's value as
    // another tool may have left it (a real, a text, a blob).
    if (v.typeId() == QMetaType::QString) {
        // A text that Money::parse rejects goes on to fromStored like any other stored value.
        if (const std::optional<Money> escrito = Money::parse(v.toString()))
            return *escrito;
    }
    return Money::fromStored(v);
}

QDateTime toDateTime(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    const QString t = value.toString().trimmed();
    static const QRegularExpression iso(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})(?:[T ](\\d{2}:\\d{2}(?::\\d{2})?))?$"));
    const QRegularExpressionMatch m = iso.match(t);
    // A matching text whose date or time is invalid, such as month 13, gives an invalid result and
    // is not retried with Fmt::parseDate.
    if (m.hasMatch()) {
        const QDate d = QDate::fromString(m.captured(1), Qt::ISODate);
        QTime time(0, 0);
        if (!m.captured(2).isEmpty())
            time = QTime::fromString(m.captured(2), m.captured(2).size() == 5 ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss"));
        return d.isValid() && time.isValid() ? QDateTime(d, time) : QDateTime();
    }
    const QDate d = Fmt::parseDate(t);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

QString apply(const QVariant &value, const QString &format)
{
    if (!value.isValid() || value.isNull())
        return QString();
    // An empty format skips every check below.
    if (format.isEmpty())
        return plainText(value);
    // Checked by exact text before the other formats; isDigitPicture would reject it anyway
    // because of its comma.
    if (format == QLatin1String("#,##0.00"))
        return money(value).toString();
    if (isDigitPicture(format)) {
        const std::optional<qint64> n = toWhole(value);
        return n ? digitPicture(*n, format) : plainText(value);
    }
    if (isDateFormat(format)) {
        const QDateTime dt = toDateTime(value);
        // A value that is not a date prints as plain text instead of an empty string.
        if (!dt.isValid())
            return plainText(value);
        return Fmt::locale().toString(dt, format);
    }
    return plainText(value);
}

}  // namespace ReportFormat
