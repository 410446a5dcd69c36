/*
 * Checks Valor_Extenso, which writes an amount of reais out in Portuguese words. The amount comes
 * as Brazilian-style text (dot thousands stops, comma decimals) or as a Money value. Well-formed
 * amounts must give the expected words with no message box. Malformed text must give an empty
 * string and exactly one OK-only box that quotes the amount. A fresh TestEnv without a database is
 * built before each test, so the recorded dialogs start empty every time.
 */
#include "core/routines/Funcao.h"
#include "support/TestEnv.h"

#include <QTest>

class TstExtenso : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    // Building the environment anew per test is what lets words() expect no messages and
    // malformedAmount() expect exactly one.
    void init() { env = std::make_unique<TestEnv>(TestEnv::Options{.openDatabase = false}); }
    void cleanup() { env.reset(); }

    void words_data()
    {
        // clang-format off
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("words");
        QTest::newRow("1,00") << "1,00" << "um real";
        QTest::newRow("2,50") << "2,50" << "dois reais e cinquenta centavos";
        QTest::newRow("0,01") << "0,01" << "um centavo";
        QTest::newRow("0,99") << "0,99" << "noventa e nove centavos";
        QTest::newRow("0,00") << "0,00" << "zero reais";
        QTest::newRow("1,01") << "1,01" << "um real e um centavo";
        QTest::newRow("21,00") << "21,00" << "vinte e um reais";
        QTest::newRow("100,00") << "100,00" << "cem reais";
        QTest::newRow("101,00") << "101,00" << "cento e um reais";
        QTest::newRow("1.000,00") << "1.000,00" << "mil reais";
        QTest::newRow("1.001,00") << "1.001,00" << "mil e um reais";
        QTest::newRow("1.100,00") << "1.100,00" << "mil e cem reais";
        QTest::newRow("1.234,56") << "1.234,56" << "mil duzentos e trinta e quatro reais e cinquenta e seis centavos";
        QTest::newRow("200.000,00") << "200.000,00" << "duzentos mil reais";
        // A round million takes "de reais", while 2.500.000,00 below joins the thousands with "e"
        // and drops the "de".
        QTest::newRow("1.000.000,00") << "1.000.000,00" << "um milhão de reais";
        QTest::newRow("1.000.000,50") << "1.000.000,50" << "um milhão de reais e cinquenta centavos";
        QTest::newRow("2.500.000,00") << "2.500.000,00" << "dois milhões e quinhentos mil reais";
        QTest::newRow("3.000.000.000,00") << "3.000.000.000,00" << "três bilhões de reais";
        // Thousands stops are optional: "1234,56" reads the same as "1.234,56".
        QTest::newRow("without thousands stops") << "1234,56"
                                                 << "mil duzentos e trinta e quatro reais e cinquenta e seis centavos";
        // With no comma the whole text is reais and no centavos part is written.
        QTest::newRow("whole reais") << "1234" << "mil duzentos e trinta e quatro reais";
        QTest::newRow("surrounding blanks") << " 12,30 " << "doze reais e trinta centavos";
        QTest::newRow("negative") << "-12,30" << "menos doze reais e trinta centavos";
        // clang-format on
    }

    void words()
    {
        QFETCH(QString, amount);
        // QTEST compares against the "words" column of the current data row.
        QTEST(Valor_Extenso(env->dono(), amount), "words");
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void moneyGivesTheSameWords()
    {
        QCOMPARE(Valor_Extenso(env->dono(), Money::fromCents(123456)),
                 QString("mil duzentos e trinta e quatro reais e cinquenta e seis centavos"));
        // Ten-thousandths are rounded to the cent first.
        QCOMPARE(Valor_Extenso(env->dono(), Money::fromUnits(12350)), QString("um real e vinte e quatro centavos"));
    }

    void largestAmountFitsTheDocuments()
    {
        const QString words = Valor_Extenso(env->dono(), "99.999.999.999.999,99");
        QVERIFY(words.startsWith("noventa e nove trilhões"));
        QVERIFY(words.endsWith("e noventa e nove centavos"));
        // The largest amount with fourteen integer digits must still produce fewer than 512
        // characters.
        QVERIFY(words.size() < 512);
    }

    void malformedAmount_data()
    {
        // clang-format off
        QTest::addColumn<QString>("amount");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "abc";
        // Three digits after the comma are refused rather than read as a thousands group.
        QTest::newRow("three decimals") << "1,234";
        // Stops must split the integer part into groups of three from the right.
        QTest::newRow("stops in the wrong places") << "1.23,45";
        QTest::newRow("trailing letter") << "12,3a";
        QTest::newRow("two commas") << "1,2,3";
        // A point is only a thousands stop, never a decimal mark, so "12.5" is malformed.
        QTest::newRow("decimal point") << "12.5";
        // clang-format on
    }

    void malformedAmount()
    {
        QFETCH(QString, amount);
        QCOMPARE(Valor_Extenso(env->dono(), amount), QString());
        QCOMPARE(env->dialogs.messages().size(), 1);
        const auto box = env->dialogs.lastMessage();
        // The box repeats the amount exactly as given, so for the empty row it shows an empty pair
        // of quotes.
        QCOMPARE(box.text, QStringLiteral("O valor \"%1\" não pode ser escrito por extenso: não é um valor em reais.").arg(amount));
        QCOMPARE(box.flags, Msg::OKOnly);
        QCOMPARE(box.title, Dialogs::programTitle());
    }
};

QTEST_MAIN(TstExtenso)
#include "tst_extenso.moc"
