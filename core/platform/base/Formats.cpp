/*
 * Converts dates, times and numbers to and from fixed text forms; month names come from one static
 * pt-BR locale.
 */
#include "core/platform/base/Formats.h"

namespace Fmt {

const QLocale &locale()
{
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return br;
}

QString date(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QDate parseDate(const QString &text)
{
    const QString t = text.trimmed();
    // Any length other than ten characters after trimming is rejected before parsing.
    if (t.size() != 10)
        return QDate();
    return QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

QString time(const QTime &t)
{
    return t.isValid() ? t.toString(QStringLiteral("hh:mm")) : QString();
}

QTime parseTime(const QString &text)
{
    return QTime::fromString(text.trimmed(), QStringLiteral("hh:mm"));
}

QString isoDate(const QDate &d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

QDate fromIso(const QString &text)
{
    // Only the first ten characters are read, so a stored "yyyy-MM-ddThh:mm" value still gives its
    // date.
    return QDate::fromString(text.left(10), Qt::ISODate);
}

QString zeros(qint64 n, int digits)
{
    // The minus goes before the padding: zeros(-12, 4) gives "-0012".
    if (n < 0)
        return u'-' + QStringLiteral("%1").arg(-n, digits, 10, QLatin1Char('0'));
    return QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
}

QString monthName(int month)
{
    return locale().monthName(month, QLocale::LongFormat).toLower();
}

}  // namespace Fmt
