#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <optional>

// An amount of money in integer ten-thousandths of a real (the precision of
// the currency columns), never floating point. Shown "#,##0.00" with a
// decimal comma and full stops between thousands, rounded half away from zero.
class Money
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(qint64 units) { return Money(units); }
    static constexpr Money fromCents(qint64 cents) { return Money(cents * 100); }
    static constexpr Money fromReais(qint64 reais) { return Money(reais * Scale); }

    // Parses "1.234,56", "1234,56", "1234", "-0,5", "R$ 1.234,56" whatever the
    // machine's locale; at most four decimals. nullopt for anything else.
    static std::optional<Money> parse(const QString &text);

    constexpr qint64 units() const { return m_units; }
    // The amount in whole cents, rounded half away from zero.
    qint64 cents() const;

    // "#,##0.00": "0,00", "1.234,50", "-12,30".
    QString toString() const;
    // "#,##0.00" without the thousands stops: "1234,50" (for typing boxes).
    QString toPlainString() const;

    constexpr bool isZero() const { return m_units == 0; }
    constexpr bool isNegative() const { return m_units < 0; }

    constexpr Money operator+(Money o) const { return Money(m_units + o.m_units); }
    constexpr Money operator-(Money o) const { return Money(m_units - o.m_units); }
    constexpr Money operator-() const { return Money(-m_units); }
    Money &operator+=(Money o) { m_units += o.m_units; return *this; }
    Money &operator-=(Money o) { m_units -= o.m_units; return *this; }
    constexpr auto operator<=>(const Money &) const = default;

private:
    constexpr explicit Money(qint64 units) : m_units(units) {}
    qint64 m_units = 0;
};

Q_DECLARE_METATYPE(Money)
