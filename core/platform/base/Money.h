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
class Money
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(qint64 units) { return Money(units); }
    static constexpr Money fromCents(qint64 cents) { return times(cents, 100); }
    static constexpr Money fromReais(qint64 reais) { return times(reais, Scale); }
    static constexpr Money overflow() { return Money(OverflowUnits); }

    // Parses "1.234,56", "1234,56", "1234", "-0,5", "R$ 1.234,56" whatever the
    // machine's locale, exactly: at most four decimals and 14 digits of
    // reais. nullopt for anything else. For texts the program wrote itself;
    // an amount typed or imported is read by Le_Valor (core/routines/Valores.h).
    static std::optional<Money> parse(const QString &text);
    // The same texts with any number of decimals, rounded half away from
    // zero to whole cents ("1,005" is 1,01, "1,0049" is 1,00); more than
    // 14 digits of reais give the overflow amount.
    static std::optional<Money> parseToCents(const QString &text);
    // An amount column's value as SQLite hands it, whatever wrote the row:
    // the integer ten-thousandths the program stores, or a real (with or
    // without a fraction) or a numeric text as another tool may leave it.
    // A real is read as the nearest whole ten-thousandth (a fraction of one
    // is the real's own inexactness). NULL, and a text or blob that
    // is no number, read 0,00; a value beyond 64 bits is the overflow amount.
    static Money fromStored(const QVariant &value);

    constexpr qint64 units() const { return m_units; }
    // The amount in whole cents, rounded half away from zero; the
    // overflow amount gives the smallest qint64, itself no amount in cents.
    qint64 cents() const;
    // The amount rounded half away from zero to whole cents, as it shows.
    Money roundedToCents() const { return isOverflow() ? *this : fromCents(cents()); }

    // "#,##0.00": "0,00", "1.234,50", "-12,30"; the overflow amount "Estouro".
    QString toString() const;
    // "#,##0.00" without the thousands stops: "1234,50" (for typing boxes).
    QString toPlainString() const;

    constexpr bool isOverflow() const { return m_units == OverflowUnits; }
    constexpr bool isZero() const { return m_units == 0; }
    constexpr bool isNegative() const { return m_units < 0 && !isOverflow(); }

    constexpr Money operator+(Money o) const
    {
        qint64 r = 0;
        if (isOverflow() || o.isOverflow() || __builtin_add_overflow(m_units, o.m_units, &r))
            return overflow();
        return Money(r);
    }
    constexpr Money operator-(Money o) const
    {
        qint64 r = 0;
        if (isOverflow() || o.isOverflow() || __builtin_sub_overflow(m_units, o.m_units, &r))
            return overflow();
        return Money(r);
    }
    constexpr Money operator-() const { return isOverflow() ? overflow() : Money(-m_units); }
    constexpr Money &operator+=(Money o) { return *this = *this + o; }
    constexpr Money &operator-=(Money o) { return *this = *this - o; }

    constexpr bool operator==(const Money &) const = default;
    constexpr std::partial_ordering operator<=>(const Money &o) const
    {
        if (isOverflow() || o.isOverflow())
            return std::partial_ordering::unordered;
        return m_units <=> o.m_units;
    }

private:
    // The one qint64 that is no amount: its negation does not fit, and a
    // result that overflowed is marked with it.
    static constexpr qint64 OverflowUnits = std::numeric_limits<qint64>::min();

    constexpr explicit Money(qint64 units)
        : m_units(units)
    { }
    static constexpr Money times(qint64 n, qint64 factor)
    {
        qint64 r = 0;
        if (n == OverflowUnits || __builtin_mul_overflow(n, factor, &r))
            return overflow();
        return Money(r);
    }
    qint64 m_units = 0;
};

Q_DECLARE_METATYPE(Money)
