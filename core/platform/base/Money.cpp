#include "core/platform/base/Money.h"

#include <QRegularExpression>
#include <QVariant>

#include <cmath>

qint64 Money::cents() const
{
    if (isOverflow())
        return OverflowUnits;
    const qint64 a = m_units < 0 ? -m_units : m_units;
    const qint64 c = a / 100 + (a % 100 >= 50 ? 1 : 0);
    return m_units < 0 ? -c : c;
}

static QString formatCents(qint64 cents, bool groups)
{
    const bool neg = cents < 0;
    const quint64 a = neg ? quint64(-(cents + 1)) + 1 : quint64(cents);
    QString whole = QString::number(a / 100);
    if (groups) {
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, u'.');
    }
    const QString frac = QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
    return (neg ? QStringLiteral("-") : QString()) + whole + u',' + frac;
}

QString Money::toString() const
{
    return isOverflow() ? QStringLiteral("Estouro") : formatCents(cents(), true);
}

QString Money::toPlainString() const
{
    return isOverflow() ? QStringLiteral("Estouro") : formatCents(cents(), false);
}

namespace {

// An amount's text taken apart: its sign, the digits of reais (stops
// removed) and the digits after the comma.
struct Parts
{
    bool negative = false;
    QString whole;
    QString decimals;
};

std::optional<Parts> split(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QChar(0x00A0), u' ');
    if (t.startsWith(QStringLiteral("R$")))
        t = t.mid(2).trimmed();
    Parts p;
    if (t.startsWith(u'-')) {
        p.negative = true;
        t = t.mid(1).trimmed();
    }
    static const QRegularExpression grouped(QStringLiteral("^(\\d{1,3}(?:\\.\\d{3})+)(?:,(\\d+))?$"));
    static const QRegularExpression plain(QStringLiteral("^(\\d+)(?:,(\\d+))?$"));
    QRegularExpressionMatch m = grouped.match(t);
    if (!m.hasMatch())
        m = plain.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    p.whole = m.captured(1);
    p.whole.remove(u'.');
    // Leading zeros take no room: "0001234" is 1234.
    while (p.whole.size() > 1 && p.whole.startsWith(u'0'))
        p.whole.remove(0, 1);
    p.decimals = m.captured(2);
    return p;
}

// Up to 14 digits of reais keeps the amount well inside 64 bits.
constexpr qsizetype MaxDigits = 14;

}  // namespace

std::optional<Money> Money::parse(const QString &text)
{
    const std::optional<Parts> p = split(text);
    if (!p || p->whole.size() > MaxDigits || p->decimals.size() > 4)
        return std::nullopt;
    const qint64 units = p->whole.toLongLong() * Scale + p->decimals.leftJustified(4, u'0').toLongLong();
    return Money::fromUnits(p->negative ? -units : units);
}

std::optional<Money> Money::parseToCents(const QString &text)
{
    const std::optional<Parts> p = split(text);
    if (!p)
        return std::nullopt;
    if (p->whole.size() > MaxDigits)
        return Money::overflow();
    // Half up on the exact decimal value: what follows the cents is half a
    // cent or more exactly when its first digit is 5 or more.
    const QString d = p->decimals.leftJustified(3, u'0');
    const qint64 cents = p->whole.toLongLong() * 100 + d.left(2).toLongLong() + (d.at(2) >= u'5' ? 1 : 0);
    return Money::fromCents(p->negative ? -cents : cents);
}

namespace {

// A real as the ten-thousandths it stands for: the nearest whole one. A
// tool that computes 1,005 as 1.005 * 10000 stores 10049.999999999998,
// which is 1,01 as typed, not 1,00.
Money fromReal(double d)
{
    const double nearest = std::round(d);
    if (!std::isfinite(nearest) || std::fabs(nearest) >= 9223372036854775808.0)
        return Money::overflow();
    return Money::fromUnits(qint64(nearest));
}

}  // namespace

Money Money::fromStored(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return Money();
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Long:
        return value.isNull() ? Money() : fromUnits(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return value.isNull() ? Money() : fromReal(value.toDouble());
    default:
        break;
    }
    if (value.typeId() == qMetaTypeId<Money>())
        return value.value<Money>();
    // A text (or blob) as SQLite would read it into a number column.
    const QString t = value.toString().trimmed();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (ok)
        return fromUnits(n);
    const double d = t.toDouble(&ok);
    return ok ? fromReal(d) : Money();
}
