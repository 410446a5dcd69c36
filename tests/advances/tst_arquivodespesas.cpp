/*
 * Tests the expense-line file from both sides: Texto_Arquivo_Despesas turns lines into bytes,
 * Grava_Arquivo_Despesas puts those bytes in a file and raises Err when it cannot,
 * Le_Arquivo_Despesas parses bytes into good lines and numbered failures using a lookup that says
 * whether an empenho exists, and Texto_Falhas turns the failures into a message. Each test gets a
 * fresh TestEnv without a database in init and drops it in cleanup; the reader is handed its
 * lookup as a parameter.
 */
#include "advances/accounting/ArquivoDespesas.h"
#include "core/platform/database/Err.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The expense-line text file: written byte for byte, whole or not at all;
// read and checked whole, every bad line told by its number.

namespace {

// The empenho 1214 is written as "00012/14" (number 12, year 14, the number padded to five
// digits), and 123450 cents is written as "1.234,50".
const LinhaArquivo exemplo{QStringLiteral("0012"), 1214, QDate(2014, 3, 5), QStringLiteral("123"),
                           QStringLiteral("POSTO CENTRAL"), Money::fromCents(123450)};

// The advances that exist: 00012/14 and 00013/14.
std::optional<bool> existe(qint64 empenho)
{
    // Any other number gives false, so 9914 reads as "não está cadastrado". This lookup never
    // gives an empty optional; an empty one is what stops a reading (see
    // aFailedLookUpStopsTheReading).
    return empenho == 1214 || empenho == 1314;
}

}  // namespace

class TstArquivoDespesas : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(TestEnv::Options{.openDatabase = false}); }
    void cleanup() { env.reset(); }

    void writesTheOfficeFormatByteForByte()
    {
        // This line checks how fields are cleaned: a ";" inside a field becomes a space ("NF;2" to
        // "NF 2"), CR and LF each become a space, and accented letters are written as single
        // Windows-1252 bytes. An empenho of 12345614 gives "123456/14", and -50 cents gives
        // "-0,50".
        const LinhaArquivo acentos{QStringLiteral("0013"), 12345614, QDate(2014, 12, 31), QStringLiteral("NF;2"),
                                   QStringLiteral("AÇÚCAR;UNIÃO\r\nLTDA"), Money::fromCents(-50)};
        const QByteArray esperado = QByteArray("0012;00012/14;05/03/2014;123;POSTO CENTRAL;1.234,50\r\n"
                                               "0013;123456/14;31/12/2014;NF 2;A\xC7\xDA"
                                               "CAR UNI\xC3O  LTDA;-0,50\r\n");
        QCOMPARE(Texto_Arquivo_Despesas({exemplo, acentos}), esperado);

        const QString caminho = env->file("despesas.txt");
        QVERIFY(Grava_Arquivo_Despesas(caminho, {exemplo, acentos}));
        QCOMPARE(TestEnv::readBytes(caminho), esperado);
        // A second export leaves only itself in the file.
        QVERIFY(Grava_Arquivo_Despesas(caminho, {exemplo}));
        QCOMPARE(TestEnv::readBytes(caminho), QByteArray("0012;00012/14;05/03/2014;123;POSTO CENTRAL;1.234,50\r\n"));
    }

    void aFileThatCannotBeWrittenIsTold()
    {
        // The folder "sem-pasta" does not exist, so the write fails. The test then checks that Err
        // carries PathFileAccess with the path in its text, and that the writer did not create the
        // folder. Err::clear keeps the error from reaching later checks.
        QVERIFY(!Grava_Arquivo_Despesas(env->file("sem-pasta/despesas.txt"), {exemplo}));
        QCOMPARE(Err::number(), int(ErrorNumber::PathFileAccess));
        QVERIFY(Err::description().contains("sem-pasta"));
        Err::clear();
        QVERIFY(!QFileInfo::exists(env->file("sem-pasta")));
    }

    void readsOneLine_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("linha");
        QTest::addColumn<QString>("falha");
        // An empty failure text means the line must read as exactly the fields of the fixed
        // example. The empenho is accepted bare or with its slash, and blank fields after the
        // sixth are ignored.
        QTest::newRow("bare empenho") << QByteArray("0001;1214;05/03/2014;123;POSTO CENTRAL;1.234,56") << "";
        QTest::newRow("empenho with its slash") << QByteArray("0001;00012/14;05/03/2014;123;POSTO CENTRAL;1.234,56")
                                                << "";
        QTest::newRow("blank fields after the sixth")
            << QByteArray("0001;1214;05/03/2014;123;POSTO CENTRAL;1.234,56;;") << "";
        QTest::newRow("five fields") << QByteArray("0001;1214;05/03/2014;POSTO CENTRAL;1.234,56")
                                     << "tem 5 campos; cada linha deve ter 6 campos separados por \";\".";
        QTest::newRow("a separator in the supplier")
            << QByteArray("0001;1214;05/03/2014;123;POSTO; CENTRAL;1.234,56")
            << "tem 7 campos; cada linha deve ter 6 campos separados por \";\".";
        QTest::newRow("impossible date") << QByteArray("0001;1214;31/02/2014;123;POSTO;1.234,56")
                                         << "a data \"31/02/2014\" não é uma data válida.";
        QTest::newRow("amount that is not one") << QByteArray("0001;1214;05/03/2014;123;POSTO;12,3,4")
                                                << "o valor \"12,3,4\" não é um valor.";
        QTest::newRow("amount above the limit") << QByteArray("0001;1214;05/03/2014;123;POSTO;10.000.000,00")
                                                << "o valor \"10.000.000,00\" deve ser maior que zero e até 9.999.999,99.";
        // Amounts are rounded to cents before the range check: 9999999,995 rounds to 10.000.000,00
        // and is refused, just as 0,004 rounds to 0,00.
        QTest::newRow("amount rounding above the limit")
            << QByteArray("0001;1214;05/03/2014;123;POSTO;9999999,995")
            << "o valor \"9999999,995\" deve ser maior que zero e até 9.999.999,99.";
        // A number too large for 64 bits gets the range message, not the "não é um valor" message.
        QTest::newRow("amount beyond 64 bits")
            << QByteArray("0001;1214;05/03/2014;123;POSTO;999999999999999999999999,00")
            << "o valor \"999999999999999999999999,00\" deve ser maior que zero e até 9.999.999,99.";
        QTest::newRow("negative amount") << QByteArray("0001;1214;05/03/2014;123;POSTO;-5,00")
                                         << "o valor \"-5,00\" deve ser maior que zero e até 9.999.999,99.";
        QTest::newRow("the most negative amount")
            << QByteArray("0001;1214;05/03/2014;123;POSTO;-9.999.999,99")
            << "o valor \"-9.999.999,99\" deve ser maior que zero e até 9.999.999,99.";
        QTest::newRow("zero") << QByteArray("0001;1214;05/03/2014;123;POSTO;0,00")
                              << "o valor \"0,00\" deve ser maior que zero e até 9.999.999,99.";
        QTest::newRow("rounding to zero") << QByteArray("0001;1214;05/03/2014;123;POSTO;0,004")
                                          << "o valor \"0,004\" deve ser maior que zero e até 9.999.999,99.";
        QTest::newRow("empenho that is not a number") << QByteArray("0001;12A4;05/03/2014;123;POSTO;1,00")
                                                      << "o empenho \"12A4\" não é um número de empenho.";
        QTest::newRow("empenho that does not exist") << QByteArray("0001;9914;05/03/2014;123;POSTO;1,00")
                                                     << "o empenho 00099/14 não está cadastrado.";
        // clang-format on
    }
    void readsOneLine()
    {
        QFETCH(QByteArray, linha);
        QFETCH(QString, falha);
        // Adding the line end makes each row a one-line file. Failure line numbers start at 1.
        const LeituraArquivo l = Le_Arquivo_Despesas(linha + "\r\n", &existe);
        if (falha.isEmpty()) {
            QCOMPARE(l.falhas.size(), 0);
            QCOMPARE(l.linhas.size(), 1);
            const LinhaArquivo &a = l.linhas.first();
            QCOMPARE(a.seq, QStringLiteral("0001"));
            QCOMPARE(a.empenho, 1214);
            QCOMPARE(a.data, QDate(2014, 3, 5));
            QCOMPARE(a.ordem, QStringLiteral("123"));
            QCOMPARE(a.historico, QStringLiteral("POSTO CENTRAL"));
            QCOMPARE(a.valor, Money::fromCents(123456));
        } else {
            QCOMPARE(l.linhas.size(), 0);
            QCOMPARE(l.falhas.size(), 1);
            QCOMPARE(l.falhas.first().linha, 1);
            QCOMPARE(l.falhas.first().motivo, falha);
        }
    }

    void checksTheWholeFileAndTellsEveryBadLine()
    {
        const QByteArray arquivo = "0001;1214;05/03/2014;1;A\xC7O;1,00\r\n"  // 1 good, Windows-1252
                                   "0002;1214;32/03/2014;2;B;2,00\r\n"       // 2 bad date
                                   "   \r\n"                                 // 3 blank
                                   "0004;1214;06/03/2014;4;D;4,00\n"         // 4 good, LF only
                                   "0005;1314;06/03/2014;5;E;5,00\r\n"       // 5 another empenho
                                   "0006;1214;06/03/2014;6\r\n";             // 6 too few fields
        const LeituraArquivo l = Le_Arquivo_Despesas(arquivo, &existe);
        QCOMPARE(l.linhas.size(), 2);
        QCOMPARE(l.linhas.first().historico, QStringLiteral("AÇO"));
        QList<int> numeros;
        for (const FalhaArquivo &f : l.falhas)
            numeros << f.linha;
        QCOMPARE(numeros, (QList<int>{2, 5, 6}));
        QCOMPARE(l.falhas[1].motivo, QStringLiteral("o empenho 00013/14 não é o da linha 1 (00012/14): um arquivo "
                                                    "traz as despesas de um só empenho."));
        // Each failure gets its own "Linha N: ..." line, joined by '\n', so three failures give
        // two newlines.
        QCOMPARE(Texto_Falhas(l.falhas).count(u'\n'), 2);
        QVERIFY(Texto_Falhas(l.falhas).startsWith("Linha 2: a data \"32/03/2014\""));

        // A file of UTF-8 reads the same.
        QCOMPARE(Le_Arquivo_Despesas("0001;1214;05/03/2014;1;A\xC3\x87O;1,00", &existe).linhas.first().historico,
                 QStringLiteral("AÇO"));
    }

    void aFailedLookUpStopsTheReading()
    {
        // A lookup that gives no answer makes the reader give up and report falhou, rather than
        // reporting the empenho as missing.
        const LeituraArquivo l = Le_Arquivo_Despesas("0001;1214;05/03/2014;1;A;1,00\r\n",
                                                     [](qint64) { return std::optional<bool>(); });
        QVERIFY(l.falhou);
    }

    void manyFailuresAreCounted()
    {
        QList<FalhaArquivo> falhas;
        // Twenty failures show as fifteen "Linha" lines plus one summary line for the other five,
        // sixteen lines in all.
        for (int i = 1; i <= 20; ++i)
            falhas.append({i, QStringLiteral("x")});
        const QStringList texto = Texto_Falhas(falhas).split(u'\n');
        QCOMPARE(texto.size(), 16);
        QCOMPARE(texto.last(), QStringLiteral("... e mais 5 linhas com erro."));
    }
};

QTEST_MAIN(TstArquivoDespesas)
#include "tst_arquivodespesas.moc"
