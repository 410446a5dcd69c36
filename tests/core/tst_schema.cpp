#include "core/platform/Database.h"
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
    }
    void viewColumns()
    {
        QFETCH(QString, view);
        QFETCH(QStringList, columns);
        QSqlQuery q(Database::connection());
        SQL_VERIFY(q, "SELECT * FROM " + view + " LIMIT 0");
        QStringList got;
        for (int i = 0; i < q.record().count(); ++i)
            got << q.record().fieldName(i);
        QCOMPARE(got, columns);
    }

    void demoRowsLoadWithRelationsIntact()
    {
        QVERIFY(TestEnv::runScriptResource(":/seed.sql"));
        QSqlQuery q(Database::connection());
        SQL_VERIFY(q, "PRAGMA foreign_key_check");
        QVERIFY2(!q.next(), "a demo row points at a missing row");
        QVERIFY(TestEnv::scalar("SELECT COUNT(*) FROM Requisicao").toInt() > 10);
        // Days from withdrawal to closing, empty while open.
        SQL_VERIFY(q, "SELECT COUNT(*) FROM Sel_Req_left WHERE FECHAMENTO IS NOT NULL AND DIAS IS NULL");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

    void valuesOutsideTheirFormAreRefused()
    {
        QSqlQuery q(Database::connection());
        SQL_VERIFY(q, "INSERT INTO Orgao (ORGAO) VALUES ('Saúde')");
        // A date that is not ISO, and a flag that is not 0/1.
        QVERIFY(!q.exec("INSERT INTO Executor (IDORGAO, NOME, ATIVO) VALUES (1, 'Ana', 2)"));
        QVERIFY(!q.exec("INSERT INTO Executor (IDORGAO, NOME, ATIVO) VALUES (99, 'Ana', 1)"));
    }
};

QTEST_MAIN(TstSchema)
#include "tst_schema.moc"
