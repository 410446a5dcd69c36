/*
 * Exercises SqlCursor against the test database. Values are bound positionally from a brace list,
 * rows are read through typed accessors, and date text is accepted only in its stored
 * year-month-day form, both as a QDate and as a day number. Any failed exec leaves its failure as
 * the pending Err, with a number, a description and a source.
 */
#include "core/platform/database/Err.h"
#include "core/platform/lists/SqlCursor.h"
#include "core/routines/AbreBD.h"
#include "support/TestEnv.h"

#include <QTest>

class TstSqlCursor : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void readsBoundRowsAndTheirValues()
    {
        // The second name's doubled quote is SQL escaping, so it must read back with a single
        // apostrophe.
        TestEnv::exec("INSERT INTO Orgao (IDORGAO, ORGAO) VALUES (1, 'Saúde'), (2, 'D''Ávila'), (3, 'Obras')");
        SqlCursor c;
        // The two bound values keep only id 2: id 1 fails the first test and "Obras" is excluded
        // by the second. The last two columns are a NULL and a date text.
        QVERIFY(c.exec("SELECT IDORGAO, ORGAO, NULL, '2026-02-28' FROM Orgao WHERE IDORGAO >= ? AND ORGAO <> ? "
                       "ORDER BY IDORGAO",
                       {qint64(2), QStringLiteral("Obras")}));
        QCOMPARE(c.columnCount(), 4);
        QVERIFY(c.next());
        QCOMPARE(c.int64(0), 2);
        QCOMPARE(c.text(1), QStringLiteral("D'Ávila"));
        QCOMPARE(c.utf8(1).toByteArray(), QStringLiteral("D'Ávila").toUtf8());
        QVERIFY(c.isNull(2));
        QCOMPARE(c.text(2), QString());
        QCOMPARE(c.isoDate(3), QDate(2026, 2, 28));
        // Once the rows are exhausted, next keeps returning false without marking the cursor
        // failed.
        QVERIFY(!c.next());
        QVERIFY(!c.failed());
        QVERIFY(!c.next());
    }

    void datesOnlyInTheirStoredForm_data()
    {
        // clang-format off
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QDate>("data");
        QTest::newRow("stored") << "2026-12-31" << QDate(2026, 12, 31);
        // A day past the month's end must be rejected rather than rolled into the next month.
        QTest::newRow("not a real day") << "2026-02-30" << QDate();
        QTest::newRow("29 February of a leap year") << "2024-02-29" << QDate(2024, 2, 29);
        // A century year is leap only when divisible by 400, which is why the next row passes and
        // this one does not.
        QTest::newRow("29 February of a century") << "1900-02-29" << QDate();
        QTest::newRow("29 February of 2000") << "2000-02-29" << QDate(2000, 2, 29);
        QTest::newRow("month 13") << "2026-13-01" << QDate();
        QTest::newRow("day 0") << "2026-01-00" << QDate();
        QTest::newRow("year 0") << "0000-01-01" << QDate();
        QTest::newRow("year 1") << "0001-01-01" << QDate(1, 1, 1);
        QTest::newRow("year 9999") << "9999-12-31" << QDate(9999, 12, 31);
        QTest::newRow("shown form") << "31/12/2026" << QDate();
        QTest::newRow("with a time") << "2026-12-31 10:00" << QDate();
        QTest::newRow("letters") << "2026-1a-31" << QDate();
        QTest::newRow("empty") << "" << QDate();
        // clang-format on
    }
    void datesOnlyInTheirStoredForm()
    {
        QFETCH(QString, valor);
        QFETCH(QDate, data);
        SqlCursor c;
        QVERIFY(c.exec("SELECT ?", {valor}));
        QVERIFY(c.next());
        QCOMPARE(c.isoDate(0), data);
        // Both readers must agree: the day number is NoDay exactly when isoDate yields an invalid
        // QDate.
        QCOMPARE(c.julianDay(0), data.isValid() ? data.toJulianDay() : SqlCursor::NoDay);
    }

    // Every day from 1600 to 2400 has the day number QDate gives it.
    void dayNumbersAsQDate()
    {
        SqlCursor c;
        // The recursive query produces one text row per day, built by SQLite's own date
        // arithmetic, so the cursor's day numbers are checked against QDate.
        QVERIFY(c.exec("WITH RECURSIVE d(x) AS (SELECT '1600-01-01' UNION ALL SELECT date(x, '+1 day') FROM d "
                       "WHERE x < '2400-12-31') SELECT x FROM d"));
        int dias = 0;
        for (QDate esperada(1600, 1, 1); c.next(); esperada = esperada.addDays(1), ++dias) {
            if (c.julianDay(0) != esperada.toJulianDay())
                QFAIL(qPrintable(QStringLiteral("%1: %2").arg(c.text(0)).arg(c.julianDay(0))));
        }
        // Both ends of the range are included, hence the plus one; this proves no row was skipped.
        QCOMPARE(dias, QDate(1600, 1, 1).daysTo(QDate(2400, 12, 31)) + 1);
    }

    void failuresBecomeThePendingError()
    {
        SqlCursor c;
        QVERIFY(!c.exec("SELECT * FROM NaoExiste"));
        QVERIFY(c.failed());
        QCOMPARE(Err::number(), 1);
        QVERIFY(Err::description().contains("NaoExiste"));
        QCOMPARE(Err::source(), QStringLiteral("SQLite"));
        Err::clear();

        // One placeholder with two values must fail, and next on a failed cursor gives no row.
        QVERIFY(!c.exec("SELECT ?", {1, 2}));
        QVERIFY(Err::pending());
        QVERIFY(!c.next());
        Err::clear();

        // With the database closed by Fecha_Banco, exec fails with a different error number.
        Fecha_Banco();
        QVERIFY(!c.exec("SELECT 1"));
        QCOMPARE(Err::number(), 3704);
    }
};

QTEST_MAIN(TstSqlCursor)
#include "tst_sqlcursor.moc"
