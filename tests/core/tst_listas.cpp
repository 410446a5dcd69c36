/*
 * Tests the list and combo helpers from Listas.h and PreencheLista.h against the database of a
 * fresh TestEnv. Each test fills its tables with TestEnv::exec and reads them back with
 * TestEnv::scalar. The helpers cover prefix completion, single-value reads, loading and choosing
 * combo items by key, sorting ListView columns, filling a list from a column description, and
 * next-number lookups. Errors are checked through env->dialogs, which records the messages shown,
 * and through Err, whose pending number one test must clear itself. TextRows supplies rows as one
 * block, so row handles can be checked against rows added one at a time.
 */
#include "core/platform/base/Money.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/lists/ListRows.h"
#include "core/platform/lists/ListView.h"
#include "core/records/Listas.h"
#include "core/records/PreencheLista.h"
#include "support/Controles.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Rows of one text column that keep their own values, keyed by position + 1.
class TextRows : public ListRows
{
public:
    // Takes the list by value and moves it in, so the rows own their texts.
    explicit TextRows(QStringList texts)
        : m_texts(std::move(texts))
    {
    }
    int count() const override { return int(m_texts.size()); }
    QVariant data(int record, int column, int role) const override
    {
        // Only column 0 holds data; any other column reads as empty.
        if (column != 0)
            return QVariant();
        if (role == Qt::DisplayRole)
            return m_texts.at(record);
        // Keys are position + 1, the same keys the one-by-one fill in
        // rowsStayOnTheirRecordUntilReplaced gives with addRow, so both kinds of rows are keyed
        // alike.
        if (role == ListItem::KeyRole)
            return QVariant::fromValue<qint64>(record + 1);
        return QVariant();
    }
    std::optional<qint64> key(int record) const override { return record + 1; }
    // Replaces keys with one value per record, the rank textRanks gives its text. The column
    // number is unnamed because there is only one column.
    void sortKeys(int, std::vector<qint64> &keys) const override
    {
        const std::vector<int> ranks = textRanks(m_texts);
        keys.assign(ranks.begin(), ranks.end());
    }

private:
    QStringList m_texts;
};

}  // namespace

class TstListas : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Reads every item text of the combo in order, for comparison with a whole expected list.
    static QStringList texts(const QComboBox &c)
    {
        QStringList out;
        for (int i = 0; i < c.count(); ++i)
            out << c.itemText(i);
        return out;
    }
    // Items without data read as -1, which is how the "null key" row expects its first item.
    static QList<qint64> keys(const QComboBox &c)
    {
        QList<qint64> out;
        for (int i = 0; i < c.count(); ++i)
            out << (c.itemData(i).isValid() ? c.itemData(i).toLongLong() : -1);
        return out;
    }

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void consultaCombo_data()
    {
        // clang-format off
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // Both "Papelaria" and "Padaria Central" begin with "pa"; the expected one comes first in
        // the sorted order the reference statement below uses.
        QTest::newRow("first of several, case ignored") << "pa" << "Padaria Central";
        QTest::newRow("only one begins so") << "pap" << "Papelaria";
        QTest::newRow("apostrophe and accent") << "d'av" << "D'Ávila Materiais";
        QTest::newRow("accent ignored") << "agua" << "Água Mineral";
        // "%" and "_" are LIKE wildcards. Were they not taken literally, "5_" would match "50% de
        // Desconto" or "500 Parafusos" instead of coming back unchanged.
        QTest::newRow("percent taken literally") << "50%" << "50% de Desconto";
        QTest::newRow("underscore taken literally") << "5_" << "5_";
        // When nothing begins with the typed text, the typed text itself comes back.
        QTest::newRow("nothing begins so") << "zz" << "zz";
        QTest::newRow("contained but not at the start") << "central" << "central";
        // clang-format on
    }
    void consultaCombo()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        for (const char *h : {"Papelaria", "Padaria Central", "D'Ávila Materiais", "Água Mineral", "50% de Desconto",
                              "500 Parafusos"})
            TestEnv::exec("INSERT INTO PrestContas (PROCESSO, DATA, HISTORICO) VALUES (1, '2026-01-02', ?)",
                          {QString::fromUtf8(h)});
        QCOMPARE(Consulta_combo(env->dono(), "PrestContas", typed, "HISTORICO"), expected);
        // A successful or empty completion shows no message.
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    // The completion is the one the statement that folds and sorts every row
    // gives, for names that differ only in case, accents (precomposed or
    // not), apostrophes, LIKE's own characters, letters that fold to none
    // or to several, and for every beginning of each name in upper and
    // lower case, a hundred and fifty random names among them.
    void consultaComboAsTheWholeTableReading()
    {
        QStringList nomes{
            "JOÃO DA SILVA", "João da Silva", "joao da silva", "JOAO DA SILVA", "João", "JOÃO", "João", "Joãozinho",
            "Ávila", "AVILA", "avila", "Avila", "D'Ávila Materiais", "D'AVILA", "d'avila", "D`Avila",
            "50% de Desconto", "50%", "5_0", "5_", "500", "_sublinhado", "%porcento", "a\\b", "a\\", "Ça va", "ÇA",
            "ca", "Cá", "cã", "Øresund", "oresund", "Straße", "STRASSE", "e\u0301clair", "éclair", "Éclair",
            "ÉCLAIR", "\u0301acento solto", " espaço antes", "", "Zé", "ZÉ", "ze", "Σίσυφος", "ΣΊΣΥΦΟΣ", "σίσυφος",
            "가나다", "가", "\u1100\u1161", "ǅemal", "İstanbul", "istanbul", "ﬁnanças", "financas", "\U0001D400lpha",
            "\u212Aelvin", "kelvin", "Ω", "ω", "Ωmega", "ANGSTRÖM", "\u212Bngstrom", "aa", "AA", "Aa", "aA", "a",
            "A", "á", "Á", "à", "ã", "â", "ä", "a a", "a-a", "a.a", "a'a", "a0", "a\u0300", "A\u0301B", "ÁB", "ab"};
        // Random names over the same kinds of letters, always the same ones.
        const QString letras = QStringLiteral("aAáÁãeEéÊiIíoOóÕöuUúÜcCçÇnNñ sS'%_\\-.09\u0301\u0327ßΣσςøØ가İ");
        // bounded(7) gives 0 to 6, so each random name has 1 to 7 characters taken from letras.
        QRandomGenerator gerador(29);
        for (int i = 0; i < 150; ++i) {
            QString nome;
            const int tamanho = 1 + int(gerador.bounded(7));
            for (int j = 0; j < tamanho; ++j)
                nome += letras.at(qsizetype(gerador.bounded(int(letras.size()))));
            nomes << nome;
        }
        for (const QString &h : nomes)
            TestEnv::exec("INSERT INTO PrestContas (PROCESSO, DATA, HISTORICO) VALUES (1, '2026-01-02', ?)", {h});
        // A row with a NULL text sits among the others; completion must still agree with the
        // reference statement and raise no message.
        TestEnv::exec("INSERT INTO PrestContas (PROCESSO, DATA, HISTORICO) VALUES (1, '2026-01-02', NULL)");

        QStringList digitados{"", "j", "J", "jo", "joã", "JOAO D", "joao da silvaz", "av", "á", "d'", "d'a", "50%",
                              "5_", "5", "_", "%", "\\", "a\\", "ç", "c", "o", "ø", "stra", "straß", "e", "é", "ecl",
                              "σ", "ς", "Σ", "가", "\u1100", "i", "İ", "\U0001D400", "k", "ω", "angs", "z", "zz",
                              " ", "x", "a", "a\u0301", "ab", "a b"};
        for (const QString &h : nomes) {
            // Every beginning of every name is tried as typed, in upper case and in lower case.
            for (qsizetype n = 1; n <= h.size(); ++n)
                digitados << h.left(n) << h.left(n).toUpper() << h.left(n).toLower();
        }
        // The reference answer: the first text, in PTBR order, whose sem_acento form matches the
        // escaped prefix. Because ESCAPE is the backslash, the "\\" cases check the escape
        // character itself.
        const QString todas = QStringLiteral("SELECT HISTORICO FROM PrestContas WHERE sem_acento(HISTORICO) LIKE ? "
                                             "ESCAPE '\\' ORDER BY HISTORICO COLLATE PTBR ASC LIMIT 1");
        // Different names share many beginnings; removing duplicates checks each typed text once.
        digitados.removeDuplicates();
        for (const QString &d : std::as_const(digitados)) {
            const QVariant v = TestEnv::scalar(todas, {Database::likePrefix(d)});
            // With no matching row, the expected answer is the typed text unchanged, the same rule
            // the data rows show.
            const QString esperado = v.isValid() ? v.toString() : d;
            QCOMPARE(Consulta_combo(env->dono(), "PrestContas", d, "HISTORICO"), esperado);
        }
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void consultaComboEmptyTableAndFailure()
    {
        // An existing but empty table gives back the typed text, with no message.
        QCOMPARE(Consulta_combo(env->dono(), "Cidades", "bel", "nome"), QStringLiteral("bel"));
        // A missing table gives an empty string and one message ending with the function's name.
        QCOMPARE(Consulta_combo(env->dono(), "TabelaQueNaoExiste", "bel", "nome"), QString());
        QCOMPARE(env->dialogs.messages().size(), 1);
        QVERIFY(env->dialogs.lastMessage().text.endsWith(" / Função Consulta_combo"));
        // A table name carrying a second statement fails the same way; the next line shows Orgao
        // survives, so nothing of it ran.
        QCOMPARE(Consulta_combo(env->dono(), "Cidades; DROP TABLE Orgao", "bel", "nome"), QString());
        QCOMPARE(env->dialogs.messages().size(), 2);
        QVERIFY(TestEnv::scalar("SELECT count(*) FROM sqlite_master WHERE name = 'Orgao'").toInt() == 1);
    }

    void consultaValor_data()
    {
        // clang-format off
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<qint64>("expected");
        // No row, a NULL value and a failing statement all give 0.
        QTest::newRow("a row") << "SELECT distancia FROM Cidades WHERE id = ?" << QVariantList{2} << qint64(345);
        QTest::newRow("no row") << "SELECT distancia FROM Cidades WHERE id = ?" << QVariantList{99} << qint64(0);
        QTest::newRow("null") << "SELECT NULL" << QVariantList{} << qint64(0);
        QTest::newRow("bad statement") << "SELECT nada FROM lugar_nenhum" << QVariantList{} << qint64(0);
        // The value is returned whole as a qint64, not cut to a narrower integer.
        QTest::newRow("beyond 16 bits") << "SELECT 5000000000" << QVariantList{} << qint64(5000000000);
        // clang-format on
    }
    void consultaValor()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, values);
        QFETCH(qint64, expected);
        TestEnv::exec("INSERT INTO Cidades (id, nome, uf, distancia) VALUES (2, 'Uberaba', 'MG', 345)");
        QLineEdit target;
        // Set beforehand and expected empty afterwards: the call clears the target's text whatever
        // the result.
        target.setText("999");
        QCOMPARE(Consulta_Valor(&target, sql, values), expected);
        QCOMPARE(target.text(), QString());
        // Even the bad statement raises no message and leaves Err at 0, so a failing read here is
        // silent.
        QVERIFY(env->dialogs.messages().isEmpty());
        QCOMPARE(Err::number(), 0);
    }

    void carregaControles_data()
    {
        // clang-format off
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("textColumn");
        QTest::addColumn<QString>("keyColumn");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("expectedTexts");
        QTest::addColumn<QList<qint64>>("expectedKeys");

        // Mode 0 reads a whole table by name, ordered ignoring accents and case, so
        // "administração" comes before "Ávila"; the key 5000000000 checks that keys are not cut to
        // 32 bits.
        QTest::newRow("0: whole table by name, accents and case ignored")
            << 0 << "Orgao" << "ORGAO" << "IDORGAO" << QVariantList{}
            << QStringList{"administração", "Ávila", "Beta", "Zeta"} << QList<qint64>{3, 1, 5000000000, 2};
        // Mode 1 keeps only rows 1 and 3, whose ATIVO is 1, in table order.
        QTest::newRow("1: active rows in table order")
            << 1 << "Tomador" << "NOME1" << "ID" << QVariantList{}
            << QStringList{"Zé", "Ana"} << QList<qint64>{1, 3};
        QTest::newRow("2: bound statement")
            << 2 << "SELECT ID, NOME1 FROM Tomador WHERE ATIVO = ? ORDER BY NOME1 COLLATE PTBR"
            << "NOME1" << "ID" << QVariantList{0} << QStringList{"Bia O'Neil"} << QList<qint64>{2};
        // A NULL text becomes an empty item, and the rows after it are still loaded.
        QTest::newRow("2: null texts read as empty and the load goes on")
            << 2 << "SELECT ID, CARGO FROM Tomador ORDER BY ID" << "CARGO" << "ID" << QVariantList{}
            << QStringList{"", "Motorista", ""} << QList<qint64>{1, 2, 3};
        QTest::newRow("2: null key gives no item data")
            << 2 << "SELECT NULL AS K, 'x' AS T UNION ALL SELECT 7, 'y'" << "T" << "K" << QVariantList{}
            << QStringList{"x", "y"} << QList<qint64>{-1, 7};
        // clang-format on
    }
    void carregaControles()
    {
        QFETCH(int, mode);
        QFETCH(QString, source);
        QFETCH(QString, textColumn);
        QFETCH(QString, keyColumn);
        QFETCH(QVariantList, values);
        QFETCH(QStringList, expectedTexts);
        QFETCH(QList<qint64>, expectedKeys);
        TestEnv::exec("INSERT INTO Orgao (IDORGAO, ORGAO) VALUES (1, 'Ávila'), (2, 'Zeta'), (3, 'administração'),"
                      " (5000000000, 'Beta')");
        TestEnv::exec("INSERT INTO Tomador (ID, NOME1, CARGO, ATIVO) VALUES (1, 'Zé', NULL, 1),"
                      " (2, 'Bia O''Neil', 'Motorista', 0), (3, 'Ana', NULL, 1)");
        QComboBox combo;
        // A leftover item with data 99; its absence afterwards shows the combo is cleared before
        // loading.
        combo.addItem("sobra de antes", 99);
        Carrega_Controles(&combo, source, textColumn, keyColumn, static_cast<Carga>(mode), values);
        QCOMPARE(texts(combo), expectedTexts);
        QCOMPARE(keys(combo), expectedKeys);
        // Loading leaves nothing selected.
        QCOMPARE(combo.currentIndex(), -1);
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void carregaControlesFailures_data()
    {
        // clang-format off
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("textColumn");
        QTest::newRow("invalid statement") << 2 << "SELECT * FROM NaoExiste" << "X";
        QTest::newRow("missing column") << 0 << "Orgao" << "NOME";
        // A name carrying a second statement must fail; the last line shows Orgao keeps its single
        // row, so the DELETE never ran.
        QTest::newRow("name that is not a name") << 0 << "Orgao; DELETE FROM Orgao" << "ORGAO";
        // 7 is outside the known Carga modes and must fail like the others.
        QTest::newRow("unknown mode") << 7 << "Orgao" << "ORGAO";
        // clang-format on
    }
    void carregaControlesFailures()
    {
        QFETCH(int, mode);
        QFETCH(QString, source);
        QFETCH(QString, textColumn);
        TestEnv::exec("INSERT INTO Orgao (ORGAO) VALUES ('Saúde')");
        QComboBox combo;
        combo.addItem("sobra", 1);
        Carrega_Controles(&combo, source, textColumn, "IDORGAO", static_cast<Carga>(mode));
        // On every failure the leftover item is gone as well, so the combo ends empty rather than
        // stale.
        QCOMPARE(combo.count(), 0);
        QCOMPARE(env->dialogs.messages().size(), 1);
        QVERIFY(env->dialogs.lastMessage().text.endsWith(" / Carrega_Controles"));
        QCOMPARE(TestEnv::scalar("SELECT count(*) FROM Orgao").toInt(), 1);
    }

    void chooseByKey()
    {
        QComboBox combo;
        combo.addItem("a", QVariant::fromValue<qint64>(4));
        combo.addItem("b", QVariant::fromValue<qint64>(5000000000));
        // An item with no data has no key.
        combo.addItem("c");
        QVERIFY(Seleciona_Chave(&combo, 5000000000));
        QCOMPARE(combo.currentText(), QStringLiteral("b"));
        QCOMPARE(Chave_Combo(&combo), std::optional<qint64>(5000000000));
        // An unknown key selects nothing, returns false and leaves the index at -1 rather than on
        // the previous item.
        QVERIFY(!Seleciona_Chave(&combo, 6));
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(Chave_Combo(&combo), std::nullopt);
        combo.setCurrentIndex(2);
        // Selecting the item without data gives no key, the same as having no selection.
        QCOMPARE(Chave_Combo(&combo), std::nullopt);
    }

    void carregaCombo()
    {
        TestEnv::exec("INSERT INTO Cidades (id, nome, uf) VALUES (1, 'Uberaba', 'MG'), (2, 'Franca', 'SP'),"
                      " (3, 'Araxá', 'MG'), (4, 'Goiânia', 'GO')");
        QComboBox combo;
        // The test expects each uf value once, sorted, and with no item data.
        Carrega_Combo(&combo, "Sel_Uf");
        QCOMPARE(texts(combo), QStringList({"GO", "MG", "SP"}));
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(combo.itemData(0), QVariant());
        Carrega_Combo(&combo, "SELECT nome FROM Cidades WHERE uf = ? ORDER BY nome COLLATE PTBR", {"MG"});
        QCOMPARE(texts(combo), QStringList({"Araxá", "Uberaba"}));
        // A failing statement empties the combo and shows a message ending with the function's
        // name.
        Carrega_Combo(&combo, "SELECT nome FROM Nada");
        QCOMPARE(combo.count(), 0);
        QVERIFY(env->dialogs.lastMessage().text.endsWith(" / Carrega_Combo"));
    }

    void ordenaLista_data()
    {
        // clang-format off
        QTest::addColumn<int>("column");
        // The list keeps one direction that each call flips; as the rows show, the first call
        // sorts descending and the second ascending.
        QTest::addColumn<QStringList>("firstClick");
        QTest::addColumn<QStringList>("secondClick");
        // Column 0 holds the row's name, so each row tells the order.
        QTest::newRow("text, case and accents ignored")
            << 0 << QStringList{"c", "Ávila", "abc"} << QStringList{"abc", "Ávila", "c"};
        // The dates are 2025-12-31, 2026-01-02 and 2026-02-01, so sorting by date puts c first
        // when descending.
        QTest::newRow("dates by date, not by text")
            << 1 << QStringList{"c", "abc", "Ávila"} << QStringList{"Ávila", "abc", "c"};
        QTest::newRow("amounts by value")
            << 2 << QStringList{"Ávila", "c", "abc"} << QStringList{"abc", "c", "Ávila"};
        // Numbers 10, 2 and 9: as text "10" would sort before "2", but by value the descending
        // order is Ávila (10), c (9), abc (2).
        QTest::newRow("numbers by value, 10 after 9")
            << 3 << QStringList{"Ávila", "c", "abc"} << QStringList{"abc", "c", "Ávila"};
        // abc has no date in column 4 and lands last when descending, so an empty date counts as
        // lowest.
        QTest::newRow("empty date sorts first")
            << 4 << QStringList{"c", "Ávila", "abc"} << QStringList{"abc", "Ávila", "c"};
        // clang-format on
    }
    void ordenaLista()
    {
        QFETCH(int, column);
        QFETCH(QStringList, firstClick);
        QFETCH(QStringList, secondClick);
        ListView list;
        list.setColumns(QStringList{"NOME", "DATA", "VALOR", "NUM", "FECHA"});
        // Builds one row with a typed value in each column, so sorting can use values rather than
        // shown texts.
        auto row = [&](const char *name, QDate d, qint64 cents, qint64 n, QDate e) {
            ListItem it;
            it.setText(0, QString::fromUtf8(name));
            it.setDate(1, d);
            it.setMoney(2, Money::fromCents(cents));
            it.setNumber(3, n);
            it.setDate(4, e);
            list.add(std::move(it));
        };
        // The values are chosen so that each column gives a different order from the names.
        row("Ávila", {2025, 12, 31}, 99000, 10, {2026, 1, 1});
        row("abc", {2026, 1, 2}, 900, 2, {});
        row("c", {2026, 2, 1}, 1000, 9, {2026, 3, 1});
        Ordena_Lista(&list, column);
        QCOMPARE(list.columnTexts(0), firstClick);
        Ordena_Lista(&list, column);
        QCOMPARE(list.columnTexts(0), secondClick);
    }

    void ordenaListaOneDirectionAndLaterRows()
    {
        ListView list;
        list.setColumns(QStringList{"NUM", "NOME"});
        for (int n : {9, 10, 2}) {
            ListItem it;
            // The third argument pads the shown number to four digits, as the expected texts show.
            it.setNumber(0, n, 4);
            it.setText(1, QString::number(n));
            list.add(std::move(it));
        }
        // The first call on the list sorts descending.
        Ordena_Lista(&list, 0);
        QCOMPARE(list.columnTexts(0), QStringList({"0010", "0009", "0002"}));
        // Another column continues from the list's one direction.
        Ordena_Lista(&list, 1);
        QCOMPARE(list.columnTexts(1), QStringList({"10", "2", "9"}));
        // The list stays sorted as rows come in.
        ListItem it;
        it.setNumber(0, 5, 4);
        it.setText(1, "5");
        list.add(std::move(it));
        // The new row "5" lands between "2" and "9" in the ascending text order, so rows added
        // later are put in place.
        QCOMPARE(list.columnTexts(1), QStringList({"10", "2", "5", "9"}));
        // A header click sorts the same way as a direct call.
        QObject::connect(&list, &ListView::columnClicked, &list, [&list](int c) { Ordena_Lista(&list, c); });
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // A few pixels into section 0 and 5 down, inside the header, so the click lands on column
        // 0.
        const int x = list.header()->sectionViewportPosition(0) + 5;
        QTest::mouseClick(list.header()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
        // The last direct call left the list ascending, so this first click sorts descending.
        QCOMPARE(list.columnTexts(0), QStringList({"0010", "0009", "0005", "0002"}));
        QTest::mouseClick(list.header()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
        QCOMPARE(list.columnTexts(0), QStringList({"0002", "0005", "0009", "0010"}));
    }

    void fillerKindsSortByValue_data()
    {
        // clang-format off
        QTest::addColumn<int>("column");
        // Each row holds the keys in ascending order of the column; the first call is expected to
        // give the reverse.
        QTest::addColumn<QList<qint64>>("ascending");  // the rows' keys
        // Each order differs from the order of the texts shown.
        QTest::newRow("key") << 0 << QList<qint64>{9, 10, 200};
        // "ágil" (200), "Alfa" (9), "beta" (10): accents and case are ignored, unlike a plain
        // comparison of the shown texts.
        QTest::newRow("text, accents and case ignored") << 1 << QList<qint64>{200, 9, 10};
        QTest::newRow("number, empty first") << 2 << QList<qint64>{200, 10, 9};
        QTest::newRow("date, empty first") << 3 << QList<qint64>{200, 9, 10};
        // The money values are -5000, 99000 and 1000000 for keys 200, 10 and 9.
        QTest::newRow("money, negative first") << 4 << QList<qint64>{200, 10, 9};
        // clang-format on
    }
    void fillerKindsSortByValue()
    {
        QFETCH(int, column);
        QFETCH(QList<qint64>, ascending);
        const FormaLista forma{{ColunaLista::chave("K", 50, "K", 0), ColunaLista::texto("T", 80, "T"),
                                ColunaLista::numero("N", 50, "N"), ColunaLista::data("D", 90, "D"),
                                ColunaLista::dinheiro("V", 90, "V")},
                               "A"};
        ListView list;
        Prepara_Lista(&list, forma);
        // A leftover row; the count of 3 afterwards shows the fill replaces what was there.
        list.addRow({"sobra de antes"});
        QVERIFY(Preenche_Lista(&list, forma,
                               "SELECT 10 AS K, 'beta' AS T, 9 AS N, '2026-01-02' AS D, 99000 AS V, 1 AS A "
                               "UNION ALL SELECT 9, 'Alfa', 10, ?, 1000000, 0 "
                               "UNION ALL SELECT 200, 'ágil', NULL, NULL, -5000, 1",
                               {"2025-12-31"}));
        QCOMPARE(list.count(), 3);
        const ListRow row = list.findKey(200);
        QVERIFY(row);
        QCOMPARE((QStringList{row.text(0), row.text(1), row.text(2), row.text(3), row.text(4)}),
                 (QStringList{"200", "ágil", "", "", "-0,50"}));
        QCOMPARE(list.findKey(9).text(3), QStringLiteral("31/12/2025"));
        QCOMPARE(list.findKey(9).text(4), QStringLiteral("100,00"));
        QVERIFY(row.isChecked() && !list.findKey(9).isChecked());
        // The checked state comes from the data, and the user cannot toggle it.
        QVERIFY(!(row.flags() & Qt::ItemIsUserCheckable));
        QCOMPARE(row.textAlignment(4), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(list.headerItem().text(4), QStringLiteral("V"));

        // Reads the keys in the list's current order, so the sort can be compared by key rather
        // than by shown text.
        const auto keys = [&list] {
            QList<qint64> out;
            for (int i = 0; i < list.count(); ++i)
                out << list.row(i).key();
            return out;
        };
        Ordena_Lista(&list, column);
        QList<qint64> descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(keys(), descending);
        Ordena_Lista(&list, column);
        QCOMPARE(keys(), ascending);
    }

    // Money columns show the widest amount whole however narrow they were
    // drawn, and count each row as it shows (in whole cents).
    void moneyColumnsShowTheWidestAmountWhole()
    {
        // The money columns are drawn 20 wide, far too narrow for their figures; the key column
        // keeps its 40.
        const FormaLista forma{{ColunaLista::chave("K", 40, "K", 0), ColunaLista::dinheiro("V", 20, "V"),
                                ColunaLista::acumulado("T", 20, "V")},
                               {}};
        ListView list;
        Prepara_Lista(&list, forma);
        list.show();
        QList<Money> totais;
        QVERIFY(Preenche_Lista(&list, forma,
                               "SELECT 1 AS K, -99999999900 AS V UNION ALL SELECT 2, 99999999900 "
                               "UNION ALL SELECT 3, 10050 UNION ALL SELECT 4, 10049",
                               {}, &totais));
        // Shown amounts are rounded: the stored 10050 shows as 1,01 and 10049 as 1,00.
        QCOMPARE(list.columnTexts(1), (QStringList{"-9.999.999,99", "9.999.999,99", "1,01", "1,00"}));
        // The running total adds the shown amounts: -9.999.999,99 + 9.999.999,99 = 0,00, then +
        // 1,01 = 1,01, then + 1,00 = 2,01.
        QCOMPARE(list.columnTexts(2), (QStringList{"-9.999.999,99", "0,00", "1,01", "2,01"}));
        // The total handed back is the last running value, 201 cents, which Soma_Coluna gives too.
        QCOMPARE(totais, QList<Money>{Money::fromCents(201)});
        QCOMPARE(Soma_Coluna(&list, 1), Money::fromCents(201));
        QVERIFY(colunaInteira(&list, 1));
        QVERIFY(colunaInteira(&list, 2));
        QCOMPARE(list.columnWidth(0), 40);  // other columns keep their widths
    }

    // A running total beyond 64 bits (amounts stored before they had a
    // limit) shows no figure and fails the list with error 6.
    void anOverflowingRunningTotalFailsTheList()
    {
        const FormaLista forma{{ColunaLista::chave("K", 40, "K", 0), ColunaLista::acumulado("T", 90, "V")}, {}};
        ListView list;
        QList<Money> totais;
        // The first value alone fits, but adding the second goes past the 64-bit range.
        QVERIFY(!Preenche_Lista(&list, forma,
                                "SELECT 1 AS K, 9223372036854775000 AS V UNION ALL SELECT 2, 9223372036854775000 "
                                "UNION ALL SELECT 3, -9223372036854775000",
                                {}, &totais));
        QCOMPARE(Err::number(), 6);
        // Once the total overflows it stays "Estouro" even when the third, negative value would
        // bring it back in range.
        QCOMPARE(list.columnTexts(1), (QStringList{"922.337.203.685.477,50", "Estouro", "Estouro"}));
        QVERIFY(totais.first().isOverflow());
        // Clears the error the call left, so the slot ends with no pending error.
        Err::clear();
    }

    void fillerFailureIsLeftForTheCaller()
    {
        ListView list;
        list.addRow({"sobra"});
        // The list is emptied even though the fill fails.
        QVERIFY(!Preenche_Lista(&list, {{ColunaLista::texto("T", 50, "T")}, {}}, "SELECT T FROM Nada"));
        QCOMPARE(list.count(), 0);
        // The failure is left pending in Err with no message shown, and the busy cursor is
        // restored.
        QVERIFY(Err::pending());
        QVERIFY(env->dialogs.messages().isEmpty());
        QVERIFY(!QApplication::overrideCursor());
    }

    // A row read from a list stays on its record however the list is
    // sorted, and is false (reading nothing) once the list's rows are
    // replaced, for either kind of rows.
    void rowsStayOnTheirRecordUntilReplaced_data()
    {
        // clang-format off
        QTest::addColumn<bool>("ownRows");
        QTest::newRow("rows added one by one") << false;
        QTest::newRow("rows that keep their own values") << true;
        // clang-format on
    }
    void rowsStayOnTheirRecordUntilReplaced()
    {
        QFETCH(bool, ownRows);
        ListView list;
        list.setColumns(QStringList{"NOME"});
        const auto fill = [&](const QStringList &texts) {
            if (ownRows) {
                // Replaces every row at once with TextRows, the block-supplied kind.
                list.setRows(std::make_unique<TextRows>(texts));
                return;
            }
            list.clear();
            for (int i = 0; i < texts.size(); ++i)
                list.addRow({texts.at(i)}, i + 1);
        };
        fill({"beta", "gama", "alfa"});
        // Keys are position + 1, so key 2 is "gama", the second text.
        const ListRow gama = list.findKey(2);
        QCOMPARE(gama.text(0), QStringLiteral("gama"));

        Ordena_Lista(&list, 0);
        // Two calls: the first sorts descending, the second ascending, giving alfa, beta, gama.
        Ordena_Lista(&list, 0);
        QCOMPARE(list.columnTexts(0), (QStringList{"alfa", "beta", "gama"}));
        QVERIFY(gama);
        QCOMPARE(gama.text(0), QStringLiteral("gama"));
        QCOMPARE(gama.key(), 2);
        // After sorting, the handle equals the row now at index 2.
        QCOMPARE(list.row(2), gama);
        list.setCurrentItem(gama);
        QCOMPARE(list.selectedKey(), std::optional<qint64>(2));
        QCOMPARE(list.currentItem(), gama);

        // Replaces the rows; "gama" is again at position 2 and so again has key 2, but it is a new
        // row.
        fill({"delta", "gama"});
        // The old handle goes false and reads nothing, with no key and an empty rectangle.
        QVERIFY(!gama);
        QCOMPARE(gama.text(0), QString());
        QVERIFY(!gama.hasKey());
        QVERIFY(list.visualItemRect(gama).isNull());
        // The list's own row with that key is another one, read anew.
        QCOMPARE(list.findKey(2).text(0), QStringLiteral("gama"));
        QVERIFY(list.findKey(2) != gama);
        // Only two rows remain, so index 2 gives a false row.
        QVERIFY(!list.row(2));
    }

    void listKeepsKeysAndChecks()
    {
        ListView list;
        list.setColumns(QStringList{"ORDEM", "NOME"});
        // With these flags the rows hold a checked state but are not user-checkable, as the next
        // lines check.
        list.setCheckBoxes(true, false);
        const ListRow a = list.addRow({"0001", "A"}, 1);
        // A key beyond 32 bits must be found again whole.
        const ListRow b = list.addRow({"10000", "B"}, 5000000000);
        b.setChecked(true);
        QVERIFY(!a.isChecked());
        QVERIFY(!(a.flags() & Qt::ItemIsUserCheckable));
        QCOMPARE(list.findKey(5000000000), b);
        QVERIFY(list.selectKey(1));
        QCOMPARE(list.selectedRow(), a);
        QCOMPARE(list.selectedRow().key(), 1);
        // An unknown key selects nothing and returns false.
        QVERIFY(!list.selectKey(77));
    }

    void proximoNumero_data()
    {
        // clang-format off
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("process");
        QTest::addColumn<qint64>("expected");
        // Process 1234526 has sheets 1, 3 and 2, so the next is the highest plus one: 4.
        QTest::newRow("next sheet of a process") << 1 << qint64(1234526) << qint64(4);
        // A process without sheets gives 0, not 1.
        QTest::newRow("process without sheets") << 1 << qint64(777) << qint64(0);
        QTest::newRow("process beyond 32 bits") << 1 << qint64(9000000000) << qint64(2);
        // Kind 2 ignores the process and gives the highest ITEM of all rows plus one: 40 + 1 = 41.
        QTest::newRow("next item of all sheets") << 2 << qint64(0) << qint64(41);
        // An unknown kind gives 0 and raises no message.
        QTest::newRow("unknown kind") << 3 << qint64(0) << qint64(0);
        // clang-format on
    }
    void proximoNumero()
    {
        QFETCH(int, kind);
        QFETCH(qint64, process);
        QFETCH(qint64, expected);
        TestEnv::exec("INSERT INTO IdentificaTransp (ITEM, PLANILHA, PROCESSO) VALUES (10, 1, 1234526),"
                      " (11, 3, 1234526), (12, 2, 1234526), (40, 1, 9000000000)");
        QCOMPARE(ProximoNumero(kind, process), expected);
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void proximoNumeroFirstSheetOfEmptyTable()
    {
        // On an empty table, kind 2 gives 0 rather than 1.
        QCOMPARE(ProximoNumero(2, 0), qint64(0));
    }
};

QTEST_MAIN(TstListas)
#include "tst_listas.moc"
