#include "core/platform/Formats.h"
#include "core/platform/Money.h"

#include <QTest>

class TstMoney : public QObject
{
    Q_OBJECT
private slots:
    void format_data()
    {
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0,00";
        QTest::newRow("cents") << qint64(100) << "0,01";
        QTest::newRow("thousand") << qint64(12345000) << "1.234,50";
        QTest::newRow("millions") << qint64(12345678900000) << "1.234.567.890,00";
        QTest::newRow("half rounds up") << qint64(50) << "0,01";
        QTest::newRow("below half") << qint64(49) << "0,00";
        QTest::newRow("negative half away") << qint64(-150) << "-0,02";
        QTest::newRow("negative") << qint64(-123000) << "-12,30";
    }
    void format()
    {
        QFETCH(qint64, units);
        QFETCH(QString, text);
        QCOMPARE(Money::fromUnits(units).toString(), text);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("units");
        QTest::newRow("grouped") << "1.234,56" << true << qint64(12345600);
        QTest::newRow("plain") << "1234,56" << true << qint64(12345600);
        QTest::newRow("whole") << "1234" << true << qint64(12340000);
        QTest::newRow("one decimal") << "0,5" << true << qint64(5000);
        QTest::newRow("four decimals") << "0,1234" << true << qint64(1234);
        QTest::newRow("currency sign") << "R$ 1.000,00" << true << qint64(10000000);
        QTest::newRow("negative") << "-12,30" << true << qint64(-123000);
        QTest::newRow("blanks") << "  7,00 " << true << qint64(70000);
        QTest::newRow("english decimal") << "1234.56" << false << qint64(0);
        QTest::newRow("bad groups") << "1.23,00" << false << qint64(0);
        QTest::newRow("letters") << "12a" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("five decimals") << "1,00001" << false << qint64(0);
        QTest::newRow("too large") << "999999999999999" << false << qint64(0);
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
        QVERIFY(!Fmt::parseDate("31/02/2026").isValid());
        QVERIFY(!Fmt::parseDate("1/2/2026").isValid());
        QCOMPARE(Fmt::monthName(3), QStringLiteral("março"));
        QCOMPARE(Fmt::zeros(5, 4), QString("0005"));
        QCOMPARE(Fmt::zeros(12345, 4), QString("12345"));
    }
};

QTEST_MAIN(TstMoney)
#include "tst_money.moc"
