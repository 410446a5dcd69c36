// Time from the call to a filled process list, for each filter of the main
// window and for the deadline alert, over a database of a municipality that
// has kept decades of processes in one file: 100,000 requisitions over 25
// years with their advances, and 1,000,000 expense lines.
//
//   bench_lista [--plans] [benchmark options]
//
// --plans prints the query plan of every statement first. The database is
// built in a temporary folder (a few seconds), or once in the folder named
// by the environment variable BENCH_FOLDER and read again by later runs.
#include "advances/cTodos.h"
#include "advances/frmAviso.h"
#include "advances/frmOficce.h"
#include "core/AbreBD.h"
#include "core/Inicio.h"
#include "core/ProgramFolder.h"
#include "core/platform/Clock.h"
#include "core/platform/Database.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Err.h"
#include "core/platform/ListView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

constexpr int Requisicoes = 100000;
constexpr int PorAno = 4000;          // 25 years of 4,000 requisitions
constexpr int PrimeiroAno = 2002;
constexpr int SemAdiantamento = 300;  // the last requisitions of the current year
constexpr int Despesas = 1000000;

frmOficce *g_janela = nullptr;

bool executa(const QString &sql)
{
    QSqlQuery q(Database::connection());
    if (!q.exec(sql)) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(sql), qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

// Registers, requisitions, advances and expense lines, written by the
// database itself from number series.
bool criaDados()
{
    const int adiantamentos = Requisicoes - SemAdiantamento;
    const QString serie = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
    const QStringList passos = {
        QStringLiteral("BEGIN"),
        serie.arg(19) + QStringLiteral("INSERT INTO Orgao (ORGAO) SELECT 'Secretaria Municipal ' || (i + 1) FROM n"),
        serie.arg(99) + QStringLiteral("INSERT INTO Executor (IDORGAO, NOME, FUNCAO, ATIVO) "
                                       "SELECT i % 20 + 1, 'Ordenador ' || (i + 1), 'Secretário', 1 FROM n"),
        serie.arg(1999) + QStringLiteral("INSERT INTO Tomador (NOME1, CARGO, ATIVO) "
                                         "SELECT 'Servidor Público ' || (i + 1), 'Agente', 1 FROM n"),
        serie.arg(49) + QStringLiteral("INSERT INTO Tipos (IDORGAO, TIPO, PRAZO, ATIVO) "
                                       "SELECT i % 20 + 1, 'Tipo ' || (i + 1), '30 dias', 1 FROM n"),
        // Requisition i: year PrimeiroAno + i / PorAno, sequence i % PorAno + 1,
        // dated through the year in order.
        serie.arg(Requisicoes - 1)
            + QStringLiteral("INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, VALOR, FINALIDADE, JUSTIFICATIVA, FICHA) "
                             "SELECT (i % %1 + 1) * 100 + (%2 + i / %1) % 100, "
                             "date(printf('%04d-01-01', %2 + i / %1), '+' || ((i % %1) * 340 / %1) || ' days'), "
                             "i % 100 + 1, i % 2000 + 1, 1000000 + (i % 500) * 10000, i % 50 + 1, "
                             "'Justificativa da requisição ' || i, '100' FROM n")
                  .arg(PorAno)
                  .arg(PrimeiroAno),
        // Advances of all but the last requisitions: the current year's
        // last 1,000 still open, and one in a hundred of the earlier ones.
        QStringLiteral("INSERT INTO Adiantamento (EMPENHO, PROCESSO, ABERTURA, RETIRADA, FECHAR_EM, FECHAMENTO, OP) "
                       "SELECT r.k, r.SEQ, date(r.DATA, '+2 days'), date(r.DATA, '+4 days'), "
                       "date(r.DATA, '+34 days'), "
                       "CASE WHEN (r.DATA >= '%1-01-01' AND r.k > %2) OR r.k % 100 = 0 "
                       "THEN NULL ELSE date(r.DATA, '+30 days') END, r.k "
                       "FROM (SELECT ROW_NUMBER() OVER (ORDER BY DATA, SEQ) AS k, SEQ, DATA FROM Requisicao) r "
                       "WHERE r.k <= %3")
            .arg(Clock::today().year())
            .arg(adiantamentos - 1000)
            .arg(adiantamentos),
        serie.arg(Despesas - 1)
            + QStringLiteral("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM) "
                             "SELECT a.EMPENHO, a.RETIRADA, 'NF ' || n.i, 'FORNECEDOR ' || (n.i % 3000), "
                             "10000 * (n.i % 900 + 10), 0 "
                             "FROM n JOIN Adiantamento a ON a.EMPENHO = n.i % %1 + 1")
                  .arg(adiantamentos),
        QStringLiteral("COMMIT"),
    };
    for (const QString &sql : passos) {
        if (!executa(sql))
            return false;
    }
    return true;
}

void mostraPlanos()
{
    QTextStream out(stdout);
    for (int opcao = 0; opcao <= 9; ++opcao) {
        QString sql;
        QVariantList valores;
        gTodos().Nome = QStringLiteral("servidor 12");
        gTodos().Seq = 1226;
        gTodos().Instrucao(opcao, &sql, &valores);
        QSqlQuery q(Database::connection());
        q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        for (const QVariant &v : valores)
            q.addBindValue(v);
        q.exec();
        out << "opção " << opcao << ": " << sql << "\n";
        while (q.next())
            out << "    " << q.value(3).toString() << "\n";
    }
    out.flush();
}

void BM_Filtro(benchmark::State &state)
{
    const int opcao = int(state.range(0));
    int linhas = 0;
    for (auto _ : state) {
        linhas = gTodos().Lista_Movimento(g_janela->ListView1(), opcao, g_janela->sbStatusBar());
        // The list as the user sees it: laid out and painted.
        QCoreApplication::processEvents();
        if (linhas < 0)
            state.SkipWithError("the list failed");
    }
    state.counters["linhas"] = linhas;
}

void BM_Alerta(benchmark::State &state)
{
    int linhas = 0;
    for (auto _ : state) {
        auto *aviso = new frmAviso;
        linhas = aviso->findChild<ListView *>(QStringLiteral("lvList"))->count();
        delete aviso;
    }
    state.counters["linhas"] = linhas;
}

} // namespace

BENCHMARK(BM_Filtro)->ArgName("filtro")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Alerta)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    bool planos = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--plans") == 0) {
            planos = true;
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            break;
        }
    }
    QApplication app(argc, argv);
    Inicio::prepare();
    benchmark::Initialize(&argc, argv);

    QTemporaryDir pasta;
    qputenv("VERBALIA_HOME", qEnvironmentVariableIsSet("BENCH_FOLDER") ? qgetenv("BENCH_FOLDER")
                                                                      : pasta.path().toUtf8());
    Clock::set(QDate(2026, 12, 12));
    QString erro;
    if (!Inicio::preparaPasta(&erro) || Abre_Banco() != 0) {
        std::fprintf(stderr, "program folder: %s %s\n", qPrintable(erro), qPrintable(Err::description()));
        return 1;
    }
    QElapsedTimer t;
    t.start();
    // A folder kept with BENCH_FOLDER is built once and read again by later runs.
    if (Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM Requisicao")).toLongLong() == 0 && !criaDados())
        return 1;
    std::fprintf(stderr, "database built in %.1f s\n", double(t.elapsed()) / 1000.0);
    if (planos)
        mostraPlanos();

    g_janela = new frmOficce;
    if (auto *timer = g_janela->findChild<QTimer *>(QStringLiteral("Timer1")))
        timer->stop();
    g_janela->show();
    QCoreApplication::processEvents();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_janela;
    Fecha_Banco();
    return 0;
}
