/*
 * Checks Money, an amount held as a 64-bit count of units with 100 units to a cent, as the format
 * rows show. The tests cover Brazilian formatting and parsing, rounding to cents, and conversion
 * from values as SQLite stores them. They also cover arithmetic that yields an overflow amount
 * instead of wrapping, and how the overflow and unreadable states print, compare and spread
 * through later steps. Last, the Fmt helpers are checked for fixed day/month/year dates, month
 * names and zero padding.
 */
#include "core/platform/base/Formats.h"
#include "core/platform/base/Money.h"

#include <QTest>

#include <limits>

class TstMoney : public QObject
{
    Q_OBJECT
private slots:
    void format_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0,00";
        QTest::newRow("cents") << qint64(100) << "0,01";
        // 12345000 units are 1234,50 reais, shown with a dot every three digits and a decimal
        // comma.
        QTest::newRow("thousand") << qint64(12345000) << "1.234,50";
        QTest::newRow("millions") << qint64(12345678900000) << "1.234.567.890,00";
        // Half a cent, 50 units, rounds up to 0,01. Negative halves round away from zero, so -150
        // units, which is -1,5 cents, shows as -0,02.
        QTest::newRow("half rounds up") << qint64(50) << "0,01";
        QTest::newRow("below half") << qint64(49) << "0,00";
        QTest::newRow("negative half away") << qint64(-150) << "-0,02";
        QTest::newRow("negative") << qint64(-123000) << "-12,30";
        // clang-format on
    }
    void format()
    {
        QFETCH(qint64, units);
        QFETCH(QString, text);
        QCOMPARE(Money::fromUnits(units).toString(), text);
    }

    void parse_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("units");
        QTest::newRow("grouped") << "1.234,56" << true << qint64(12345600);
        QTest::newRow("plain") << "1234,56" << true << qint64(12345600);
        QTest::newRow("whole") << "1234" << true << qint64(12340000);
        QTest::newRow("one decimal") << "0,5" << true << qint64(5000);
        // Four decimals are the finest accepted, each one a unit, so 0,1234 is 1234 units and a
        // fifth decimal is refused.
        QTest::newRow("four decimals") << "0,1234" << true << qint64(1234);
        QTest::newRow("currency sign") << "R$ 1.000,00" << true << qint64(10000000);
        QTest::newRow("negative") << "-12,30" << true << qint64(-123000);
        QTest::newRow("blanks") << "  7,00 " << true << qint64(70000);
        // 1234.56 is refused rather than read with a decimal dot, and 1.23,00 is refused for its
        // two-digit group.
        QTest::newRow("english decimal") << "1234.56" << false << qint64(0);
        QTest::newRow("bad groups") << "1.23,00" << false << qint64(0);
        QTest::newRow("letters") << "12a" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("five decimals") << "1,00001" << false << qint64(0);
        // Fifteen digits of reais are refused, but leading zeros do not count toward that length,
        // as the last row shows.
        QTest::newRow("too large") << "999999999999999" << false << qint64(0);
        QTest::newRow("leading zeros") << "000000000000001,00" << true << qint64(10000);
        // clang-format on
    }

    // Sums and differences beyond 64 bits give the overflow amount, never
    // a wrapped figure, and every later step keeps it. The amounts run from
    // the bottom, one above the unreadable amount's mark (-max), to max.
    void checkedArithmetic_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("a");
        QTest::addColumn<char>("op");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<bool>("overflow");
        const qint64 max = std::numeric_limits<qint64>::max();
        // bottom is -max + 1 because -max is kept as the unreadable amount's mark.
        const qint64 bottom = -max + 1;
        QTest::newRow("sum at the top") << max - 1 << '+' << qint64(1) << false;
        QTest::newRow("sum past the top") << max << '+' << qint64(1) << true;
        QTest::newRow("sum past the bottom") << bottom << '+' << qint64(-1) << true;
        QTest::newRow("difference at the bottom") << bottom + 1 << '-' << qint64(1) << false;
        QTest::newRow("difference past the bottom") << bottom << '-' << qint64(1) << true;
        QTest::newRow("difference past the top") << max << '-' << qint64(-1) << true;
        QTest::newRow("balance of a huge refund") << bottom << '-' << max << true;
        // Negating max would give -max, the unreadable mark, so it counts as overflow; negating
        // max - 1 gives exactly bottom.
        QTest::newRow("negation past the bottom") << max << 'n' << qint64(0) << true;
        QTest::newRow("negation at the bottom") << max - 1 << 'n' << qint64(0) << false;
        QTest::newRow("compound sum past the top") << max << 'p' << qint64(1) << true;
        QTest::newRow("compound difference past the bottom") << bottom << 'm' << qint64(1) << true;
        // fromCents multiplies by 100, so max / 100 cents still fits and one cent more does not.
        QTest::newRow("cents past the top") << max / 100 + 1 << 'c' << qint64(0) << true;
        QTest::newRow("cents at the top") << max / 100 << 'c' << qint64(0) << false;
        // The same limit for reais lies at max / Money::Scale.
        QTest::newRow("reais past the top") << max / Money::Scale + 1 << 'r' << qint64(0) << true;
        // clang-format on
    }
    void checkedArithmetic()
    {
        QFETCH(qint64, a);
        QFETCH(char, op);
        QFETCH(qint64, b);
        QFETCH(bool, overflow);
        const Money x = Money::fromUnits(a);
        const Money y = Money::fromUnits(b);
        Money r;
        switch (op) {
        case '+': r = x + y; break;
        case '-': r = x - y; break;
        case 'p':
            r = x;
            r += y;
            break;
        case 'm':
            r = x;
            r -= y;
            break;
        case 'c': r = Money::fromCents(a); break;
        case 'r': r = Money::fromReais(a); break;
        case 'n': r = -x; break;
        }
        QCOMPARE(r.isOverflow(), overflow);
        QVERIFY(!r.isUnreadable());
        if (!overflow)
            return;
        QCOMPARE(r.toString(), QStringLiteral("Estouro"));
        QCOMPARE(r.toPlainString(), QStringLiteral("Estouro"));
        // It stays so, also with the amount that would bring a wrapped
        // figure back, and is neither above, below nor equal to an amount.
        QVERIFY((r - r).isOverflow());
        // Adding 1 - a undoes the original operand, and the result must still be the overflow
        // amount.
        QVERIFY((r + Money::fromUnits(1 - a)).isOverflow());
        QVERIFY((-r).isOverflow());
        QVERIFY(r.roundedToCents().isOverflow());
        // The cents of an overflow, fed back into fromCents, still give overflow, so the mark
        // survives a round trip through cents.
        QVERIFY(Money::fromCents(r.cents()).isOverflow());
        QVERIFY(!(r > Money()) && !(r < Money()) && !(r >= Money()) && !(r <= Money()) && r != Money());
        QVERIFY(!r.isNegative() && !r.isZero());
    }

    // The unreadable amount (a stored value that is no amount) is no figure
    // either: it shows "ilegível", is neither above nor below any amount,
    // is not negative, and every sum or difference that takes it, even
    // beside an overflow, is unreadable; it is never taken for an overflow.
    void unreadableAmount()
    {
        const Money u = Money::unreadable();
        QVERIFY(u.isUnreadable() && !u.isOverflow() && !u.isAmount());
        QCOMPARE(u.toString(), QStringLiteral("ilegível"));
        QCOMPARE(u.toPlainString(), QStringLiteral("ilegível"));
        const Money cem = Money::fromReais(100);
        // Sums beside an overflow are included, and in each of them the unreadable state wins over
        // overflow.
        for (const Money r : {u + cem, cem + u, cem - u, u - cem, -u, u + Money::overflow(), Money::overflow() - u,
                              u.roundedToCents(), Money::fromUnits(u.units())})
            QVERIFY(r.isUnreadable());
        QVERIFY(!(u > Money()) && !(u < Money()) && !(u >= Money()) && !(u <= Money()) && u != Money());
        QVERIFY(!u.isNegative() && !u.isZero());
        // The cents of the unreadable amount, fed to fromCents, give the overflow amount instead,
        // so unreadable does not pass through cents.
        QVERIFY(Money::fromCents(u.cents()).isOverflow());
        // bottom, one unit above the unreadable mark, is still an ordinary amount.
        QVERIFY(cem.isAmount() && Money::fromUnits(-std::numeric_limits<qint64>::max() + 1).isAmount());
    }

    void roundingToCents_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("units");
        QTest::addColumn<qint64>("rounded");
        // 10050 units are 100,5 cents and round to 101 cents, or 10100 units; 10049 units round
        // down to 10000.
        QTest::newRow("half up") << qint64(10050) << qint64(10100);
        QTest::newRow("below half") << qint64(10049) << qint64(10000);
        QTest::newRow("negative half away") << qint64(-10050) << qint64(-10100);
        QTest::newRow("whole cents stay") << qint64(12300) << qint64(12300);
        // clang-format on
    }
    void roundingToCents()
    {
        QFETCH(qint64, units);
        QFETCH(qint64, rounded);
        QCOMPARE(Money::fromUnits(units).roundedToCents().units(), rounded);
    }
    // A stored amount in whatever form SQLite hands it, in whole cents,
    // rounded once from what is stored, as the same amount typed: a real is
    // its nearest whole ten-thousandth only within a double's inexactness
    // of it. A text with a decimal comma is the amount it writes. Only a
    // value beyond 64 bits is an overflow; a value that is no number is
    // unreadable, never 0,00.
    void fromStored_data()
    {
        // clang-format off
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qint64>("cents");   // -1: the overflow amount; -2: unreadable
        QTest::newRow("integer") << QVariant(qint64(1205000)) << qint64(12050);
        // 1204950 units are 120,4950 reais, which round to 12050 cents.
        QTest::newRow("integer of half a cent") << QVariant(qint64(1204950)) << qint64(12050);
        QTest::newRow("real under half a cent") << QVariant(49.4) << qint64(0);
        QTest::newRow("real on half a cent") << QVariant(50.000001) << qint64(1);
        // 1.005 * 10000 is not exactly 10050 as a double, yet it is taken as 10050 units and so
        // gives 101 cents.
        QTest::newRow("1,005 computed as a real") << QVariant(1.005 * 10000) << qint64(101);
        QTest::newRow("real a double's step under half a cent") << QVariant(49.99999999999999) << qint64(1);
        QTest::newRow("real a millionth under half a cent") << QVariant(49.999999) << qint64(0);
        // Rounded once from 1204949.75 units, this gives 12049 cents; rounding first to 1204950
        // units and then to cents would give 12050.
        QTest::newRow("120,494975 as a real, rounded once") << QVariant(1204949.75) << qint64(12049);
        QTest::newRow("120,494975 typed") << QVariant(QString("120,494975")) << qint64(12049);
        QTest::newRow("computed real") << QVariant((0.1 + 0.2) * 10000) << qint64(30);
        QTest::newRow("negative real, half away from zero") << QVariant(-1204950.7) << qint64(-12050);
        QTest::newRow("negative real under half a cent") << QVariant(-1204949.75) << qint64(-12049);
        // 1e19 lies beyond the 64-bit range and becomes overflow, while infinity is no number and
        // becomes unreadable.
        QTest::newRow("real past 64 bits") << QVariant(1e19) << qint64(-1);
        QTest::newRow("infinite real") << QVariant(std::numeric_limits<double>::infinity()) << qint64(-2);
        QTest::newRow("numeric text") << QVariant(QString(" 1205000 ")) << qint64(12050);
        // A text in exponent form is read as a number: 1.20495e6 is 1204950 units, which gives
        // 12050 cents.
        QTest::newRow("text of a real") << QVariant(QString("1.20495e6")) << qint64(12050);
        QTest::newRow("text past 64 bits") << QVariant(QString("99999999999999999999")) << qint64(-1);
        QTest::newRow("text with a decimal comma") << QVariant(QString("97,35")) << qint64(9735);
        // Dots group thousands in comma text, so 1.247,00 is 1247 reais, or 124700 cents.
        QTest::newRow("text with stops and a comma") << QVariant(QString(" 1.247,00 ")) << qint64(124700);
        QTest::newRow("text with a comma, rounded as typed") << QVariant(QString("1,005")) << qint64(101);
        QTest::newRow("text with a comma, negative") << QVariant(QString("-5,00")) << qint64(-500);
        QTest::newRow("text with a comma past 14 digits") << QVariant(QString("123456789012345,00")) << qint64(-1);
        QTest::newRow("text that is no number") << QVariant(QString("abc")) << qint64(-2);
        QTest::newRow("text with a comma that is no amount") << QVariant(QString("97,3x")) << qint64(-2);
        QTest::newRow("text nan") << QVariant(QString("nan")) << qint64(-2);
        QTest::newRow("text inf") << QVariant(QString("inf")) << qint64(-2);
        QTest::newRow("text -Infinity") << QVariant(QString("-Infinity")) << qint64(-2);
        QTest::newRow("empty text") << QVariant(QString("")) << qint64(-2);
        QTest::newRow("blob") << QVariant(QByteArray("\x01\x02")) << qint64(-2);
        // A blob is unreadable even when its bytes spell digits.
        QTest::newRow("blob of digits") << QVariant(QByteArray("1205000")) << qint64(-2);
        // A stored -max comes back as the overflow amount, not as the unreadable one.
        QTest::newRow("integer on the unreadable mark") << QVariant(-std::numeric_limits<qint64>::max()) << qint64(-1);
        // NULL gives zero, whether untyped or of a text column.
        QTest::newRow("NULL") << QVariant() << qint64(0);
        QTest::newRow("NULL of a text column") << QVariant(QMetaType::fromType<QString>()) << qint64(0);
        // clang-format on
    }
    void fromStored()
    {
        QFETCH(QVariant, stored);
        QFETCH(qint64, cents);
        // The result is rounded to cents before comparing, so every row is checked at cent
        // precision.
        const Money m = Money::fromStored(stored).roundedToCents();
        if (cents == -1)
            QVERIFY(m.isOverflow());
        else if (cents == -2)
            QVERIFY(m.isUnreadable());
        else
            QCOMPARE(m, Money::fromCents(cents));
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(qint64, units);
        const auto m = Money::parse(text);
        QCOMPARE(m.has_value(), valid);
        if (valid)
            QCOMPARE(m->units(), units);
    }

    void formatsAreFixedBrazilian()
    {
        QCOMPARE(Fmt::date(QDate(2026, 3, 9)), QString("09/03/2026"));
        QCOMPARE(Fmt::parseDate("31/12/2026"), QDate(2026, 12, 31));
        // 31 February and a single-digit day or month are both refused.
        QVERIFY(!Fmt::parseDate("31/02/2026").isValid());
        QVERIFY(!Fmt::parseDate("1/2/2026").isValid());
        QCOMPARE(Fmt::monthName(3), QStringLiteral("março"));
        QCOMPARE(Fmt::zeros(5, 4), QString("0005"));
        // zeros pads to the given width but never cuts a longer number.
        QCOMPARE(Fmt::zeros(12345, 4), QString("12345"));
    }
};

QTEST_MAIN(TstMoney)
#include "tst_money.moc"
