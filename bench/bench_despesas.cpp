// The expense lines of one advance at scale: the import of a text file of
// 10,000 lines (read, every line checked, listed, then the advance's old
// lines replaced and the new ones stored in one transaction), and the
// refill of the accounting page's list of those 10,000 lines with their
// running total, laid out and painted. The database holds 200,000 lines of
// other advances beside them.
//
//   bench_despesas [benchmark options]
#include "advances/accounting/ArquivoDespesas.h"
#include "advances/accounting/LancamentoDespesas.h"
#include "advances/accounting/PaginaPrestacao.h"
#include "advances/accounting/frmImportar.h"
#include "core/platform/base/Clock.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/lists/ListView.h"

#include "ProgramaBench.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>

namespace {

// The import's file lines and the advance's old lines both use this key. It also matches one of
// the 100 advances created (i = 49 gives 49+1 = 50, and 50 × 100 + 26 = 5026).
constexpr qint64 Empenho = 5026;  // 00050/26
constexpr int Linhas = 10000;
// Spread over 49 other advances: (i % 49 + 51) × 100 + 26 runs from 5126 to 9926, so it never
// reaches Empenho.
constexpr int Outras = 200000;

// Set by main's preparation before any benchmark runs, and returned by openFile.
QString g_arquivo;

// Answers every box as a clerk who says yes, and chooses the bench's file.
class Respostas : public DialogProvider
{
public:
    int message(QWidget *, const QString &, int flags, const QString &) override
    {
        // Every Yes/No question gets Yes and every other box gets OK, so confirmations never stop
        // a run.
        return Msg::buttonsOf(flags) == Msg::YesNo ? Msg::Yes : Msg::OK;
    }
    std::optional<QString> input(QWidget *, const QString &, const QString &, const QString &d) override { return d; }
    QString openFile(QWidget *, const QString &, const QString &, const QString &) override { return g_arquivo; }
    QString saveFile(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString folder(QWidget *, const QString &, const QString &) override { return {}; }
    // The printing and modal answers decline, so no preview or dialog waits for a person.
    bool preview(QWidget *, QPrinter *, const QString &, const std::function<void(QPrinter *)> &) override
    {
        return false;
    }
    bool printDialog(QWidget *, QPrinter *) override { return false; }
    int execModal(QDialog *) override { return 0; }
    bool openExternally(const QUrl &) override { return true; }
};

bool criaDados()
{
    // The recursive series yields 0 through %1 inclusive, so arg(99) gives 100 rows and arg(Linhas
    // - 1) gives 10,000.
    const QString serie = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
    // The steps are joined with ";\n" and run as one script; BEGIN and COMMIT make the 200,000-row
    // insert a single transaction.
    const QStringList passos = {
        QStringLiteral("BEGIN"),
        QStringLiteral("INSERT INTO Orgao (ORGAO) VALUES ('Secretaria Municipal de Saúde')"),
        QStringLiteral("INSERT INTO Executor (IDORGAO, NOME, ATIVO) VALUES (1, 'Ordenador', 1)"),
        QStringLiteral("INSERT INTO Tomador (NOME1, CARGO, ATIVO) VALUES ('Servidor Público', 'Agente', 1)"),
        QStringLiteral("INSERT INTO Tipos (IDORGAO, TIPO, PRAZO, ATIVO) VALUES (1, 'Viagens', '30 dias', 1)"),
        serie.arg(99) + QStringLiteral("INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, VALOR, FINALIDADE) "
                                       "SELECT (i + 1) * 100 + 26, '2026-01-02', 1, 1, 1000000000, 1 FROM n"),
        serie.arg(99) + QStringLiteral("INSERT INTO Adiantamento (EMPENHO, PROCESSO, ABERTURA, RETIRADA, FECHAR_EM) "
                                       "SELECT (i + 1) * 100 + 26, (i + 1) * 100 + 26, '2026-01-03', '2026-01-04', "
                                       "'2026-12-31' FROM n"),
        serie.arg(Outras - 1)
            + QStringLiteral("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM) "
                             "SELECT (i % 49 + 51) * 100 + 26, date('2026-01-04', '+' || (i % 300) || ' days'), "
                             "'NF ' || i, 'FORNECEDOR ' || (i % 3000), 10000 * (i % 900 + 10), 0 FROM n"),
        // The advance's old lines, which the import replaces.
        serie.arg(Linhas - 1)
            + QStringLiteral("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM) "
                             "SELECT %1, date('2026-01-04', '+' || (i % 300) || ' days'), 'NF ' || i, "
                             "'FORNECEDOR ' || (i % 3000), 10000 * (i % 900 + 10), 0 FROM n")
                  .arg(Empenho),
        QStringLiteral("COMMIT"),
    };
    QString erro;
    // The message is printed here, and returning false makes roda end the program with 1.
    if (!Database::runScript(Database::connection(), passos.join(QStringLiteral(";\n")), &erro)) {
        std::fprintf(stderr, "%s\n", qPrintable(erro));
        return false;
    }
    return true;
}

bool criaArquivo(const QString &caminho)
{
    QList<LinhaArquivo> linhas;
    // Line i = 0 gets sequence "0001", date 2026-01-04 and 1000 cents (10,00). The dates wrap
    // every 300 days, and the amounts rise to 10999 cents for the last line.
    for (int i = 0; i < Linhas; ++i)
        linhas.append({QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0')), Empenho,
                       QDate(2026, 1, 4).addDays(i % 300), QStringLiteral("NF %1").arg(i),
                       QStringLiteral("POSTO SÃO JOÃO %1").arg(i % 50), Money::fromCents(1000 + i)});
    return Grava_Arquivo_Despesas(caminho, linhas);
}

void BM_Importa(benchmark::State &state)
{
    double carga = 0;
    double gravacao = 0;
    // Each iteration opens a new window and deletes it at the end, so no list or state carries
    // over between imports.
    for (auto _ : state) {
        auto *janela = new frmImportar;
        janela->show();
        // Command3 is clicked before the timer starts, so only Command1 and cmdGravar are
        // measured.
        janela->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        QElapsedTimer t;
        t.start();
        janela->findChild<QPushButton *>(QStringLiteral("Command1"))->click();  // read, check, list
        // Nanoseconds divided by 1e6 give milliseconds, summed here and averaged per iteration by
        // kAvgIterations.
        carga += double(t.nsecsElapsed()) / 1e6;
        const int listadas = janela->findChild<ListView *>(QStringLiteral("ListView1"))->count();
        t.restart();
        janela->findChild<QPushButton *>(QStringLiteral("cmdGravar"))->click();  // replace, store
        gravacao += double(t.nsecsElapsed()) / 1e6;
        // A count of exactly 10,000 under Empenho also shows that the old lines were replaced:
        // appending would leave 20,000.
        if (listadas != Linhas
            || Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM PrestContas WHERE PROCESSO = ?"), {Empenho}).toInt()
                != Linhas)
            state.SkipWithError("the import did not store every line");
        delete janela;
    }
    state.counters["linhas"] = Linhas;
    // Milliseconds of the load (read, check, list) and of the store, per import.
    state.counters["carga_ms"] = benchmark::Counter(carga, benchmark::Counter::kAvgIterations);
    state.counters["gravacao_ms"] = benchmark::Counter(gravacao, benchmark::Counter::kAvgIterations);
}

void BM_ListaPrestacao(benchmark::State &state)
{
    // The page is opened once, outside the loop, so each iteration measures only the refill by
    // Lista plus its layout and paint.
    PaginaPrestacao pagina;
    pagina.resize(900, 650);
    pagina.show();
    pagina.Abre({Empenho, QStringLiteral("Servidor Público"), QStringLiteral("Viagens"), Money::fromReais(100000)});
    // Events are processed before the loop, so the first layout after Abre is not counted in the
    // first iteration.
    QCoreApplication::processEvents();
    int linhas = 0;
    for (auto _ : state) {
        pagina.Lancamento()->Lista();
        // The list as the user sees it: laid out and painted.
        QCoreApplication::processEvents();
        linhas = pagina.lstNotas()->count();
    }
    // Only the last iteration's count is checked.
    if (linhas != Linhas)
        state.SkipWithError("the list does not hold every line");
    state.counters["linhas"] = linhas;
}

}  // namespace

BENCHMARK(BM_Importa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaPrestacao)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    Respostas respostas;
    // The provider is installed before roda, so the data preparation also sees these answers. It
    // is removed afterwards because `respostas` goes out of scope when main returns.
    Dialogs::setProvider(&respostas);
    const int r = ProgramaBench::roda(argc, argv, QDateTime(QDate(2026, 12, 12), QTime(10, 0)), [](const QString &pasta) {
        // The file sits inside the temporary program folder, which QTemporaryDir removes when roda
        // returns.
        g_arquivo = QDir(pasta).filePath(QStringLiteral("despesas.txt"));
        return criaDados() && criaArquivo(g_arquivo);
    });
    Dialogs::setProvider(nullptr);
    return r;
}
