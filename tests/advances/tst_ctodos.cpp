/*
 * Checks cTodos, the process list. Lista_Movimento fills a ListView for a filter option or for a
 * search by name or number, writes the total into status panel 1 and returns the row count.
 * Lista_Procura fills the advance picker. The helpers Formata_Processo, Formata_Empenho, Le_Numero
 * and Ultimo_Prazo are checked too. Each test gets a seeded database, a list with cTodos::titulos
 * columns and a one-panel status bar. Some tests replace the demo rows with linhasDificeis, and
 * compare the list with a statement over the Sel_Req_left view or with Preenche_Lista. The list
 * then has to agree with the database row for row.
 */
#include "advances/processes/Imagens.h"
#include "advances/processes/cTodos.h"
#include "core/platform/base/Clock.h"
#include "core/platform/database/Database.h"
#include "core/platform/desktop/StatusBar.h"
#include "core/platform/lists/ListView.h"
#include "core/records/Listas.h"
#include "core/routines/AbreBD.h"
#include "core/routines/Numeros.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

// The process list over the demo rows (clock at 2026-12-12): sixteen
// requisitions of 2025 and 2026, thirteen with an advance, five of them open.
class TstCTodos : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // Recreated in init and released in cleanup before env, so the widgets go before the database
    // they were filled from.
    std::unique_ptr<ListView> lista;
    std::unique_ptr<StatusBar> barra;

    // A bare requisition of body 1 and type 1 worth 100 reais (1000000 at four decimal places).
    static void requisicao(qint64 seq, const QString &data, qint64 tomador = 1)
    {
        TestEnv::exec("INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, VALOR, FINALIDADE) VALUES (?, ?, 1, ?, 1000000, 1)",
                      {seq, data, tomador});
    }
    // FECHAR_EM is always NULL here; a missing date is passed as nulo().
    static void adiantamento(qint64 empenho, qint64 processo, const QVariant &abertura, const QVariant &retirada,
                             const QVariant &fechamento)
    {
        TestEnv::exec("INSERT INTO Adiantamento (EMPENHO, PROCESSO, ABERTURA, RETIRADA, FECHAR_EM, FECHAMENTO) "
                      "VALUES (?, ?, ?, ?, NULL, ?)",
                      {empenho, processo, abertura, retirada, fechamento});
    }
    // A null QVariant of string type, which Qt SQL binds as NULL.
    static QVariant nulo() { return QVariant(QMetaType(QMetaType::QString)); }

    // Requisitions whose values sort in ways their texts or a plain
    // comparison would get wrong: names that differ only in accents or
    // case, equal names, an empty name, equal dates, empty dates, negative
    // and equal amounts, negative and zero days. With `largo`, one process
    // and one empenho number wider than their pictures ("12345/26").
    static void linhasDificeis(bool largo)
    {
        // Children before parents, so the foreign keys hold while the demo rows go.
        TestEnv::exec("DELETE FROM PrestContas");
        TestEnv::exec("DELETE FROM Adiantamento");
        TestEnv::exec("DELETE FROM Requisicao");
        // Bodies that differ only in accents or case.
        TestEnv::exec("INSERT INTO Orgao (IDORGAO, ORGAO) VALUES (50, 'Saúde'), (51, 'saude'), (52, 'SAÚDE'), "
                      "(53, 'Ação Social'), (54, 'acao social')");
        TestEnv::exec("INSERT INTO Executor (ORDEM, IDORGAO, NOME, ATIVO) VALUES (50, 50, 'E', 1), (51, 51, 'E', 1), "
                      "(52, 52, 'E', 1), (53, 53, 'E', 1), (54, 54, 'E', 1)");
        // Servants that differ only in accents or case, two equal names and an empty one.
        TestEnv::exec("INSERT INTO Tomador (ID, NOME1, ATIVO) VALUES (50, 'Ávila', 1), (51, 'avila', 1), "
                      "(52, 'Avila', 1), (53, 'Maria', 1), (54, 'Maria', 1), (55, 'Émerson', 1), (56, 'emerson', 1), "
                      "(57, 'Zélia', 1), (58, 'Ângela', 1), (59, '', 1)");
        TestEnv::exec("INSERT INTO Tipos (SEQUENCIA, IDORGAO, TIPO, PRAZO, ATIVO) VALUES (50, 50, 'Miúdas', '30', 1), "
                      "(51, 50, 'miudas', '30', 1), (52, 50, 'Viagens', '30', 1)");
        const auto req = [](qint64 seq, const char *data, int orgao, int tomador, qint64 valor, int tipo) {
            TestEnv::exec("INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, VALOR, FINALIDADE) VALUES (?, ?, ?, ?, ?, ?)",
                          {seq, data, orgao, tomador, valor, tipo});
        };
        const auto adi = [](qint64 empenho, qint64 processo, const QVariant &abertura, const QVariant &retirada,
                            const QVariant &fechamento) {
            TestEnv::exec("INSERT INTO Adiantamento (EMPENHO, PROCESSO, ABERTURA, RETIRADA, FECHAR_EM, FECHAMENTO) "
                          "VALUES (?, ?, ?, ?, NULL, ?)",
                          {empenho, processo, abertura, retirada, fechamento});
        };
        // 126, 226, 426 and 2026 share one date, so ties must fall back to a stable order.
        req(126, "2026-01-05", 50, 50, 1000000, 50);
        // -500000 appears twice (226 and 426): equal negative amounts.
        req(226, "2026-01-05", 51, 53, -500000, 51);
        req(326, "2026-02-10", 52, 54, 0, 52);
        req(1225, "2025-12-31", 53, 51, 1000000, 50);
        // 99925 shows as 0999/25; its advance closes on 2025-03-01, before its withdrawal on
        // 2025-03-05, which gives negative days.
        req(99925, "2025-03-01", 54, 52, -1, 51);
        req(426, "2026-01-05", 50, 56, -500000, 50);
        req(526, "2026-04-01", 51, 57, 1, 50);
        req(626, "2026-04-02", 52, 58, 99, 51);
        req(726, "2026-04-03", 53, 59, 100, 52);
        req(125, "2025-01-01", 54, 53, 100, 52);
        // Process 2026 shows as 0020/26, while its empenho 126 shows as 00001/26.
        req(2026, "2026-01-05", 52, 55, 1000000, 51);
        adi(10026, 126, "2026-01-06", "2026-01-07", "2026-02-01");
        adi(20026, 226, "2026-01-06", nulo(), nulo());
        // Withdrawn and closed on the same day: zero days.
        adi(5525, 1225, "2025-12-31", "2026-01-02", "2026-01-02");
        adi(7725, 99925, "2025-03-02", "2025-03-05", "2025-03-01");
        // An advance with no dates at all.
        adi(30026, 426, nulo(), nulo(), nulo());
        adi(40026, 526, "2026-01-06", "2026-04-02", nulo());
        adi(126, 2026, "2026-01-10", "2026-01-12", "2026-01-12");
        // Numbers whose texts sort before wider ones of smaller value.
        req(200026, "2026-05-01", 50, 50, 100, 50);
        // 200026 shows as 2000/26 and its empenho as 20000/26: as text, both sort before wider
        // numbers of smaller value.
        adi(2000026, 200026, "2026-05-02", "2026-05-03", nulo());
        // References that have gone (an old database): empty names.
        TestEnv::exec("PRAGMA foreign_keys = OFF");
        // Body 55, servant 99 and type 99 have no rows, so the list must show empty names for
        // requisition 826.
        TestEnv::exec("INSERT INTO Executor (ORDEM, IDORGAO, NOME, ATIVO) VALUES (55, 99, 'E', 1)");
        req(826, "2026-01-05", 55, 99, 100, 99);
        TestEnv::exec("PRAGMA foreign_keys = ON");
        // With largo, process 1234526 shows as 12345/26, one digit wider than its picture.
        if (largo) {
            req(1234526, "2026-03-01", 50, 55, 25000000, 52);
            adi(123456726, 1234526, "2026-03-02", "2026-03-03", "2026-03-20");
        }
    }

    // Returns Lista_Movimento's row count, or -1 when it fails, as the error tests show.
    int lista_(int opcao, qint64 seq = 0, const QString &nome = QString())
    {
        return gTodos().Lista_Movimento(lista.get(), {opcao, seq, nome}, barra.get());
    }
    // The process numbers in the order the list shows them.
    QStringList numeros() const { return lista->columnTexts(cTodos::ColProcesso); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>(TestEnv::Options{.seed = true});
        lista = std::make_unique<ListView>();
        // The columns must be set before any fill.
        lista->setColumns(cTodos::titulos());
        barra = std::make_unique<StatusBar>();
        // The tests read the total from panelText(1).
        barra->addPanel(StatusBar::Style::Text, "Status", true);
    }
    void cleanup()
    {
        lista.reset();
        barra.reset();
        env.reset();
    }

    void numbersAsShown_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("numero");
        QTest::addColumn<QString>("processo");
        QTest::addColumn<QString>("empenho");
        // The last two digits are the year and the rest is the number, padded to four digits for a
        // process and five for an empenho. 32814 shows as 0328/14, and a number wider than the
        // padding is shown whole.
        QTest::newRow("first of a year") << qint64(126) << "0001/26" << "00001/26";
        QTest::newRow("year 19") << qint64(1219) << "0012/19" << "00012/19";
        QTest::newRow("past 32767") << qint64(32814) << "0328/14" << "00328/14";
        QTest::newRow("five-digit empenho") << qint64(103325) << "1033/25" << "01033/25";
        QTest::newRow("wider than the picture") << qint64(1234526) << "12345/26" << "12345/26";
        // clang-format on
    }
    void numbersAsShown()
    {
        QFETCH(qint64, numero);
        QFETCH(QString, processo);
        QFETCH(QString, empenho);
        QCOMPARE(Formata_Processo(numero), processo);
        QCOMPARE(Formata_Empenho(numero), empenho);
        // Le_Numero reverses the process picture.
        QCOMPARE(Le_Numero(processo), std::optional<qint64>(numero));
    }

    void numbersTyped_data()
    {
        // clang-format off
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qint64>("numero"); // -1: not a number
        // Slashes and outer blanks are dropped before the digits are read: "0/0/12/19" reads as
        // 1219. Letters, a sign, an inner blank, an empty text or anything above 2147483647 give
        // nothing.
        QTest::newRow("as shown") << "0012/19" << qint64(1219);
        QTest::newRow("without zeros") << "12/19" << qint64(1219);
        QTest::newRow("blanks around") << "  0012/19 " << qint64(1219);
        QTest::newRow("several slashes") << "0/0/12/19" << qint64(1219);
        QTest::newRow("letters") << "abc" << qint64(-1);
        QTest::newRow("only a slash") << "/" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("sign") << "-12/19" << qint64(-1);
        QTest::newRow("blank inside") << "12 19" << qint64(-1);
        QTest::newRow("beyond 32 bits") << "2147483648" << qint64(-1);
        QTest::newRow("largest") << "2147483647" << qint64(2147483647);
        // clang-format on
    }
    void numbersTyped()
    {
        QFETCH(QString, texto);
        QFETCH(qint64, numero);
        const std::optional<qint64> lido = Le_Numero(texto);
        // -1 in the data marks a text that must not read as a number.
        QCOMPARE(lido.has_value(), numero >= 0);
        if (lido)
            QCOMPARE(*lido, numero);
    }

    void filtersListTheirRowsInOrder_data()
    {
        // clang-format off
        QTest::addColumn<int>("opcao");
        QTest::addColumn<QStringList>("esperados");
        // Option 0 lists the rows with an advance first, newest opening first, and then the
        // requisitions without one by date. Options 1 and 4 put the highest number first, while 2
        // and 3 sort by date.
        QTest::newRow("0 all, newest opening first, then requisitions only by date")
            << 0
            << QStringList{"0005/26", "0007/26", "0006/26", "0004/26", "0003/26", "0002/26", "0001/26", "0006/25",
                           "0005/25", "0004/25", "0003/25", "0002/25", "0001/25", "0328/24", "0010/26", "0009/26",
                           "0008/26", "0329/24"};
        QTest::newRow("1 not closed this year, highest number first")
            << 1 << QStringList{"0010/26", "0009/26", "0008/26", "0007/26", "0006/26", "0005/26", "0004/26"};
        QTest::newRow("2 open advances of any year, by date")
            << 2 << QStringList{"0006/25", "0004/26", "0005/26", "0006/26", "0007/26"};
        QTest::newRow("3 closed this year, by date") << 3 << QStringList{"0001/26", "0002/26", "0003/26"};
        QTest::newRow("4 requisitions only, this year") << 4 << QStringList{"0010/26", "0009/26", "0008/26"};
        // clang-format on
    }
    void filtersListTheirRowsInOrder()
    {
        QFETCH(int, opcao);
        QFETCH(QStringList, esperados);
        // listaPreenchida must fire once per fill.
        QSignalSpy preenchida(&gTodos(), &cTodos::listaPreenchida);
        QCOMPARE(lista_(opcao), esperados.size());
        QCOMPARE(numeros(), esperados);
        QCOMPARE(barra->panelText(1), QStringLiteral("Total: %1 Registros Localizados....").arg(esperados.size()));
        QCOMPARE(preenchida.count(), 1);
        QVERIFY(env->dialogs.messages().isEmpty());
        // The rows carry their process number as their key.
        QCOMPARE(lista->row(0).key(), Le_Numero(esperados.first()).value());
    }

    void searchesFindByNameOrNumber_data()
    {
        // clang-format off
        QTest::addColumn<int>("opcao");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<qint64>("seq");
        QTest::addColumn<QStringList>("esperados");
        // Option 5 matches part of the trimmed name, ignoring accents and case. "%" and "_" match
        // only themselves, and the demo has no such names.
        QTest::newRow("5 name, any state") << 5 << "luiz" << 0LL << QStringList{"0002/25", "0002/26", "0005/26", "0010/26"};
        QTest::newRow("5 without accents or case") << 5 << "SEBASTIAO" << 0LL << QStringList{"0004/25", "0003/26"};
        QTest::newRow("5 part of the name, blanks trimmed") << 5 << "  ferreira  " << 0LL
                                                            << QStringList{"0001/25", "0001/26", "0008/26"};
        QTest::newRow("5 percent is a character") << 5 << "%" << 0LL << QStringList{};
        QTest::newRow("5 underscore is a character") << 5 << "_" << 0LL << QStringList{};
        // Option 7 is name and not closed this year, 8 is name and open in any year, 9 is name and
        // closed in any year, and 6 looks up one process number.
        QTest::newRow("7 not closed this year") << 7 << "luiz" << 0LL << QStringList{"0005/26", "0010/26"};
        QTest::newRow("7 leaves last year's open advance out") << 7 << "renata" << 0LL << QStringList{"0009/26"};
        QTest::newRow("8 open, any year") << 8 << "renata" << 0LL << QStringList{"0006/25"};
        QTest::newRow("8 requisitions without advance are not open advances") << 8 << "ana paula" << 0LL << QStringList{};
        QTest::newRow("9 closed, any year") << 9 << "luiz" << 0LL << QStringList{"0002/25", "0002/26"};
        QTest::newRow("6 process number") << 6 << "" << 126LL << QStringList{"0001/26"};
        QTest::newRow("6 a number that does not exist") << 6 << "" << 999LL << QStringList{};
        // clang-format on
    }
    void searchesFindByNameOrNumber()
    {
        QFETCH(int, opcao);
        QFETCH(QString, nome);
        QFETCH(qint64, seq);
        QFETCH(QStringList, esperados);
        QCOMPARE(lista_(opcao, seq, nome), esperados.size());
        QCOMPARE(numeros(), esperados);
        QCOMPARE(barra->panelText(1), QStringLiteral("Total: %1 Registros Localizados....").arg(esperados.size()));
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    // The tricky rows and servants whose names hold an apostrophe, "%" and "_".
    static void linhasDeNomesDificeis()
    {
        // With largo, so the wide number is in the picture as well.
        linhasDificeis(true);
        TestEnv::exec("INSERT INTO Tomador (ID, NOME1, CARGO, ATIVO) VALUES (60, 'Joana D''Ávila', 'Agente', 1), "
                      "(61, '50% Silva_Souza', NULL, 1), (62, 'joana d''avila', 'Motorista', 1)");
        const auto req = [](qint64 seq, const char *data, int tomador) {
            TestEnv::exec("INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, VALOR, FINALIDADE) "
                          "VALUES (?, ?, 50, ?, 100, 52)",
                          {seq, data, tomador});
        };
        req(1126, "2026-01-05", 60);
        req(1226, "2026-01-05", 61);
        req(1326, "2025-06-01", 62);
        TestEnv::exec("INSERT INTO Adiantamento (EMPENHO, PROCESSO, ABERTURA, RETIRADA, FECHAR_EM, FECHAMENTO) VALUES "
                      "(50026, 1126, '2026-01-06', '2026-01-07', '2026-02-06', NULL), "
                      "(60026, 1226, '2026-01-06', '2026-01-07', '2026-02-06', NULL), "
                      "(70025, 1326, '2025-06-02', '2025-06-03', '2025-07-03', '2025-07-01')");
    }

    // The name searches find the rows that folding every row of the view
    // finds, in the same order (by date, then number).
    void nameSearchesAsTheView_data()
    {
        // clang-format off
        QTest::addColumn<int>("opcao");
        QTest::addColumn<QString>("condicao");
        const QString doAno = "AND DATA >= '2026-01-01' AND DATA < '2027-01-01'";
        // The condition each option must match, written against the view.
        const QList<std::pair<int, QString>> opcoes{{5, ""},
                                                    {7, "AND FECHAMENTO IS NULL " + doAno},
                                                    {8, "AND EMPENHO IS NOT NULL AND FECHAMENTO IS NULL"},
                                                    {9, "AND FECHAMENTO IS NOT NULL"}};
        for (const auto &[opcao, condicao] : opcoes)
            QTest::addRow("option %d", opcao) << opcao << condicao;
        // clang-format on
    }
    void nameSearchesAsTheView()
    {
        QFETCH(int, opcao);
        QFETCH(QString, condicao);
        linhasDeNomesDificeis();
        // The reference finds the rows by the same unaccented LIKE, with a backslash escape so
        // wildcards match themselves, ordered by date and then number.
        const QString sql = "SELECT SEQ FROM Sel_Req_left WHERE sem_acento(NOME1) LIKE ? ESCAPE '\\' " + condicao
            + " ORDER BY DATA, SEQ";
        // Accents, case, a single letter, an empty text, wildcards, apostrophes, outer blanks and
        // a name with no match.
        for (const QString nome : {"avila", "ÁVILA", "a", "maria", "", "%", "_", "'", "d'a", "emer", "  Zélia ", "zz"}) {
            QStringList esperados;
            // The pattern is built from the trimmed name, as the list trims it.
            for (const QString &seq : TestEnv::rows(sql, {Database::likeContains(nome.trimmed())}))
                esperados << Formata_Processo(seq.toLongLong());
            QCOMPARE(lista_(opcao, 0, nome), esperados.size());
            QCOMPARE(numeros(), esperados);
        }
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    // The advance picker shows what the list of one item per row of the
    // statement sorted by the database showed: the same rows in the same
    // order, the same texts and values, and the same order after a click
    // on each header (twice: down, then up).
    void pickerAsTheSortedStatement_data()
    {
        // clang-format off
        QTest::addColumn<int>("opcao");
        QTest::addColumn<QString>("texto");
        QTest::newRow("withdrawn, not closed") << int(cTodos::ProcuraRetirados) << "";
        QTest::newRow("closed") << int(cTodos::ProcuraEncerrados) << "";
        QTest::newRow("by name") << int(cTodos::ProcuraNome) << "avila";
        QTest::newRow("by name, percent") << int(cTodos::ProcuraNome) << "%";
        QTest::newRow("by type") << int(cTodos::ProcuraTipo) << "MIUDAS";
        QTest::newRow("every advance") << 0 << "";
        // clang-format on
    }
    void pickerAsTheSortedStatement()
    {
        QFETCH(int, opcao);
        QFETCH(QString, texto);
        linhasDeNomesDificeis();
        ListView antes;
        ListView agora;
        // Both lists get the picker's columns from formaProcura.
        Prepara_Lista(&antes, cTodos::formaProcura());
        Prepara_Lista(&agora, cTodos::formaProcura());
        QVariantList valores;
        // Gives the picker's statement and fills in the values it binds.
        const QString sql = cTodos::InstrucaoProcura(opcao, texto, &valores);
        // The reference: the same statement sorted by the database, by servant name in the PTBR
        // collation and then by empenho.
        QVERIFY(Preenche_Lista(&antes, cTodos::formaProcura(), sql + " ORDER BY Tomador.NOME1 COLLATE PTBR, "
                                                                     "Adiantamento.EMPENHO",
                               valores));
        gTodos().Lista_Procura(&agora, opcao, texto);
        QVERIFY(agora.count() > 0);
        const auto celulas = [](const ListView &l) {
            QStringList out;
            for (int i = 0; i < l.count(); ++i) {
                // Per row: the key and, for each of the nine columns, the text, the sort value and
                // the alignment.
                QStringList linha{QString::number(l.row(i).key())};
                for (int c = 0; c < 9; ++c)
                    linha << l.row(i).text(c) << l.row(i).data(c, ListItem::SortRole).toString()
                          << QString::number(l.row(i).textAlignment(c));
                out << linha.join('|');
            }
            return out;
        };
        QCOMPARE(celulas(agora), celulas(antes));
        // Both lists are sorted in step, so every column is compared after each direction.
        for (int c = 0; c < 9; ++c) {
            for (int vez = 0; vez < 2; ++vez) {
                Ordena_Lista(&antes, c);
                Ordena_Lista(&agora, c);
                QCOMPARE(celulas(agora), celulas(antes));
            }
        }
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void nameWithApostropheIsFound()
    {
        TestEnv::exec("INSERT INTO Tomador (ID, NOME1, ATIVO) VALUES (50, 'Joana D''Ávila', 1)");
        requisicao(1126, "2026-12-12", 50);
        // The apostrophe in the searched name must match the stored one, and the accent is
        // ignored.
        QCOMPARE(lista_(cTodos::NomeTodos, 0, "d'avila"), 1);
        QCOMPARE(numeros(), QStringList{"0011/26"});
        QCOMPARE(lista->row(0).text(cTodos::ColResponsavel), QStringLiteral("Joana D'Ávila"));
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void columnsAreFormatted()
    {
        // A closed advance with every column filled.
        QCOMPARE(lista_(cTodos::PorProcesso, 326), 1);
        QStringList textos;
        for (int c = 0; c < cTodos::NumColunas; ++c)
            textos << lista->row(0).text(c);
        // Columns: process, empenho, request date, body, servant, amount, type, opening,
        // withdrawal, deadline, closing and days. Days runs from the withdrawal on 20/05 to the
        // closing on 15/06: 11 days left in May plus 15 is 26.
        QCOMPARE(textos, (QStringList{"0003/26", "00407/26", "14/05/2026", "Secretaria Municipal de Obras e Serviços Urbanos", "Sebastião Moreira Dias", "2.000,00", "Serviços Terceiros", "18/05/2026", "20/05/2026", "19/06/2026", "15/06/2026", "26"}));
        // Amounts are right-aligned and vertically centred.
        QCOMPARE(lista->row(0).textAlignment(cTodos::ColValor), int(Qt::AlignRight | Qt::AlignVCenter));

        // A requisition without advance: the advance's columns are empty.
        QCOMPARE(lista_(cTodos::PorProcesso, 826), 1);
        textos.clear();
        for (int c = 0; c < cTodos::NumColunas; ++c)
            textos << lista->row(0).text(c);
        // Without an advance, the empenho, date and days columns stay empty.
        QCOMPARE(textos, (QStringList{"0008/26", "", "02/12/2026", "Secretaria Municipal de Administração", "Ana Paula Ferreira Lima", "300,00", "Miúdas", "", "", "", "", ""}));
    }

    void zeroAmountAndZeroDays()
    {
        requisicao(1126, "2026-12-12");
        TestEnv::exec("UPDATE Requisicao SET VALOR = 0 WHERE SEQ = 1126");
        // Withdrawn and closed on the same day, which gives 0 days; empenho 5526 shows as
        // 00055/26.
        adiantamento(5526, 1126, "2026-12-12", "2026-12-12", "2026-12-12");
        QCOMPARE(lista_(cTodos::PorProcesso, 1126), 1);
        QCOMPARE(lista->row(0).text(cTodos::ColValor), QStringLiteral("0,00"));
        QCOMPARE(lista->row(0).text(cTodos::ColDias), QStringLiteral("0"));
        QCOMPARE(lista->row(0).text(cTodos::ColEmpenho), QStringLiteral("00055/26"));
    }

    // An amount another tool left in a form the program does not write
    // shows as the closing counts it, in the main list and in the advance
    // picker alike: a text with a decimal comma as the amount it writes, a
    // real rounded once to cents, a value that is no amount "ilegível"
    // (never 0,00 nor "Estouro").
    void amountsAsAnotherToolLeftThem_data()
    {
        // clang-format off
        QTest::addColumn<QString>("valor");  // the SQL of Requisicao.VALOR
        QTest::addColumn<QString>("texto");
        // A text with a comma is read as reais. 1204949.75 divided by 10000 is 120.494975, which
        // becomes 120,49 when rounded once to cents. Rounding to a whole stored unit first would
        // give 120.495 and then 120,50.
        QTest::newRow("text with a comma") << "'1200,00'" << "1.200,00";
        QTest::newRow("text with stops and a comma") << "'1.247,00'" << "1.247,00";
        QTest::newRow("real rounded once") << "1204949.75" << "120,49";
        QTest::newRow("1,005 computed as a real") << "1.005 * 10000" << "1,01";
        QTest::newRow("text that is no number") << "'abc'" << "ilegível";
        QTest::newRow("text nan") << "'nan'" << "ilegível";
        QTest::newRow("text inf") << "'inf'" << "ilegível";
        QTest::newRow("blob") << "x'00'" << "ilegível";
        // clang-format on
    }
    void amountsAsAnotherToolLeftThem()
    {
        QFETCH(QString, valor);
        QFETCH(QString, texto);
        requisicao(1126, "2026-12-12");
        adiantamento(5526, 1126, "2026-12-12", "2026-12-12", nulo());
        // VALOR is pasted in as SQL so the column keeps the type the literal gives it.
        TestEnv::exec(QStringLiteral("UPDATE Requisicao SET VALOR = %1 WHERE SEQ = 1126").arg(valor));
        QCOMPARE(lista_(cTodos::PorProcesso, 1126), 1);
        QCOMPARE(lista->row(0).text(cTodos::ColValor), texto);
        ListView procura;
        Prepara_Lista(&procura, cTodos::formaProcura());
        gTodos().Lista_Procura(&procura, 0, QString());
        // The picker's row is keyed by empenho 5526, and its column 3 holds the amount.
        const ListRow linha = procura.findKey(5526);
        QVERIFY(linha);
        QCOMPARE(linha.text(3), texto);
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void stateIcons_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("seq");
        QTest::addColumn<int>("estado");
        // 326 is closed and 526 withdrawn but not closed. 826 has no advance, and 1126 has an
        // advance not yet withdrawn, which shows as a requisition only.
        QTest::newRow("closed") << qint64(326) << int(Imagens::AdiantamentoEncerrado);
        QTest::newRow("open") << qint64(526) << int(Imagens::AdiantamentoAberto);
        QTest::newRow("no advance") << qint64(826) << int(Imagens::SoRequisicao);
        QTest::newRow("advance not withdrawn") << qint64(1126) << int(Imagens::SoRequisicao);
        // clang-format on
    }
    void stateIcons()
    {
        QFETCH(qint64, seq);
        QFETCH(int, estado);
        requisicao(1126, "2026-12-12");
        adiantamento(5526, 1126, "2026-12-12", nulo(), nulo());
        QCOMPARE(lista_(cTodos::PorProcesso, seq), 1);
        // Equal cache keys mean the very pixmap that Imagens::estado gives.
        QCOMPARE(lista->row(0).icon(cTodos::ColProcesso).cacheKey(), Imagens::estado(estado).cacheKey());
        QVERIFY(!Imagens::estado(estado).isNull());
        // Only the process column carries the icon.
        QVERIFY(lista->row(0).icon(cTodos::ColEmpenho).isNull());
    }

    void yearFiltersFollowTheClock()
    {
        // An advance opened without an opening date counts as not opened.
        requisicao(1126, "2026-12-12");
        adiantamento(5526, 1126, nulo(), nulo(), nulo());
        // The advance of 1126 has no opening, so the row counts as a requisition only. It is the
        // newest, and the total is 4.
        QVERIFY(lista_(cTodos::SoRequisicaoDoAno) == 4 && numeros().first() == "0011/26");

        // A year later the 2026 requisitions are no longer "this year's",
        // however open their advances; the open-advance filter (any advance
        // without a closing date) still has them.
        Clock::set(QDate(2027, 1, 5));
        QCOMPARE(lista_(cTodos::NaoEncerradosDoAno), 0);
        QCOMPARE(lista_(cTodos::EncerradosDoAno), 0);
        QCOMPARE(lista_(cTodos::SoRequisicaoDoAno), 0);
        // The five demo advances that are not closed plus 1126: six.
        QCOMPARE(lista_(cTodos::Abertos), 6);
        QCOMPARE(barra->panelText(1), QStringLiteral("Total: 6 Registros Localizados...."));
        // Filled again after Abertos, so the status panel and the list must drop to zero.
        QCOMPARE(lista_(cTodos::NaoEncerradosDoAno), 0);
        QCOMPARE(barra->panelText(1), QStringLiteral("Total: 0 Registros Localizados...."));
        QCOMPARE(lista->count(), 0);
    }

    // The alert's last due deadline: six days on from now, counted from the
    // start of each day; the sixth day ahead only once its first moment
    // has passed.
    void lastDueDeadline_data()
    {
        // clang-format off
        QTest::addColumn<QDateTime>("agora");
        QTest::addColumn<QDate>("ultimo");
        // At 10:00 on 12/12 the last due day is 18/12; at exactly midnight it is 17/12.
        QTest::newRow("in the morning") << QDateTime(QDate(2026, 12, 12), QTime(10, 0)) << QDate(2026, 12, 18);
        QTest::newRow("a moment after midnight") << QDateTime(QDate(2026, 12, 12), QTime(0, 0, 1)) << QDate(2026, 12, 18);
        QTest::newRow("at midnight") << QDateTime(QDate(2026, 12, 12), QTime(0, 0)) << QDate(2026, 12, 17);
        QTest::newRow("into the next year") << QDateTime(QDate(2026, 12, 28), QTime(23, 59)) << QDate(2027, 1, 3);
        QTest::newRow("over a leap day") << QDateTime(QDate(2028, 2, 25), QTime(8, 0)) << QDate(2028, 3, 2);
        // clang-format on
    }
    void lastDueDeadline()
    {
        QFETCH(QDateTime, agora);
        QFETCH(QDate, ultimo);
        QCOMPARE(cTodos::Ultimo_Prazo(agora), ultimo);
    }

    void unknownOptionShowsTheErrorAndKeepsTheStatus()
    {
        // Filled first, so the status holds 5 before the failing call.
        QCOMPARE(lista_(cTodos::Abertos), 5);
        // An unknown option returns -1 and shows one internal-error box naming Lista_Movimento.
        // The status keeps its last total, while the list is emptied.
        QCOMPARE(lista_(10), -1);
        QCOMPARE(env->dialogs.messages().size(), 1);
        QVERIFY(env->dialogs.lastMessage().text.startsWith("Houve um erro interno:"));
        QVERIFY(env->dialogs.lastMessage().text.endsWith(" / Função Lista_Movimento"));
        QCOMPARE(barra->panelText(1), QStringLiteral("Total: 5 Registros Localizados...."));
        QCOMPARE(lista->count(), 0);
    }

    void databaseFailureShowsTheError()
    {
        // With the database closed, the fill fails and shows the error box. The busy cursor must
        // not be left on.
        Fecha_Banco();
        QCOMPARE(lista_(cTodos::Todos), -1);
        QCOMPARE(env->dialogs.messages().size(), 1);
        QVERIFY(env->dialogs.lastMessage().text.contains("Número do erro:3704"));
        QVERIFY(!QApplication::overrideCursor());
    }

    void everyProcessShowsAsItsOwnSearchShowsIt()
    {
        // The list of every process and the search of one process number
        // show the same cells and icon for each process.
        linhasDificeis(true);
        // The full list holds every row of the view.
        const int n = lista_(cTodos::Todos);
        QCOMPARE(n, TestEnv::scalar("SELECT COUNT(*) FROM Sel_Req_left").toInt());
        const auto linha = [this](int i) {
            QStringList textos;
            for (int c = 0; c < cTodos::NumColunas; ++c)
                textos << lista->row(i).text(c);
            // The icon's cache key is appended so the icon is compared too.
            textos << QString::number(lista->row(i).icon(cTodos::ColProcesso).cacheKey());
            return textos;
        };
        QList<QStringList> todas;
        for (int i = 0; i < n; ++i)
            todas << linha(i);
        for (const QStringList &esperada : todas) {
            // Looking up each process number alone gives one row equal to its row in the full
            // list.
            QCOMPARE(lista_(cTodos::PorProcesso, Le_Numero(esperada.first()).value()), 1);
            QCOMPARE(linha(0), esperada);
        }
    }

    void sortingKeepsItsOrderOnTrickyRows_data()
    {
        // clang-format off
        QTest::addColumn<int>("coluna");
        QTest::addColumn<bool>("largo");
        QTest::addColumn<QStringList>("descendente");
        QTest::addColumn<QStringList>("ascendente");
        // The orders the list gave before it kept its rows in a table of its own.
        QTest::newRow("process number")
            << int(cTodos::ColProcesso) << false
            << QStringList{"2000/26", "0999/25", "0020/26", "0012/25", "0008/26", "0007/26", "0006/26", "0005/26", "0004/26", "0003/26", "0002/26", "0001/26", "0001/25"}
            << QStringList{"0001/25", "0001/26", "0002/26", "0003/26", "0004/26", "0005/26", "0006/26", "0007/26", "0008/26", "0012/25", "0020/26", "0999/25", "2000/26"};
        QTest::newRow("process number wider than its picture")
            << int(cTodos::ColProcesso) << true
            << QStringList{"2000/26", "12345/26", "0999/25", "0020/26", "0012/25", "0008/26", "0007/26", "0006/26", "0005/26", "0004/26", "0003/26", "0002/26", "0001/26", "0001/25"}
            << QStringList{"0001/25", "0001/26", "0002/26", "0003/26", "0004/26", "0005/26", "0006/26", "0007/26", "0008/26", "0012/25", "0020/26", "0999/25", "12345/26", "2000/26"};
        QTest::newRow("empenho")
            << int(cTodos::ColEmpenho) << false
            << QStringList{"2000/26", "0005/26", "0004/26", "0002/26", "0001/26", "0999/25", "0012/25", "0020/26", "0007/26", "0006/26", "0003/26", "0008/26", "0001/25"}
            << QStringList{"0007/26", "0006/26", "0003/26", "0008/26", "0001/25", "0020/26", "0012/25", "0999/25", "0001/26", "0002/26", "0004/26", "0005/26", "2000/26"};
        QTest::newRow("empenho wider than its picture")
            << int(cTodos::ColEmpenho) << true
            << QStringList{"2000/26", "12345/26", "0005/26", "0004/26", "0002/26", "0001/26", "0999/25", "0012/25", "0020/26", "0007/26", "0006/26", "0003/26", "0008/26", "0001/25"}
            << QStringList{"0007/26", "0006/26", "0003/26", "0008/26", "0001/25", "0020/26", "0012/25", "0999/25", "0001/26", "0002/26", "0004/26", "0005/26", "12345/26", "2000/26"};
        QTest::newRow("date, equal dates")
            << int(cTodos::ColData) << false
            << QStringList{"2000/26", "0007/26", "0006/26", "0005/26", "0003/26", "0020/26", "0002/26", "0001/26", "0008/26", "0004/26", "0012/25", "0999/25", "0001/25"}
            << QStringList{"0001/25", "0999/25", "0012/25", "0020/26", "0002/26", "0001/26", "0008/26", "0004/26", "0003/26", "0005/26", "0006/26", "0007/26", "2000/26"};
        QTest::newRow("date, empty dates")
            << int(cTodos::ColFechamento) << true
            << QStringList{"12345/26", "0001/26", "0020/26", "0012/25", "0999/25", "2000/26", "0005/26", "0002/26", "0007/26", "0006/26", "0003/26", "0008/26", "0004/26", "0001/25"}
            << QStringList{"2000/26", "0005/26", "0002/26", "0007/26", "0006/26", "0003/26", "0008/26", "0004/26", "0001/25", "0999/25", "0012/25", "0020/26", "0001/26", "12345/26"};
        QTest::newRow("opening date")
            << int(cTodos::ColAbertura) << false
            << QStringList{"2000/26", "0020/26", "0005/26", "0002/26", "0001/26", "0012/25", "0999/25", "0007/26", "0006/26", "0003/26", "0008/26", "0004/26", "0001/25"}
            << QStringList{"0007/26", "0006/26", "0003/26", "0008/26", "0004/26", "0001/25", "0999/25", "0012/25", "0005/26", "0002/26", "0001/26", "0020/26", "2000/26"};
        QTest::newRow("amount, negative and equal")
            << int(cTodos::ColValor) << true
            << QStringList{"12345/26", "0020/26", "0001/26", "0012/25", "2000/26", "0007/26", "0008/26", "0001/25", "0006/26", "0005/26", "0003/26", "0999/25", "0002/26", "0004/26"}
            << QStringList{"0002/26", "0004/26", "0999/25", "0003/26", "0005/26", "0006/26", "2000/26", "0007/26", "0008/26", "0001/25", "0020/26", "0001/26", "0012/25", "12345/26"};
        QTest::newRow("text, accents, case and equal names")
            << int(cTodos::ColResponsavel) << true
            << QStringList{"0005/26", "0002/26", "0003/26", "0001/25", "12345/26", "0020/26", "0004/26", "2000/26", "0001/26", "0012/25", "0999/25", "0006/26", "0007/26", "0008/26"}
            << QStringList{"0007/26", "0008/26", "0006/26", "0999/25", "0012/25", "2000/26", "0001/26", "0004/26", "12345/26", "0020/26", "0002/26", "0003/26", "0001/25", "0005/26"};
        QTest::newRow("text, bodies")
            << int(cTodos::ColSecretaria) << false
            << QStringList{"0005/26", "0002/26", "2000/26", "0001/26", "0004/26", "0020/26", "0006/26", "0003/26", "0999/25", "0001/25", "0012/25", "0007/26", "0008/26"}
            << QStringList{"0008/26", "0012/25", "0007/26", "0999/25", "0001/25", "0020/26", "0006/26", "0003/26", "2000/26", "0001/26", "0004/26", "0005/26", "0002/26"};
        QTest::newRow("text, types")
            << int(cTodos::ColTipo) << true
            << QStringList{"12345/26", "0007/26", "0003/26", "0001/25", "0020/26", "0002/26", "0999/25", "0006/26", "2000/26", "0005/26", "0001/26", "0012/25", "0004/26", "0008/26"}
            << QStringList{"0008/26", "2000/26", "0005/26", "0001/26", "0012/25", "0004/26", "0020/26", "0002/26", "0999/25", "0006/26", "12345/26", "0007/26", "0003/26", "0001/25"};
        QTest::newRow("days, empty, zero and negative")
            << int(cTodos::ColDias) << true
            << QStringList{"0001/26", "12345/26", "0020/26", "0012/25", "0999/25", "2000/26", "0005/26", "0002/26", "0007/26", "0006/26", "0003/26", "0008/26", "0004/26", "0001/25"}
            << QStringList{"2000/26", "0005/26", "0002/26", "0007/26", "0006/26", "0003/26", "0008/26", "0004/26", "0001/25", "0999/25", "0020/26", "0012/25", "12345/26", "0001/26"};
        // clang-format on
    }
    void sortingKeepsItsOrderOnTrickyRows()
    {
        QFETCH(int, coluna);
        QFETCH(bool, largo);
        QFETCH(QStringList, descendente);
        QFETCH(QStringList, ascendente);
        linhasDificeis(largo);
        // Thirteen rows, fourteen with largo.
        QCOMPARE(lista_(cTodos::Todos), largo ? 14 : 13);
        // Sorted as the user sorts it: by clicks on the column's header.
        connect(lista.get(), &ListView::columnClicked, lista.get(), [this](int c) { Ordena_Lista(lista.get(), c); });
        // Shown and exposed so the header sections have real positions for the click.
        lista->resize(1600, 400);
        lista->show();
        QVERIFY(QTest::qWaitForWindowExposed(lista.get()));
        QHeaderView *h = lista->header();
        // Ten pixels into the column's section, at mid-height.
        const QPoint cabecalho(h->sectionViewportPosition(coluna) + 10, h->height() / 2);
        // The first click sorts descending and the second ascending.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, cabecalho);
        const QStringList d = numeros();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, cabecalho);
        const QStringList a = numeros();
        // A refill while sorted keeps the ascending order: ties come in the
        // order of the filter, as they did before the refill.
        lista_(cTodos::Todos);
        const QStringList r = numeros();
        QCOMPARE(d, descendente);
        QCOMPARE(a, ascendente);
        QCOMPARE(r, ascendente);
    }

    void columnSortsByValue_data()
    {
        // clang-format off
        QTest::addColumn<int>("coluna");
        QTest::newRow("date") << int(cTodos::ColData);
        QTest::newRow("amount") << int(cTodos::ColValor);
        QTest::newRow("deadline") << int(cTodos::ColFecharEm);
        QTest::newRow("days") << int(cTodos::ColDias);
        // clang-format on
    }
    void columnSortsByValue()
    {
        QFETCH(int, coluna);
        QCOMPARE(lista_(cTodos::Todos), 18);
        const auto valores = [&] {
            QList<qint64> out;
            for (int i = 0; i < lista->count(); ++i) {
                const QVariant v = lista->row(i).data(coluna, ListItem::SortRole);
                // A missing sort value becomes the lowest value, so empty cells come first in
                // ascending order; dates compare as Julian days.
                out << (!v.isValid()                         ? std::numeric_limits<qint64>::min()
                            : v.typeId() == QMetaType::QDate ? v.toDate().toJulianDay()
                                                             : v.toLongLong());
            }
            return out;
        };
        Ordena_Lista(lista.get(), coluna);
        QList<qint64> v = valores();
        // The first sort of a column is descending.
        QVERIFY2(std::is_sorted(v.rbegin(), v.rend()), "descending");
        Ordena_Lista(lista.get(), coluna);
        v = valores();
        QVERIFY2(std::is_sorted(v.begin(), v.end()), "ascending");
        // Values in the order their texts would not give.
        if (coluna == cTodos::ColValor)
            QCOMPARE(lista->row(0).text(coluna), QStringLiteral("300,00"));
        if (coluna == cTodos::ColData)
            QCOMPARE(lista->row(0).text(coluna), QStringLiteral("05/11/2024"));

        // A refill keeps the order the user chose.
        QCOMPARE(lista_(cTodos::NaoEncerradosDoAno), 7);
        v = valores();
        QVERIFY(std::is_sorted(v.begin(), v.end()));
    }
};

QTEST_MAIN(TstCTodos)
#include "tst_ctodos.moc"
