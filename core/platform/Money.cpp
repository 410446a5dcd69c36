/*
 * Converts amounts held as ten-thousandths to text and back: cents() rounds to whole cents,
 * formatCents writes those with a decimal comma and optional thousands stops, and parse reads the
 * written form into units.
 */
#include "core/platform/Money.h"

#include <QRegularExpression>

qint64 Money::cents() const
{
    const qint64 a = m_units < 0 ? -m_units : m_units;
    // Adding 50 before the whole division rounds half away from zero on the magnitude: 12350 units
    // give 124 cents, 12349 give 123; the sign goes back on afterwards.
    const qint64 c = (a + 50) / 100;
    return m_units < 0 ? -c : c;
}

static QString formatCents(qint64 cents, bool groups)
{
    const bool neg = cents < 0;
    // Negating cents + 1 before widening keeps the smallest qint64 from overflowing on negation.
    const quint64 a = neg ? quint64(-(cents + 1)) + 1 : quint64(cents);
    QString whole = QString::number(a / 100);
    if (groups) {
        // Stops go in from the right every three digits: "1234567" gets one at 4, then at 1,
        // giving "1.234.567".
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, u'.');
    }
    const QString frac = QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
    return (neg ? QStringLiteral("-") : QString()) + whole + u',' + frac;
}

QString Money::toString() const
{
    return formatCents(cents(), true);
}

QString Money::toPlainString() const
{
    return formatCents(cents(), false);
}

std::optional<Money> Money::parse(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QChar(0x00A0), u' ');
    if (t.startsWith(QStringLiteral("R$")))
        t = t.mid(2).trimmed();
    bool neg = false;
    if (t.startsWith(u'-')) {
        neg = true;
        t = t.mid(1).trimmed();
    }
    static const QRegularExpression grouped(QStringLiteral("^(\\d{1,3}(?:\\.\\d{3})+)(?:,(\\d{1,4}))?$"));
    static const QRegularExpression plain(QStringLiteral("^(\\d+)(?:,(\\d{1,4}))?$"));
    QRegularExpressionMatch m = grouped.match(t);
    if (!m.hasMatch())
        m = plain.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    QString whole = m.captured(1);
    whole.remove(u'.');
    // Up to 14 digits of reais keeps the amount well inside 64 bits.
    if (whole.size() > 14)
        return std::nullopt;
    // Decimals are padded on the right to four places: "-0,5" gives "5000", so units become -5000.
    const QString frac = m.captured(2).leftJustified(4, u'0');
    const qint64 units = whole.toLongLong() * Scale + frac.toLongLong();
    return Money::fromUnits(neg ? -units : units);
}
