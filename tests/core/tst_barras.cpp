/*
 * Checks the bank collection bar code routines: the due-date factor, the check digit, and how
 * Monta_barras assembles and refuses the 44-digit code. The factor and check-digit slots call
 * BankBarcode directly on tabled inputs. The assembly slots go through Monta_barras with an owner
 * from TestEnv and read the boxes the scripted dialogs recorded. init gives each slot a fresh
 * environment with no database, so the message log starts empty for every row.
 */
#include "core/platform/report/BankBarcode.h"
#include "core/routines/Funcao.h"
#include "support/TestEnv.h"

#include <QTest>

class TstBarras : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(TestEnv::Options{.openDatabase = false}); }
    void cleanup() { env.reset(); }

    void dueDateFactor_data()
    {
        // clang-format off
        QTest::addColumn<QDate>("due");
        // An empty optional is written as -1 so it fits an int column; value_or in the test maps
        // it the same way.
        QTest::addColumn<int>("factor");  // -1: no factor
        // The factor counts days from this base date, but only from 1000 on, so the base date
        // itself has none.
        QTest::newRow("base date") << QDate(1997, 10, 7) << -1;
        QTest::newRow("day before 1000") << QDate(2000, 7, 2) << -1;
        // 03/07/2000 is exactly 1000 days after 07/10/1997, the first day that has a factor; the
        // day before, at 999, has none.
        QTest::newRow("first factor") << QDate(2000, 7, 3) << 1000;
        QTest::newRow("15/03/2014") << QDate(2014, 3, 15) << 6003;
        // The factor stops at 9999 and the next day starts again at 1000, so two due dates 9000
        // days apart share a factor.
        QTest::newRow("last of the first cycle") << QDate(2025, 2, 21) << 9999;
        QTest::newRow("restart on 22/02/2025") << QDate(2025, 2, 22) << 1000;
        QTest::newRow("day after the restart") << QDate(2025, 2, 23) << 1001;
        // Traced from the restart: 22/02/2025 is 1000 and 12/12/2026 is 658 days later, so 1658.
        QTest::newRow("12/12/2026") << QDate(2026, 12, 12) << 1658;
        QTest::newRow("last of the second cycle") << QDate(2049, 10, 13) << 9999;
        // Second restart, 9000 days after 22/02/2025.
        QTest::newRow("third cycle") << QDate(2049, 10, 14) << 1000;
        // An invalid date gives no factor rather than a number.
        QTest::newRow("invalid date") << QDate() << -1;
        // clang-format on
    }

    void dueDateFactor()
    {
        QFETCH(QDate, due);
        QFETCH(int, factor);
        QCOMPARE(BankBarcode::dueDateFactor(due).value_or(-1), factor);
    }

    void checkDigit_data()
    {
        // clang-format off
        QTest::addColumn<QString>("barcode");
        // Bar codes of real collection slips, as printed by the banks.
        QTest::newRow("Banco do Brasil") << "00193373700000001000500940144816060680935031";
        QTest::newRow("Banrisul 1") << "21299758700000020000001121100012100447561740";
        // Same bank as the row above with another value and factor, so a different check digit.
        QTest::newRow("Banrisul 2") << "21291758700000562230001121100012100447561740";
        QTest::newRow("Bradesco") << "23799755200003700003381260007827139500006330";
        // clang-format on
    }

    void checkDigit()
    {
        QFETCH(QString, barcode);
        // The check digit is the fifth character (index 4). It is cut out, computed over the 43
        // digits that remain, and compared with the printed one.
        QCOMPARE(BankBarcode::checkDigit(QString(barcode.left(4) + barcode.mid(5))), barcode.mid(4, 1).toInt());
    }

    void checkDigitRemainders_data()
    {
        // clang-format off
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("digit");
        // All zeros sum to 0; 11 minus 0 is 11, which is not a single digit, so the routine gives
        // 1.
        QTest::newRow("remainder 0 gives 1, not 11") << QString(43, u'0') << 1;
        // The rightmost digit is weighted 2: 6 × 2 = 12, remainder 1, and 11 − 1 = 10, which also
        // becomes 1.
        QTest::newRow("remainder 1 gives 1, not 10") << QString(42, u'0') + u'6' << 1;
        // 1 × 2 = 2, remainder 2, and 11 − 2 = 9.
        QTest::newRow("remainder 2 gives 9") << QString(42, u'0') + u'1' << 9;
        // Weights run 2 to 9 from the right and then repeat, so the ninth digit from the right is
        // weighted 2 again: the sum is 2 and the digit is 9.
        QTest::newRow("weights restart at 2 after 9") << QString(34, u'0') + "100000000" << 9;
        // clang-format on
    }

    void checkDigitRemainders()
    {
        QFETCH(QString, digits);
        QTEST(BankBarcode::checkDigit(digits), "digit");
    }

    void montaBarras_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QDate>("due");
        QTest::addColumn<QString>("expected");
        //                     bank cur dv factor value      field 1  field 2
        QTest::newRow("123,45 due 15/03/2014")
            << qint64(12345) << QDate(2014, 3, 15) << "000" "9" "1" "6003" "0000012345" "00000012" "00000000000000001";
        // Only the value differs from the row above, and that alone moves the check digit from 1
        // to 2.
        QTest::newRow("refund of 379,50 due 15/03/2014")
            << qint64(37950) << QDate(2014, 3, 15) << "000" "9" "2" "6003" "0000037950" "00000012" "00000000000000001";
        // A zero amount still fills its ten digits with zeros and gives a full code.
        QTest::newRow("nothing due") << qint64(0) << QDate(2014, 3, 15)
                                     << "000" "9" "9" "6003" "0000000000" "00000012" "00000000000000001";
        QTest::newRow("last day before the restart")
            << qint64(37950) << QDate(2025, 2, 21) << "000" "9" "7" "9999" "0000037950" "00000012" "00000000000000001";
        // Across the factor's restart the check digit changes along with the factor, from 7 to 2.
        QTest::newRow("first day after the restart")
            << qint64(37950) << QDate(2025, 2, 22) << "000" "9" "2" "1000" "0000037950" "00000012" "00000000000000001";
        QTest::newRow("due 12/12/2026") << qint64(37950) << QDate(2026, 12, 12)
                                        << "000" "9" "1" "1658" "0000037950" "00000012" "00000000000000001";
        // Ten nines is the most the 10-digit value field holds; one more digit is refused in the
        // table below.
        QTest::newRow("largest value") << qint64(9999999999) << QDate(2014, 3, 15)
                                       << "000" "9" "1" "6003" "9999999999" "00000012" "00000000000000001";
        // clang-format on
    }

    void montaBarras()
    {
        QFETCH(qint64, cents);
        QFETCH(QDate, due);
        QFETCH(QString, expected);
        // The free fields "12" and "1" are padded with zeros on the left to 8 and 17 digits.
        const QString code = Monta_barras(env->dono(), "000", "9", cents, due, "12", "1");
        QCOMPARE(code, expected);
        // 3 + 1 + 1 + 4 + 10 + 8 + 17 digits make 44.
        QCOMPARE(code.size(), 44);
        // A code that is built shows no box.
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void montaBarrasRefusesWhatDoesNotFit_data()
    {
        // clang-format off
        QTest::addColumn<QString>("bank");
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QDate>("due");
        QTest::addColumn<QString>("part1");
        QTest::addColumn<QString>("part2");
        QTest::addColumn<int>("error");
        // A due date with factor 6003, so in each row only the column under test is out of range.
        const QDate ok(2014, 3, 15);
        // The error number opens the box text. A missing date has its own number, an amount that
        // does not fit ten digits has another, and every other misfit here shares a third.
        QTest::newRow("no due date") << "000" << qint64(100) << QDate() << "12" << "1" << 13;
        QTest::newRow("due before 03/07/2000") << "000" << qint64(100) << QDate(1999, 1, 1) << "12" << "1" << 5;
        QTest::newRow("negative value") << "000" << qint64(-1) << ok << "12" << "1" << 6;
        QTest::newRow("value of eleven digits") << "000" << qint64(10000000000) << ok << "12" << "1" << 6;
        // Free field 1 has room for 8 digits only.
        QTest::newRow("free field 1 of nine digits") << "000" << qint64(100) << ok << "123456789" << "1" << 5;
        QTest::newRow("free field 2 not digits") << "000" << qint64(100) << ok << "12" << "1a" << 5;
        QTest::newRow("bank of two digits") << "00" << qint64(100) << ok << "12" << "1" << 5;
        // clang-format on
    }

    void montaBarrasRefusesWhatDoesNotFit()
    {
        QFETCH(QString, bank);
        QFETCH(qint64, cents);
        QFETCH(QDate, due);
        QFETCH(QString, part1);
        QFETCH(QString, part2);
        QFETCH(int, error);
        // A refusal returns an empty string, never a partial code.
        QCOMPARE(Monta_barras(env->dono(), bank, "9", cents, due, part1, part2), QString());
        QCOMPARE(env->dialogs.messages().size(), 1);
        const auto box = env->dialogs.lastMessage();
        // Only both ends of the text are pinned; the description between the parentheses is left
        // free.
        QVERIFY2(box.text.startsWith(QStringLiteral("Error %1 (").arg(error)), qPrintable(box.text));
        QVERIFY2(box.text.endsWith(") in procedure Monta_barras of Formulário frmMain"), qPrintable(box.text));
        QCOMPARE(box.flags, Msg::OKOnly);
        // The error box takes the program's title, not "Aviso".
        QCOMPARE(box.title, Dialogs::programTitle());
    }
};

QTEST_MAIN(TstBarras)
#include "tst_barras.moc"
