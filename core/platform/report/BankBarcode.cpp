/*
 * Builds the 44 bar-code digits, checking each field first. compose validates the width and digits
 * of every field, lays out the 43 digits other than the check digit, computes that digit with
 * checkDigit and places it fifth. dueDateFactor turns a due date into the four-digit factor that
 * compose expects.
 */
#include "core/platform/report/BankBarcode.h"

namespace {

bool allDigits(QStringView s)
{
    for (const QChar c : s) {
        // Only ASCII '0' to '9' pass; other Unicode digits fail.
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

void fail(QString *error, const QString &why)
{
    // The caller may pass no error text.
    if (error)
        *error = why;
}

}  // namespace

namespace BankBarcode {

QDate baseDate()
{
    return QDate(1997, 10, 7);
}

std::optional<int> dueDateFactor(const QDate &due)
{
    if (!due.isValid())
        return std::nullopt;
    const qint64 days = baseDate().daysTo(due);
    if (days < 1000)
        return std::nullopt;
    // Worked values: 1000 days give 1000, 9999 days give 9999, and 10000 days give 9000 % 9000 +
    // 1000 = 1000 again.
    return int((days - 1000) % 9000 + 1000);
}

int checkDigit(QStringView digits43)
{
    Q_ASSERT(digits43.size() == 43 && allDigits(digits43));
    int sum = 0;
    int weight = 2;
    // Weights run 2 to 9 from the last digit leftward, then start over at 2 on the ninth digit
    // from the right.
    for (qsizetype i = digits43.size() - 1; i >= 0; --i) {
        sum += (digits43.at(i).unicode() - u'0') * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    // Remainders 0 and 1 give 11 and 10, and both are written as 1.
    const int digit = 11 - sum % 11;
    return (digit == 0 || digit == 10 || digit == 11) ? 1 : digit;
}

std::optional<QString> compose(const QString &bank, const QString &currency, int factor, qint64 cents,
                               const QString &freeField, QString *error)
{
    if (bank.size() != 3 || !allDigits(bank)) {
        fail(error, QStringLiteral("Código do banco inválido: \"%1\"").arg(bank));
        return std::nullopt;
    }
    if (currency.size() != 1 || !allDigits(currency)) {
        fail(error, QStringLiteral("Código da moeda inválido: \"%1\"").arg(currency));
        return std::nullopt;
    }
    if (factor < 1000 || factor > 9999) {
        fail(error, QStringLiteral("Fator de vencimento inválido: %1").arg(factor));
        return std::nullopt;
    }
    if (cents < 0 || cents > Q_INT64_C(9999999999)) {
        fail(error, QStringLiteral("Valor fora da faixa do código de barras: %1 centavos").arg(cents));
        return std::nullopt;
    }
    if (freeField.size() != 25 || !allDigits(freeField)) {
        fail(error, QStringLiteral("Campo livre inválido: \"%1\"").arg(freeField));
        return std::nullopt;
    }
    // The factor is already four digits, and the value is padded to ten: 12345 cents gives
    // "0000012345". Bank and currency (4) plus these 39 digits make the 43 that checkDigit
    // requires.
    const QString rest = QString::number(factor) + QStringLiteral("%1").arg(cents, 10, 10, QLatin1Char('0'))
        + freeField;
    const QString head = bank + currency;
    const int dv = checkDigit(QString(head + rest));
    return head + QString::number(dv) + rest;
}

}  // namespace BankBarcode
