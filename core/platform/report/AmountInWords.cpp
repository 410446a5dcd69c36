/*
 * Spells out amounts in Brazilian Portuguese using ICU's rule-based spell-out, which is built once
 * and shared by every call. number turns a whole number into masculine words, and reais splits an
 * amount's cents into reais and centavos, spells each part with number and joins them with "e".
 */
#include "core/platform/report/AmountInWords.h"

#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

const icu::RuleBasedNumberFormat *spellOut()
{
    // Built on the first call only; if ICU fails at either step it stays null, and every later
    // call returns nullopt.
    static const std::unique_ptr<icu::RuleBasedNumberFormat> format = [] {
        UErrorCode status = U_ZERO_ERROR;
        auto f = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("pt", "BR"),
                                                              status);
        if (U_FAILURE(status))
            return std::unique_ptr<icu::RuleBasedNumberFormat>();
        // "real" and "centavo" are masculine: "um real", "dois centavos".
        f->setDefaultRuleSet(icu::UnicodeString(u"%spellout-cardinal-masculine"), status);
        if (U_FAILURE(status))
            return std::unique_ptr<icu::RuleBasedNumberFormat>();
        return f;
    }();
    return format.get();
}

}  // namespace

namespace AmountInWords {

std::optional<QString> number(qint64 n)
{
    const icu::RuleBasedNumberFormat *f = spellOut();
    if (!f)
        return std::nullopt;
    icu::UnicodeString out;
    UErrorCode status = U_ZERO_ERROR;
    icu::FieldPosition pos;
    f->format(static_cast<int64_t>(n), out, pos, status);
    if (U_FAILURE(status))
        return std::nullopt;
    // ICU's buffer holds UTF-16 units, so it can be read as QChar directly.
    return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
}

std::optional<QString> reais(Money amount)
{
    const qint64 cents = amount.cents();
    const bool negative = cents < 0;
    // Negating the smallest qint64 would overflow, so the magnitude is taken as -(cents+1)+1 in
    // unsigned arithmetic. For cents = -250 this gives 250: whole 2, fraction 50.
    const quint64 a = negative ? quint64(-(cents + 1)) + 1 : quint64(cents);
    const qint64 whole = qint64(a / 100);
    const qint64 fraction = qint64(a % 100);

    QString reaisText;
    if (whole > 0) {
        const auto words = number(whole);
        if (!words)
            return std::nullopt;
        reaisText = *words;
        // "um milhão de reais", "dois bilhões de reais", but "dois milhões e quinhentos mil reais".
        if (whole % 1000000 == 0)
            reaisText += QStringLiteral(" de");
        reaisText += whole == 1 ? QStringLiteral(" real") : QStringLiteral(" reais");
    }
    QString centavosText;
    if (fraction > 0) {
        const auto words = number(fraction);
        if (!words)
            return std::nullopt;
        centavosText = *words + (fraction == 1 ? QStringLiteral(" centavo") : QStringLiteral(" centavos"));
    }

    QString text;
    // Both parts are joined with " e ", a single part stands alone, and no reais and no centavos
    // give "zero reais".
    if (!reaisText.isEmpty() && !centavosText.isEmpty())
        text = reaisText + QStringLiteral(" e ") + centavosText;
    else if (!reaisText.isEmpty())
        text = reaisText;
    else if (!centavosText.isEmpty())
        text = centavosText;
    else
        text = QStringLiteral("zero reais");
    // Only a nonzero negative amount gets "menos ", since zero cents is never negative.
    return negative ? QStringLiteral("menos ") + text : text;
}

}  // namespace AmountInWords
