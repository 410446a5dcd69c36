#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <compare>
#include <limits>
#include <optional>

class QVariant;

// An amount of money in integer ten-thousandths of a real (the precision of
// the currency columns), never floating point. Shown "#,##0.00" with a
// decimal comma and full stops between thousands, rounded half away from zero.
//
// The arithmetic is checked: a sum or difference beyond 64 bits gives no
// figure but the overflow amount (isOverflow()), and so does every later
// sum that takes it, so one check of a total covers every step of it. The
// overflow amount shows as "Estouro", is neither above nor below any
// amount, and is never stored (see Registro).
//
// A stored value that is no amount at all (a text such as "abc" or "nan",
// or a blob, left by another tool) reads as the unreadable amount
// (isUnreadable()): no figure either, shown "ilegível", never counted as
// zero or as any other amount. A sum or difference that takes it is
// unreadable too (even beside an overflow: what it would have been is not
// known), and it is never stored over a value (see Registro).
class Money
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Money() = default;
    // Any amount's units() give it back, the overflow and the unreadable
    // amount included (a list keeps an amount as its units).
    static constexpr Money fromUnits(qint64 units) { return Money(units); }
    static constexpr Money fromCents(qint64 cents) { return times(cents, 100); }
    static constexpr Money fromReais(qint64 reais) { return times(reais, Scale); }
    static constexpr Money overflow() { return Money(OverflowUnits); }
    static constexpr Money unreadable() { return Money(UnreadableUnits); }

    // Parses "1.234,56", "1234,56", "1234", "-0,5", "R$ 1.234,56" whatever the
    // machine's locale, exactly: at most four decimals and 14 digits of
    // reais. nullopt for anything else. For texts the program wrote itself;
    // an amount typed or imported is read by Le_Valor (core/routines/Valores.h).
    static std::optional<Money> parse(const QString &text);
    // The same texts with any number of decimals, rounded half away from
    // zero to whole cents ("1,005" is 1,01, "1,0049" is 1,00); more than
    // 14 digits of reais give the overflow amount.
    static std::optional<Money> parseToCents(const QString &text);
    // An amount column's value as SQLite hands it, whatever wrote the row,
    // rounded once at most:
    //  - the integer ten-thousandths the program stores, as they are;
    //  - a real: within a few steps of a double's precision of a whole
    //    ten-thousandth, that ten-thousandth (a tool that computes 1,005 as
    //    1.005 * 10000 stores 10049.999999999998, which is 1,0050); any
    //    other real rounded once, from its exact value, half away from zero
    //    to whole cents, as the same amount typed is (1204949.75 is
    //    120,494975: 120,49);
    //  - a text with a decimal comma, the amount it writes in reais
    //    ("97,35", "1.247,00", rounded to cents as typed); a text without
    //    one, the number SQLite would read from it (ten-thousandths);
    //  - NULL, 0,00.
    // A text that is no number (also "nan", "inf" and an empty one), a blob
    // and a real that is no finite number are the unreadable amount; a
    // value beyond 64 bits is the overflow amount.
    static Money fromStored(const QVariant &value);

    constexpr qint64 units() const { return m_units; }
    // The amount in whole cents, rounded half away from zero; the overflow
    // and the unreadable amount give the smallest qint64, itself no amount
    // in cents.
    qint64 cents() const;
    // The amount rounded half away from zero to whole cents, as it shows.
    Money roundedToCents() const { return isAmount() ? fromCents(cents()) : *this; }

    // "#,##0.00": "0,00", "1.234,50", "-12,30"; the overflow amount
    // "Estouro", the unreadable amount "ilegível".
    QString toString() const;
    // "#,##0.00" without the thousands stops: "1234,50" (for typing boxes).
    QString toPlainString() const;

    constexpr bool isOverflow() const { return m_units == OverflowUnits; }
    constexpr bool isUnreadable() const { return m_units == UnreadableUnits; }
    // A figure: neither the overflow nor the unreadable amount.
    constexpr bool isAmount() const { return m_units > UnreadableUnits; }
    constexpr bool isZero() const { return m_units == 0; }
    constexpr bool isNegative() const { return m_units < 0 && isAmount(); }

    constexpr Money operator+(Money o) const
    {
        qint64 r = 0;
        if (isUnreadable() || o.isUnreadable())
            return unreadable();
        if (isOverflow() || o.isOverflow() || __builtin_add_overflow(m_units, o.m_units, &r))
            return overflow();
        return checked(r);
    }
    constexpr Money operator-(Money o) const
    {
        qint64 r = 0;
        if (isUnreadable() || o.isUnreadable())
            return unreadable();
        if (isOverflow() || o.isOverflow() || __builtin_sub_overflow(m_units, o.m_units, &r))
            return overflow();
        return checked(r);
    }
    constexpr Money operator-() const { return isAmount() ? checked(-m_units) : *this; }
    constexpr Money &operator+=(Money o) { return *this = *this + o; }
    constexpr Money &operator-=(Money o) { return *this = *this - o; }

    constexpr bool operator==(const Money &) const = default;
    constexpr std::partial_ordering operator<=>(const Money &o) const
    {
        if (!isAmount() || !o.isAmount())
            return std::partial_ordering::unordered;
        return m_units <=> o.m_units;
    }

private:
    // The two qint64 that are no amount: a result that overflowed is
    // marked with the smallest (its negation does not fit), a value that
    // could not be read with the next. A result that falls on either is
    // beyond the amounts, an overflow (checked).
    static constexpr qint64 OverflowUnits = std::numeric_limits<qint64>::min();
    static constexpr qint64 UnreadableUnits = OverflowUnits + 1;

    constexpr explicit Money(qint64 units)
        : m_units(units)
    { }
    static constexpr Money checked(qint64 units) { return units > UnreadableUnits ? Money(units) : overflow(); }
    static constexpr Money times(qint64 n, qint64 factor)
    {
        qint64 r = 0;
        if (n <= UnreadableUnits || __builtin_mul_overflow(n, factor, &r))
            return overflow();
        return checked(r);
    }
    qint64 m_units = 0;
};

Q_DECLARE_METATYPE(Money)
