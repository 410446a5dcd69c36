#include "core/platform/database/Err.h"
#include "core/routines/Valores.h"

#include <QTest>

#include <limits>

// The one reader of amounts typed or imported, and what its limit buys: a
// total of the most lines it lets through still fits, one more is caught.
class TstValores : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Err::clear(); }

    void amountsAsTypedOrImported_data()
    {
        // clang-format off
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("leitura");  // "lido", "invalido", "acima"
        QTest::addColumn<qint64>("unidades");
        const auto lido = [](const char *nome, const QString &texto, qint64 unidades) {
            QTest::newRow(nome) << texto << "lido" << unidades;
        };
        const auto recusado = [](const char *nome, const QString &texto, const char *leitura) {
            QTest::newRow(nome) << texto << leitura << qint64(0);
        };
        // Thousands stops, signs, the currency sign, blanks.
        lido("grouped", "1.234,56", 12345600);
        lido("plain", "1234,56", 12345600);
        lido("whole reais", "1234", 12340000);
        lido("grouped whole reais", "1.000.000", 10000000000);
        lido("one decimal", "0,5", 5000);
        lido("currency sign", "R$ 1.500,00", 15000000);
        lido("blanks", "  7,00 ", 70000);
        lido("leading zeros", "0001234,50", 12345000);
        lido("negative", "-12,30", -123000);
        lido("negative with a blank", "- 12,30", -123000);
        lido("zero", "0,00", 0);
        // More than two decimals: half up (away from zero) to the cent,
        // judged on the exact decimal value.
        lido("third decimal half", "1,005", 10100);
        lido("fourth decimal half", "1,0005", 10000);
        lido("half a cent", "0,005", 100);
        lido("less than half a cent", "0,0049999", 0);
        lido("rounds down", "350,004", 3500000);
        lido("rounds up", "350,005", 3500100);
        lido("carries into reais", "9,995", 100000);
        lido("many decimals", "1,23456789", 12300);
        lido("negative half away from zero", "-1,005", -10100);
        // The limit, either way.
        lido("the largest", "9.999.999,99", 99999999900);
        lido("the largest plain", "9999999,99", 99999999900);
        lido("rounds down to the largest", "9.999.999,994999", 99999999900);
        lido("the most negative", "-9.999.999,99", -99999999900);
        recusado("the smallest above: rounds past it", "9.999.999,995", "acima");
        recusado("ten millions", "10.000.000,00", "acima");
        recusado("ten millions plain", "10000000", "acima");
        recusado("below the most negative", "-10.000.000,00", "acima");
        recusado("beyond 64 bits", "99999999999999999999999", "acima");
        recusado("leading zeros do not count", "00000010000000", "acima");
        // Not amounts.
        recusado("english decimal point", "1234.56", "invalido");
        recusado("english thousands", "1,234.56", "invalido");
        recusado("bad groups", "1.23,00", "invalido");
        recusado("letters", "12a", "invalido");
        recusado("words", "mil reais", "invalido");
        recusado("empty", "", "invalido");
        recusado("blank", "   ", "invalido");
        recusado("comma without decimals", "1,", "invalido");
        recusado("decimals without reais", ",50", "invalido");
        recusado("two signs", "--1,00", "invalido");
        recusado("plus sign", "+1,00", "invalido");
        recusado("overflow word", "Estouro", "invalido");
        // clang-format on
    }
    void amountsAsTypedOrImported()
    {
        QFETCH(QString, texto);
        QFETCH(QString, leitura);
        QFETCH(qint64, unidades);
        const LeituraValor l = Le_Valor(texto);
        QCOMPARE(l.valor.has_value(), leitura == "lido");
        QCOMPARE(l.acimaDoMaximo, leitura == "acima");
        if (l.valor) {
            QCOMPARE(l.valor->units(), unidades);
            QCOMPARE(l.valor->units() % 100, 0);  // whole cents
        }
    }

    void theLimitIsStatedAsItPrints()
    {
        QCOMPARE(Texto_Valor_Maximo(), QStringLiteral("9.999.999,99"));
        QCOMPARE(Le_Valor(Texto_Valor_Maximo()).valor, Valor_Maximo);
        // The voucher's bar code carries ten digits of cents.
        QVERIFY(Valor_Maximo.cents() <= Q_INT64_C(9999999999));
    }

    // As many amounts of the limit as 64 bits hold, 92.233.720 (no window
    // lists that many lines of one advance: each listed line takes hundreds
    // of bytes), add up to their exact total; one more overflows and is
    // told, never wrapped into a figure.
    void theMostLinesOfTheLargestAmountAddUp()
    {
        const qint64 mais = std::numeric_limits<qint64>::max() / Valor_Maximo.units();
        QCOMPARE(mais, Q_INT64_C(92233720));
        for (const Money cada : {Valor_Maximo, -Valor_Maximo}) {
            Money total;
            for (qint64 i = 0; i < mais; ++i)
                total += cada;
            QVERIFY(!total.isOverflow());
            QCOMPARE(total.units(), cada.units() * mais);
            QCOMPARE(total.toString(), cada.isNegative() ? QStringLiteral("-922.337.199.077.662,80") : QStringLiteral("922.337.199.077.662,80"));
            total += cada;
            QVERIFY(total.isOverflow());
            QCOMPARE(total.toString(), QStringLiteral("Estouro"));
        }
    }

    void anOverflowIsRaisedAsError6()
    {
        Levanta_Estouro();
        QCOMPARE(Err::number(), 6);
        QVERIFY(Err::description().contains("9.999.999,99"));
    }
};

QTEST_MAIN(TstValores)
#include "tst_valores.moc"
