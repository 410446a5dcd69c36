#include "core/platform/base/Money.h"

#include <QRegularExpression>
#include <QVariant>

#include <cmath>

qint64 Money::cents() const
{
    if (!isAmount())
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

// What shows in place of a figure.
static QString noFigure(const Money &m)
{
    return m.isUnreadable() ? QStringLiteral("ilegível") : QStringLiteral("Estouro");
}

QString Money::toString() const
{
    return isAmount() ? formatCents(cents(), true) : noFigure(*this);
}

QString Money::toPlainString() const
{
    return isAmount() ? formatCents(cents(), false) : noFigure(*this);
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

// A whole number of ten-thousandths; one that falls on a mark of no figure
// is beyond every amount.
Money fromInteger(qint64 n)
{
    const Money m = Money::fromUnits(n);
    return m.isAmount() ? m : Money::overflow();
}

// A real stored for an amount in ten-thousandths, rounded once.
//
// A real that another tool computed carries the inexactness of binary
// floating point: 1,005 typed there and stored as 1.005 * 10000 is
// 10049.999999999998, a step of the double's precision below 10050. Such
// a real, within a few of those steps of a whole ten-thousandth, stands for
// that ten-thousandth and reads as the integer the program would have
// stored (1,0050, shown 1,01). Any other real is an amount of its own: it
// is rounded once, from its exact value, half away from zero to whole
// cents, as the same amount typed is (1204949.75 is 120,494975, shown
// 120,49, never rounded to 120,4950 first). Its cents are those of its
// whole part: what lies between two whole ten-thousandths can never reach
// the next half cent, which is itself a whole ten-thousandth.
Money fromReal(double d)
{
    if (!std::isfinite(d))
        return Money::unreadable();
    const double nearest = std::round(d);
    if (std::fabs(nearest) >= 9223372036854775808.0)
        return Money::overflow();
    const double step = std::nextafter(std::fabs(nearest), HUGE_VAL) - std::fabs(nearest);
    if (std::fabs(d - nearest) <= 4 * step)
        return fromInteger(qint64(nearest));
    return Money::fromCents(Money::fromUnits(qint64(std::trunc(d))).cents());
}

// A text in an amount column: with a decimal comma the amount it writes,
// in reais; otherwise the number SQLite would read from it.
Money fromText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.contains(u','))
        return Money::parseToCents(t).value_or(Money::unreadable());
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (ok)
        return fromInteger(n);
    const double d = t.toDouble(&ok);
    return ok ? fromReal(d) : Money::unreadable();
}

}  // namespace

Money Money::fromStored(const QVariant &value)
{
    if (value.isNull())
        return Money();
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Long:
        return fromInteger(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return fromReal(value.toDouble());
    case QMetaType::QByteArray:  // a blob
        return unreadable();
    default:
        break;
    }
    if (value.typeId() == qMetaTypeId<Money>())
        return value.value<Money>();
    return fromText(value.toString());
}
