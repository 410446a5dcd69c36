/*
 * Checks the shipped database schema against what its readers and the demo data need, with TestEnv
 * opening a fresh database before each test. Each saved query must give its column names in a set
 * order, because readers take columns by position. The demo script is loaded and passed through
 * SQLite's foreign key check. The table constraints are probed with inserts that should and should
 * not be stored.
 */
#include "core/platform/database/Database.h"
#include "support/TestEnv.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QTest>

// The shipped schema: every saved query returns the columns its readers
// take by position, and the demo rows load with every relation intact.
class TstSchema : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void viewColumns_data()
    {
        // clang-format off
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("columns");
        const QStringList req = {"SEQ", "DATA", "VALOR", "NOME", "ORGAO", "NOME1", "TIPO",
                                 "EMPENHO", "ABERTURA", "RETIRADA", "FECHAR_EM", "FECHAMENTO", "DIAS"};
        const QStringList print = {"SEQ", "DATA", "ORGAO", "NOME1", "RG1", "CPF1", "CARGO",
                                   "NOME", "RG", "CPF", "FUNCAO", "VALOR", "TIPO", "LEI",
                                   "MATERIAIS", "PRAZO", "ELEMENTO", "JUSTIFICATIVA", "FICHA"};
        QTest::newRow("Sel_Dotacao") << "Sel_Dotacao"
                                     << QStringList{"ID", "IDTIPO", "DOTACAO", "ANO", "DESCRICAO", "TIPO",
                                                    "IDORGAO", "ORGAO"};
        QTest::newRow("Sel_Req_left") << "Sel_Req_left" << req;
        QTest::newRow("Sel_Req_inner") << "Sel_Req_inner" << req;
        QTest::newRow("Sel_Print_req") << "Sel_Print_req" << print;
        QTest::newRow("Sel_Print_reqavulso") << "Sel_Print_reqavulso" << print;
        QTest::newRow("Sel_Planilha") << "Sel_Planilha"
                                      << QStringList{"SEQ", "EMPENHO", "ABERTURA", "RETIRADA", "NOME", "NOME1",
                                                     "CARGO", "ORGAO", "VALOR"};
        QTest::newRow("Sel_Uf") << "Sel_Uf" << QStringList{"uf"};
        QTest::newRow("Sel_Viagem") << "Sel_Viagem"
                                    << QStringList{"ITEM", "ORGAO", "VEICULO", "PLACA", "DATA_SAIDA",
                                                   "DATA_CHEGADA", "HSAIDA", "HCHEGADA", "DESTINO", "UF",
                                                   "LOCALIDADE", "DISTANCIA", "MOTIVO", "MOTORISTA",
                                                   "PARTICIPANTES", "OBS"};
        // clang-format on
    }
    void viewColumns()
    {
        QFETCH(QString, view);
        QFETCH(QStringList, columns);
        QSqlQuery q(Database::connection());
        // LIMIT 0 returns no rows but still yields the record with every column name, so a view is
        // checked without needing data.
        SQL_VERIFY(q, "SELECT * FROM " + view + " LIMIT 0");
        QStringList got;
        for (int i = 0; i < q.record().count(); ++i)
            got << q.record().fieldName(i);
        // Order counts: a swapped pair of columns fails just as a wrong name would.
        QCOMPARE(got, columns);
    }

    void demoRowsLoadWithRelationsIntact()
    {
        QVERIFY(TestEnv::runScriptResource(":/seed.sql"));
        QSqlQuery q(Database::connection());
        SQL_VERIFY(q, "PRAGMA foreign_key_check");
        QVERIFY2(!q.next(), "a demo row points at a missing row");
        // More than ten requisitions shows that the script really inserted rows rather than
        // running empty.
        QVERIFY(TestEnv::scalar("SELECT COUNT(*) FROM Requisicao").toInt() > 10);
        // Days from withdrawal to closing, empty while open.
        SQL_VERIFY(q, "SELECT COUNT(*) FROM Sel_Req_left WHERE FECHAMENTO IS NOT NULL AND DIAS IS NULL");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

    // Each value out of its form is refused beside the same row in form,
    // which is stored: a flag that is not 0/1, a body that is not there, a
    // date that is not ISO, a deadline that is not a number of days, an
    // hour that is not hh:mm.
    void valuesOutsideTheirFormAreRefused_data()
    {
        // clang-format off
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<bool>("stored");
        // ATIVO is the flag under test: 1 is stored and 2 is refused. An IDORGAO of 99 points at
        // no Orgao row.
        const QString executor = "INSERT INTO Executor (IDORGAO, NOME, ATIVO) VALUES (?, 'Ana', ?)";
        QTest::newRow("flag 1") << executor << QVariantList{1, 1} << true;
        QTest::newRow("flag 2") << executor << QVariantList{1, 2} << false;
        QTest::newRow("body not there") << executor << QVariantList{99, 1} << false;
        const QString requisicao =
            "INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, FINALIDADE) VALUES (126, ?, 1, 1, 1)";
        QTest::newRow("ISO date") << requisicao << QVariantList{"2026-12-12"} << true;
        QTest::newRow("date not ISO") << requisicao << QVariantList{"12/12/2026"} << false;
        const QString tipo = "INSERT INTO Tipos (IDORGAO, TIPO, PRAZO) VALUES (1, 'Cursos', ?)";
        QTest::newRow("deadline in days") << tipo << QVariantList{"60 dias"} << true;
        QTest::newRow("deadline in words") << tipo << QVariantList{"sessenta dias"} << false;
        const QString viagem = "INSERT INTO Viagem (PROCESSO, HSAIDA) VALUES (7832, ?)";
        QTest::newRow("hour hh:mm") << viagem << QVariantList{"07:30"} << true;
        QTest::newRow("hour h.mm") << viagem << QVariantList{"7.30"} << false;
        // clang-format on
    }
    void valuesOutsideTheirFormAreRefused()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, values);
        QFETCH(bool, stored);
        // These are the parent rows the inserts point at: Orgao 1, Tomador 1 and a Tipos row. With
        // them in place, the references in each probe row are met.
        TestEnv::exec("INSERT INTO Orgao (IDORGAO, ORGAO) VALUES (1, 'Saúde')");
        TestEnv::exec("INSERT INTO Executor (ORDEM, IDORGAO, NOME) VALUES (1, 1, 'Helena')");
        TestEnv::exec("INSERT INTO Tomador (ID, NOME1) VALUES (1, 'Ana')");
        TestEnv::exec("INSERT INTO Tipos (SEQUENCIA, IDORGAO, TIPO) VALUES (1, 1, 'Viagens')");
        // The table is the third word of the statement: section(' ', 2, 2) of "INSERT INTO
        // Executor (…" gives Executor.
        const QString table = sql.section(' ', 2, 2);
        const int before = TestEnv::scalar("SELECT COUNT(*) FROM " + table).toInt();

        QSqlQuery q(Database::connection());
        QVERIFY(q.prepare(sql));
        for (const QVariant &v : values)
            q.addBindValue(v);
        // A refusal shows up as exec returning false. The count then rises by one when the row was
        // stored and stays the same when it was refused.
        QCOMPARE(q.exec(), stored);
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM " + table).toInt(), before + (stored ? 1 : 0));
    }
};

QTEST_MAIN(TstSchema)
#include "tst_schema.moc"
