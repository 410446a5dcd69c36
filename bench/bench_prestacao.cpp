// Time to print the accounting statement of an advance with 1,000 expense
// lines to a PDF file: reading the advance and its lines, laying out the
// 25 pages and writing them.
//
//   bench_prestacao [benchmark options]
#include "advances/accounting/arPrestContas.h"
#include "core/platform/base/Clock.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/report/Report.h"

#include "ProgramaBench.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <cstdio>

namespace {

constexpr int Linhas = 1000;
constexpr qint64 Processo = 526;
QString g_pdf;

// One requisition of 50.000,00 with its advance 00123/26 and 1,000 lines
// of its accounting, a few a day.
bool criaDados()
{
    const QString script = QStringLiteral(
        "INSERT INTO Orgao (IDORGAO, ORGAO) VALUES (1, 'Secretaria Municipal de Obras');\n"
        "INSERT INTO Executor (ORDEM, IDORGAO, NOME, ATIVO) VALUES (1, 1, 'José Antônio Pereira', 1);\n"
        "INSERT INTO Tipos (SEQUENCIA, IDORGAO, TIPO, PRAZO, ATIVO) VALUES (1, 1, 'Combustível', '30 dias', 1);\n"
        "INSERT INTO Tomador (ID, NOME1, CARGO, ATIVO) VALUES (1, 'Sebastião Moreira Dias', 'Encarregado de Obras', 1);\n"
        "INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, VALOR, FINALIDADE) "
        "VALUES (526, '2026-01-05', 1, 1, 500000000, 1);\n"
        "INSERT INTO Adiantamento (EMPENHO, PROCESSO, ABERTURA, RETIRADA, FECHAR_EM, OP) "
        "VALUES (12326, 526, '2026-01-06', '2026-01-07', '2026-12-31', 4120);\n"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS) "
        "SELECT 12326, date('2026-01-07', '+' || (i / 3) || ' days'), 'NF ' || (10000 + i), "
        "'AUTO POSTO TREVO LTDA - ABASTECIMENTO ' || i, 100000 + (i % 97) * 1000 FROM n;\n");
    QString erro;
    if (!Database::runScript(Database::connection(), script.arg(Linhas - 1), &erro)) {
        std::fprintf(stderr, "%s\n", qPrintable(erro));
        return false;
    }
    return true;
}

// From the call to the laid-out pages, ready to paint.
void BM_Leiaute(benchmark::State &state)
{
    int paginas = 0;
    for (auto _ : state) {
        std::unique_ptr<Report> r = arPrestContas::criar(nullptr, Processo, Clock::now());
        const std::optional<ReportDocument> doc = r ? r->layout() : std::nullopt;
        if (!doc)
            state.SkipWithError("the statement failed");
        else
            paginas = int(doc->pages.size());
    }
    state.counters["paginas"] = paginas;
}

// From the call to the PDF file written.
void BM_PrestacaoPdf(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<Report> r = arPrestContas::criar(nullptr, Processo, Clock::now());
        if (!r || !r->exportPdf(g_pdf))
            state.SkipWithError("the statement failed");
    }
    state.counters["linhas"] = Linhas;
}

}  // namespace

BENCHMARK(BM_Leiaute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrestacaoPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return ProgramaBench::roda(argc, argv, QDateTime(QDate(2026, 12, 12), QTime(15, 47)), [](const QString &pasta) {
        g_pdf = QDir(pasta).filePath(QStringLiteral("prestacao.pdf"));
        return criaDados();
    });
}
