#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// Dates, times and numbers as the office writes them, through one fixed
// Brazilian-Portuguese locale, never the machine's.
namespace Fmt {

const QLocale &locale();

// "dd/MM/yyyy"; an invalid date gives an empty text.
QString date(const QDate &d);
// Parses "dd/MM/yyyy"; an invalid QDate when the text is not a real date.
QDate parseDate(const QString &text);
// "hh:mm".
QString time(const QTime &t);
QTime parseTime(const QString &text);

// Storage form of dates in the database: ISO "yyyy-MM-dd"; NULL for none.
QString isoDate(const QDate &d);
QDate fromIso(const QString &text);

// A whole number with at least `digits` digits ("0000" style).
QString zeros(qint64 n, int digits);

// Month name in Portuguese, lower case ("março").
QString monthName(int month);

}  // namespace Fmt
