#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

// The 44 digits of the bar code of a Brazilian bank collection slip
// (FEBRABAN): bank (3), currency (1), general check digit (1), due-date
// factor (4), value in cents (10), free field (25).
namespace BankBarcode {

// The first day the factor counts from: 7 October 1997.
QDate baseDate();

// The four-digit due-date factor: the days since the base date, from 1000
// on 3 July 2000 up to 9999 on 21 February 2025, starting again at 1000 on
// 22 February 2025 and every 9000 days after. nullopt for an invalid date
// or one before 3 July 2000, which no factor names.
std::optional<int> dueDateFactor(const QDate &due);

// The general check digit (position 5) of the 43 other digits: modulo 11
// with weights 2 to 9 from the right; the results 0, 10 and 11 give 1.
// The text must hold exactly 43 ASCII digits.
int checkDigit(QStringView digits43);

// The bank code, the currency code, the factor, the value and the free
// field put together with their check digit. nullopt (and the reason in
// `error`) when a field does not fit its positions: bank of 3 digits,
// currency of 1, factor 1000 to 9999, value 0 to 9 999 999 999 cents,
// free field of 25 digits.
std::optional<QString> compose(const QString &bank, const QString &currency, int factor, qint64 cents,
                               const QString &freeField, QString *error = nullptr);

}  // namespace BankBarcode
