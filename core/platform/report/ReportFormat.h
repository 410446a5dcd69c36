#pragma once

#include "core/platform/base/Money.h"

#include <QString>
#include <QVariant>

// Output formats of report fields, written as the office's documents write
// them:
//  - "#,##0.00": money. A Money value, or an integer of ten-thousandths of a
//    real (as the money columns hold it), or a text such as "1.234,5";
//    prints "1.234,50". Any other value of an amount column as
//    Money::fromStored reads it: one that is no amount prints "ilegível".
//  - date formats ("dd/MM/yyyy", "dd/MM/yyyy hh:mm", "MMMM", ...): a QDate,
//    a QDateTime or a text "yyyy-MM-dd" (as dates are stored) or
//    "dd/MM/yyyy"; month names in Portuguese.
//  - digit pictures ("0000/00", "00000/00", "000000", "0000",
//    "000\.000\.000\-00"): a whole number, its digits filled in from the
//    right; '0' prints a zero where no digit is left, '#' nothing; digits
//    beyond the picture stay at its left; "\x" is the character x.
//  - any other format, or a value that does not fit the format (a text
//    that is no number for a digit picture), prints the value's text.
// A null value prints nothing.
namespace ReportFormat {

QString apply(const QVariant &value, const QString &format);

// The value of a "#,##0.00" field as the amount it prints (see above).
Money money(const QVariant &value);

// The value as a date: QDate, QDateTime, "yyyy-MM-dd..." or "dd/MM/yyyy".
QDateTime toDateTime(const QVariant &value);

}  // namespace ReportFormat
