// The main window's process list, its searches, the advance picker and the
// supplier type-ahead over a database of a municipality that has kept
// decades of processes in one file: 100,000 requisitions over 25 years with
// their advances (or, with --size=1000000, 999,900 over 100 years), and
// 1,000,000 expense lines of 3,000 suppliers.
//
//   bench_lista [--size=100000|1000000] [--plans] [--memory] [benchmark options]
//
// Each case times the call and the list laid out and painted, and is
// printed at the end beside its floor, as a ratio: what the case reads,
// stepped through the SQLite API with every column read once.
//   BM_Bruto/filtro:N        floor of filter N (the filter's statement; for
//                            filter 0 the six-way view it replaced)
//   BM_BrutoTabelas          the six tables the list of every process reads
//   BM_BrutoAlerta           floor of the deadline alert
//   BM_Filtro/filtro:N       filter N of the main window, list unsorted
//   BM_Cabecalho/coluna:C    a click on header C of the list of every process
//   BM_FiltroOrdenado        filter 0 again while sorted by RESPONSAVEL
//   BM_FiltroSelecionado     filter 0 again with a row chosen (kept selected)
//   BM_Alerta                the deadline alert built, shown and painted
//   BM_Completa/digitado:D   one keystroke of the supplier type-ahead
//   BM_BrutoCompleta         its floor: one range look-up of the plain index
//   BM_Nome/nome:N           the name search of the process list
//   BM_BrutoNome             its statement
//   BM_Procura               the picker of closed advances, built, shown and painted
//   BM_BrutoProcura          its statement
//   BM_ProcuraCabecalho      a click on a header of the picker
// --plans prints the query plan of every statement first. --memory prints
// the peak resident memory that the list of 300 rows (filter 4) and of
// every process (filter 0) adds to the program, and the picker's list of
// the open and of the closed advances, each the median of five programs
// of their own. The database is built in a temporary folder (seconds; a
// minute or two at a million), or once in the folder named by the
// environment variable BENCH_FOLDER and read again by later runs.
#include "advances/main/frmOficce.h"
#include "advances/processes/LinhasProcesso.h"
#include "advances/processes/cTodos.h"
#include "advances/processes/frmAviso.h"
#include "advances/processes/frmProcura.h"
#include "core/platform/base/Clock.h"
#include "core/platform/base/Formats.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/lists/ListView.h"
#include "core/records/Listas.h"
#include "core/routines/AbreBD.h"
#include "core/startup/Inicio.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QMouseEvent>
#include <QProcess>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>

namespace {

// The size of the database (--size): 100,000 processes, 4,000 a year over
// 25 years, or 999,900, the most the number "0000/00" allows (9,999 a year
// over 100 years). The registers grow with it; the expense lines do not.
struct Tamanho
{
    int requisicoes = 100000;
    int porAno = 4000;
    int primeiroAno = 2002;
    int tomadores = 2000;
};
Tamanho g_tamanho;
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
    const int Requisicoes = g_tamanho.requisicoes;
    const int PorAno = g_tamanho.porAno;
    const int PrimeiroAno = g_tamanho.primeiroAno;
    const int adiantamentos = Requisicoes - SemAdiantamento;
    const QString serie = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
    const QStringList passos = {
        QStringLiteral("BEGIN"),
        serie.arg(19) + QStringLiteral("INSERT INTO Orgao (ORGAO) SELECT 'Secretaria Municipal ' || (i + 1) FROM n"),
        serie.arg(99) + QStringLiteral("INSERT INTO Executor (IDORGAO, NOME, FUNCAO, ATIVO) "
                                       "SELECT i % 20 + 1, 'Ordenador ' || (i + 1), 'Secretário', 1 FROM n"),
        serie.arg(g_tamanho.tomadores - 1) + QStringLiteral("INSERT INTO Tomador (NOME1, CARGO, ATIVO) "
                                                            "SELECT 'Servidor Público ' || (i + 1), 'Agente', 1 FROM n"),
        serie.arg(49) + QStringLiteral("INSERT INTO Tipos (IDORGAO, TIPO, PRAZO, ATIVO) "
                                       "SELECT i % 20 + 1, 'Tipo ' || (i + 1), '30 dias', 1 FROM n"),
        // Requisition i: year PrimeiroAno + i / PorAno, sequence i % PorAno + 1,
        // dated through the year in order.
        serie.arg(Requisicoes - 1)
            + QStringLiteral("INSERT INTO Requisicao (SEQ, DATA, ORGAO, TOMADOR, VALOR, FINALIDADE, JUSTIFICATIVA, FICHA) "
                             "SELECT (i % %1 + 1) * 100 + (%2 + i / %1) % 100, "
                             "date(printf('%04d-01-01', %2 + i / %1), '+' || ((i % %1) * 340 / %1) || ' days'), "
                             "i % 100 + 1, i % %3 + 1, 1000000 + (i % 500) * 10000, i % 50 + 1, "
                             "'Justificativa da requisição ' || i, '100' FROM n")
                  .arg(PorAno)
                  .arg(PrimeiroAno)
                  .arg(g_tamanho.tomadores),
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
        // 3,000 suppliers, written as offices write them: in capitals or
        // not, with accents or without.
        serie.arg(Despesas - 1)
            + QStringLiteral("INSERT INTO PrestContas (PROCESSO, DATA, ORDEM, HISTORICO, DESPESAS, ID_VIAGEM) "
                             "SELECT a.EMPENHO, a.RETIRADA, 'NF ' || n.i, "
                             "CASE n.i % 8 WHEN 0 THEN 'FORNECEDOR ' WHEN 1 THEN 'Fornecedor ' "
                             "WHEN 2 THEN 'Farmácia São João ' WHEN 3 THEN 'FARMACIA SAO JOAO ' "
                             "WHEN 4 THEN 'Ótica Central ' WHEN 5 THEN 'AUTO POSTO TREVO ' "
                             "WHEN 6 THEN 'Padaria Pão de Açúcar ' ELSE 'papelaria d''ávila ' END "
                             "|| (n.i % 3000), "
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

// The statement of a filter or search of the main window with its values.
QString instrucao(const cTodos::Busca &busca, QVariantList *valores)
{
    QString sql;
    cTodos::Instrucao(busca, &sql, valores);
    return sql;
}

QVariantList valoresDoAlerta()
{
    return {Fmt::isoDate(cTodos::Ultimo_Prazo(Clock::now()))};
}

void mostraPlanos()
{
    QTextStream out(stdout);
    const auto plano = [&out](const QString &nome, const QString &sql, const QVariantList &valores) {
        QSqlQuery q(Database::connection());
        q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        for (const QVariant &v : valores)
            q.addBindValue(v);
        q.exec();
        out << nome << ": " << sql << "\n";
        while (q.next())
            out << "    " << q.value(3).toString() << "\n";
    };
    for (int opcao = 0; opcao <= 9; ++opcao) {
        QVariantList valores;
        const QString sql = instrucao({opcao, 1226, QStringLiteral("servidor 12")}, &valores);
        plano(QStringLiteral("opção %1").arg(opcao), sql, valores);
    }
    for (const QString &sql : LinhasProcesso::InstrucoesTodas())
        plano(QStringLiteral("opção 0, lida"), sql, {});
    plano(QStringLiteral("alerta"), cTodos::InstrucaoAviso(), valoresDoAlerta());
    out.flush();
}

sqlite3 *conexao()
{
    const QVariant v = Database::connection().driver()->handle();
    return *static_cast<sqlite3 *const *>(v.constData());
}

// The floor of a list of a statement's rows: the statement stepped through
// the SQLite API, every column of every row read once.
int passoBruto(const QString &sql, const QVariantList &valores)
{
    sqlite3_stmt *st = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(conexao(), utf8.constData(), int(utf8.size()), &st, nullptr) != SQLITE_OK)
        return -1;
    for (int i = 0; i < valores.size(); ++i) {
        const QByteArray v = valores.at(i).toString().toUtf8();
        sqlite3_bind_text(st, i + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
    }
    const int colunas = sqlite3_column_count(st);
    int linhas = 0;
    qint64 soma = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++linhas;
        for (int c = 0; c < colunas; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER: soma += sqlite3_column_int64(st, c); break;
            case SQLITE_FLOAT: soma += qint64(sqlite3_column_double(st, c)); break;
            case SQLITE_TEXT: soma += *sqlite3_column_text(st, c); break;
            default: break;
            }
        }
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(soma);
    return linhas;
}

// A fresh main window as the program shows it (its filter 1 listed), without its alert.
void janelaNova()
{
    delete g_janela;
    g_janela = new frmOficce;
    if (auto *timer = g_janela->findChild<QTimer *>(QStringLiteral("Timer1")))
        timer->stop();
    g_janela->show();
    QCoreApplication::processEvents();
}

ListView *lista()
{
    return g_janela->ListView1();
}

// A click on a column header, as the mouse gives it.
void clicaCabecalho(ListView *l, int coluna)
{
    QHeaderView *h = l->header();
    const QPointF p(h->sectionViewportPosition(coluna) + 10, h->height() / 2);
    const QPointF global = h->viewport()->mapToGlobal(p);
    QMouseEvent press(QEvent::MouseButtonPress, p, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(h->viewport(), &press);
    QApplication::sendEvent(h->viewport(), &release);
}

int preenche(const cTodos::Busca &busca)
{
    const int linhas = gTodos().Lista_Movimento(lista(), busca, g_janela->sbStatusBar());
    // The list as the user sees it: laid out and painted.
    QCoreApplication::processEvents();
    return linhas;
}

void BM_Bruto(benchmark::State &state)
{
    QVariantList valores;
    const QString sql = instrucao({int(state.range(0))}, &valores);
    int linhas = 0;
    for (auto _ : state)
        linhas = passoBruto(sql, valores);
    state.counters["linhas"] = linhas;
}

void BM_BrutoTabelas(benchmark::State &state)
{
    const QStringList sql = LinhasProcesso::InstrucoesTodas();
    for (auto _ : state) {
        for (const QString &s : sql)
            passoBruto(s, {});
    }
    state.counters["linhas"] = g_tamanho.requisicoes;
}

void BM_BrutoAlerta(benchmark::State &state)
{
    int linhas = 0;
    for (auto _ : state)
        linhas = passoBruto(cTodos::InstrucaoAviso(), valoresDoAlerta());
    state.counters["linhas"] = linhas;
}

void BM_Filtro(benchmark::State &state)
{
    janelaNova();
    const int opcao = int(state.range(0));
    int linhas = 0;
    for (auto _ : state)
        linhas = preenche({opcao});
    if (linhas < 0)
        state.SkipWithError("the list failed");
    state.counters["linhas"] = linhas;
}

void BM_Cabecalho(benchmark::State &state)
{
    janelaNova();
    const int linhas = preenche({cTodos::Todos});
    const int coluna = int(state.range(0));
    for (auto _ : state) {
        clicaCabecalho(lista(), coluna);
        QCoreApplication::processEvents();
    }
    if (lista()->sortColumn() != coluna)
        state.SkipWithError("the header did not sort");
    state.counters["linhas"] = linhas;
}

void BM_FiltroOrdenado(benchmark::State &state)
{
    janelaNova();
    preenche({cTodos::Todos});
    clicaCabecalho(lista(), cTodos::ColResponsavel);
    int linhas = 0;
    for (auto _ : state)
        linhas = preenche({cTodos::Todos});
    if (lista()->sortColumn() != cTodos::ColResponsavel)
        state.SkipWithError("the list lost its order");
    state.counters["linhas"] = linhas;
}

void BM_FiltroSelecionado(benchmark::State &state)
{
    janelaNova();
    gFiltroLista() = cTodos::Todos;
    g_janela->Atualiza_grid();
    lista()->selectKey(lista()->row(lista()->count() / 2).key());
    const QString escolhida = g_janela->Tag();
    for (auto _ : state) {
        g_janela->Atualiza_grid();
        QCoreApplication::processEvents();
    }
    if (escolhida.isEmpty() || g_janela->Tag() != escolhida || !lista()->selectedRow())
        state.SkipWithError("the chosen row was lost");
    state.counters["linhas"] = lista()->count();
}

void BM_Alerta(benchmark::State &state)
{
    janelaNova();
    int linhas = 0;
    for (auto _ : state) {
        auto *aviso = new frmAviso;
        aviso->show();
        QCoreApplication::processEvents();
        linhas = aviso->findChild<ListView *>(QStringLiteral("lvList"))->count();
        delete aviso;
    }
    state.counters["linhas"] = linhas;
}

// The supplier type-ahead: what is typed, and the range of the plain index
// that holds its completion in binary order (its floor: one look-up).
struct Digitado
{
    const char *texto, *de, *ate;
};
const Digitado Digitados[] = {
    {"f", "F", "G"},                                                           // the first of many
    {"farmacia sao joao 12", "FARMACIA SAO JOAO 12", "FARMACIA SAO JOAO 13"},  // accents and case ignored
    {"x", "X", "Y"},                                                           // none begins so
};

void BM_Completa(benchmark::State &state)
{
    const Digitado &d = Digitados[state.range(0)];
    const QString texto = QString::fromUtf8(d.texto);
    QString completado;
    for (auto _ : state)
        completado = Consulta_combo(nullptr, QStringLiteral("PrestContas"), texto, QStringLiteral("HISTORICO"));
    state.SetLabel(QStringLiteral("%1 -> %2").arg(texto, completado).toStdString());
    state.counters["linhas"] = Despesas;
}

void BM_BrutoCompleta(benchmark::State &state)
{
    const Digitado &d = Digitados[state.range(0)];
    const QString sql = QStringLiteral("SELECT HISTORICO FROM PrestContas WHERE HISTORICO >= ? AND HISTORICO < ? "
                                       "ORDER BY HISTORICO LIMIT 1");
    for (auto _ : state)
        passoBruto(sql, {QString::fromUtf8(d.de), QString::fromUtf8(d.ate)});
    state.counters["linhas"] = Despesas;
}

// The name search of the process list ("Localizar", every process of a
// servant): one servant's name, and a part of a name that a tenth of the
// servants have.
const char *const Nomes[] = {"servidor publico 1234", "servidor publico 12"};

void BM_Nome(benchmark::State &state)
{
    janelaNova();
    const cTodos::Busca busca{cTodos::NomeTodos, 0, QString::fromUtf8(Nomes[state.range(0)])};
    int linhas = 0;
    for (auto _ : state)
        linhas = preenche(busca);
    state.counters["linhas"] = linhas;
}

void BM_BrutoNome(benchmark::State &state)
{
    QVariantList valores;
    const QString sql = instrucao({cTodos::NomeTodos, 0, QString::fromUtf8(Nomes[state.range(0)])}, &valores);
    int linhas = 0;
    for (auto _ : state)
        linhas = passoBruto(sql, valores);
    state.counters["linhas"] = linhas;
}

ListView *listaDaProcura(frmProcura *procura)
{
    return procura->findChild<ListView *>(QStringLiteral("ListView1"));
}

// The picker of closed advances, opened from the accounting print wizard:
// built, filled, shown and painted.
void BM_Procura(benchmark::State &state)
{
    janelaNova();
    int linhas = 0;
    for (auto _ : state) {
        auto *procura = new frmProcura(frmProcura::Origem::Tab3);
        procura->show();
        QCoreApplication::processEvents();
        linhas = listaDaProcura(procura)->count();
        delete procura;
    }
    state.counters["linhas"] = linhas;
}

// What the picker reads, stepped through the SQLite API.
void BM_BrutoProcura(benchmark::State &state)
{
    QVariantList valores;
    const QString sql = cTodos::InstrucaoProcura(cTodos::ProcuraEncerrados, QString(), &valores);
    int linhas = 0;
    for (auto _ : state)
        linhas = passoBruto(sql, valores);
    state.counters["linhas"] = linhas;
}

void BM_ProcuraCabecalho(benchmark::State &state)
{
    janelaNova();
    auto *procura = new frmProcura(frmProcura::Origem::Tab3);
    procura->show();
    QCoreApplication::processEvents();
    ListView *l = listaDaProcura(procura);
    const int coluna = int(state.range(0));
    for (auto _ : state) {
        clicaCabecalho(l, coluna);
        QCoreApplication::processEvents();
    }
    if (l->sortColumn() != coluna)
        state.SkipWithError("the header did not sort");
    state.counters["linhas"] = l->count();
    delete procura;
}

// The median (or the one measure) of each case, for the table at the end.
class Relatorio : public benchmark::ConsoleReporter
{
public:
    Relatorio()
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            if (r.error_occurred)
                continue;
            const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (!mediana && r.run_type != Run::RT_Iteration)
                continue;
            Caso &c = casos[r.run_name.str()];
            if (mediana || !c.mediana) {
                c.ms = r.GetAdjustedRealTime() * (r.time_unit == benchmark::kMillisecond ? 1.0 : 1e-3);
                c.mediana = mediana;
                const auto l = r.counters.find("linhas");
                c.linhas = l == r.counters.end() ? 0 : int(l->second.value);
            }
        }
    }

    void tabela() const
    {
        struct Linha
        {
            const char *caso, *piso, *meta;
        };
        const Linha linhas[] = {
            {"BM_Filtro/filtro:0", "BM_BrutoTabelas", "<= 1.5 x its reads"},
            {"BM_Filtro/filtro:0", "BM_Bruto/filtro:0", "(the view)"},
            {"BM_Filtro/filtro:1", "BM_Bruto/filtro:1", "< 25 ms"},
            {"BM_Filtro/filtro:2", "BM_Bruto/filtro:2", "< 25 ms"},
            {"BM_Filtro/filtro:3", "BM_Bruto/filtro:3", "< 25 ms"},
            {"BM_Filtro/filtro:4", "BM_Bruto/filtro:4", "< 25 ms"},
            {"BM_Cabecalho/coluna:0", "BM_BrutoTabelas", "< 150 ms"},
            {"BM_Cabecalho/coluna:2", "BM_BrutoTabelas", "< 150 ms"},
            {"BM_Cabecalho/coluna:5", "BM_BrutoTabelas", "< 150 ms"},
            {"BM_Cabecalho/coluna:4", "BM_BrutoTabelas", "< 150 ms"},
            {"BM_FiltroOrdenado", "BM_BrutoTabelas", ""},
            {"BM_FiltroOrdenado", "BM_Filtro/filtro:0", "<= 1.2"},
            {"BM_FiltroSelecionado", "BM_BrutoTabelas", ""},
            {"BM_Alerta", "BM_BrutoAlerta", "< 25 ms"},
            {"BM_Completa/digitado:0", "BM_BrutoCompleta/digitado:0", "< 10 ms"},
            {"BM_Completa/digitado:1", "BM_BrutoCompleta/digitado:1", "< 10 ms"},
            {"BM_Completa/digitado:2", "BM_BrutoCompleta/digitado:2", "< 10 ms"},
            {"BM_Nome/nome:0", "BM_BrutoNome/nome:0", "< 50 ms"},
            {"BM_Nome/nome:1", "BM_BrutoNome/nome:1", ""},
            {"BM_Procura", "BM_BrutoProcura", "< 300 ms"},
            {"BM_ProcuraCabecalho/coluna:1", "BM_BrutoProcura", "< 150 ms"},
            {"BM_ProcuraCabecalho/coluna:3", "BM_BrutoProcura", "< 150 ms"},
        };
        std::printf("\n%-30s %8s %9s  %-28s %9s %7s  %s\n", "case", "rows", "ms", "floor", "floor ms", "ratio",
                    "target");
        for (const Linha &l : linhas) {
            const auto c = casos.find(l.caso);
            const auto p = casos.find(l.piso);
            if (c == casos.end() || p == casos.end())
                continue;
            std::printf("%-30s %8d %9.3f  %-28s %9.3f %7.2f  %s\n", l.caso, c->second.linhas, c->second.ms, l.piso,
                        p->second.ms, c->second.ms / p->second.ms, l.meta);
        }
    }

private:
    struct Caso
    {
        double ms = 0;
        int linhas = 0;
        bool mediana = false;
    };
    std::map<std::string, Caso> casos;
};

// Resident memory of this program, in kB: now (VmRSS) and at its peak (VmHWM).
qint64 memoria(const char *campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linha : f.readAll().split('\n')) {
        if (linha.startsWith(campo))
            return linha.mid(int(std::strlen(campo))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// In a program of its own: the main window shown with its list emptied
// (a search that finds nothing), the peak counted again from there, then
// the list of `opcao` filled and painted; or, for the advance picker
// (`procura`), the picker shown with its list emptied the same way, then
// the picker's list of `opcao` (cTodos::Procura). Prints "rows kB-now kB-added".
int medeMemoria(bool procura, int opcao)
{
    janelaNova();
    preenche({cTodos::PorProcesso, 0});
    frmProcura *picker = nullptr;
    if (procura) {
        picker = new frmProcura(frmProcura::Origem::PrestContas);
        picker->show();
        gTodos().Lista_Procura(listaDaProcura(picker), cTodos::ProcuraNome,
                               QStringLiteral("nenhum servidor se chama assim"));
        QCoreApplication::processEvents();
    }
    const qint64 vazio = memoria("VmRSS:");
    // Counts the peak from here on.
    QFile limpa(QStringLiteral("/proc/self/clear_refs"));
    if (!limpa.open(QIODevice::WriteOnly) || limpa.write("5") != 1)
        return 1;
    limpa.close();
    int linhas = 0;
    if (procura) {
        gTodos().Lista_Procura(listaDaProcura(picker), opcao);
        QCoreApplication::processEvents();
        linhas = listaDaProcura(picker)->count();
    } else {
        linhas = preenche({opcao});
    }
    std::printf("%d %lld %lld\n", linhas, vazio, memoria("VmHWM:") - vazio);
    delete picker;
    return 0;
}

void relatorioDeMemoria(const QString &programa)
{
    QTextStream out(stdout);
    // The rows listed and the bytes the peak grew by, median and range.
    struct Medida
    {
        qint64 linhas = 0, bytes = 0, menor = 0, maior = 0;
    };
    const auto mede = [&](const QString &caso) {
        Medida m;
        QList<qint64> bytes;
        for (int i = 0; i < 5; ++i) {
            QProcess p;
            p.start(programa, {QStringLiteral("--memory-child=") + caso, QStringLiteral("--size=%1").arg(g_tamanho.requisicoes)});
            p.waitForFinished(300000);
            const QList<QByteArray> v = p.readAllStandardOutput().trimmed().split(' ');
            if (v.size() != 3)
                return Medida();
            m.linhas = v[0].toLongLong();
            bytes << v[2].toLongLong() * 1024;
        }
        std::sort(bytes.begin(), bytes.end());
        m.bytes = bytes.at(bytes.size() / 2);
        m.menor = bytes.first();
        m.maior = bytes.last();
        return m;
    };
    const auto porLinha = [](qint64 bytes, qint64 linhas) { return linhas > 0 ? double(bytes) / double(linhas) : 0.0; };
    const auto relata = [&](const char *titulo, const Medida &poucas, const Medida &muitas) {
        out << titulo;
        for (const Medida &m : {poucas, muitas})
            out << QStringLiteral("  %1 rows: %2 kB (%3 to %4), %5 bytes a row (%6 to %7)\n")
                       .arg(m.linhas)
                       .arg(m.bytes / 1024)
                       .arg(m.menor / 1024)
                       .arg(m.maior / 1024)
                       .arg(porLinha(m.bytes, m.linhas), 0, 'f', 1)
                       .arg(porLinha(m.menor, m.linhas), 0, 'f', 1)
                       .arg(porLinha(m.maior, m.linhas), 0, 'f', 1);
        if (muitas.linhas > poucas.linhas)
            out << QStringLiteral("  between them: %1 bytes a row\n")
                       .arg(porLinha(muitas.bytes - poucas.bytes, muitas.linhas - poucas.linhas), 0, 'f', 1);
        out.flush();
    };
    relata("\nPeak resident memory the list adds to the program (median of five programs of their own each;\n"
           "resident memory counts whole pages of 4 kB):\n",
           mede(QStringLiteral("L%1").arg(cTodos::SoRequisicaoDoAno)), mede(QStringLiteral("L%1").arg(cTodos::Todos)));
    relata("\nThe same for the advance picker's list (withdrawn and open; closed):\n",
           mede(QStringLiteral("P%1").arg(cTodos::ProcuraRetirados)),
           mede(QStringLiteral("P%1").arg(cTodos::ProcuraEncerrados)));
}

// Takes an option out of the arguments: "--name" whole, or "--name=" with its value.
bool tiraOpcao(int &argc, char **argv, const char *opcao, QByteArray *valor = nullptr)
{
    const size_t n = std::strlen(opcao);
    for (int i = 1; i < argc; ++i) {
        if (valor ? std::strncmp(argv[i], opcao, n) == 0 : std::strcmp(argv[i], opcao) == 0) {
            if (valor)
                *valor = QByteArray(argv[i] + n);
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            return true;
        }
    }
    return false;
}

}  // namespace

BENCHMARK(BM_Bruto)->ArgName("filtro")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrutoTabelas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrutoAlerta)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filtro)->ArgName("filtro")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cabecalho)
    ->ArgName("coluna")
    ->Arg(cTodos::ColProcesso)
    ->Arg(cTodos::ColData)
    ->Arg(cTodos::ColValor)
    ->Arg(cTodos::ColResponsavel)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiltroOrdenado)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiltroSelecionado)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Alerta)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Completa)->ArgName("digitado")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrutoCompleta)->ArgName("digitado")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Procura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrutoProcura)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProcuraCabecalho)->ArgName("coluna")->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nome)->ArgName("nome")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrutoNome)->ArgName("nome")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QByteArray filho;
    const bool ehFilho = tiraOpcao(argc, argv, "--memory-child=", &filho);
    const bool planos = tiraOpcao(argc, argv, "--plans");
    const bool memoriaPedida = !ehFilho && tiraOpcao(argc, argv, "--memory");
    QByteArray tamanho;
    if (tiraOpcao(argc, argv, "--size=", &tamanho) && tamanho.toInt() >= 999900)
        g_tamanho = {999900, 9999, 1927, 20000};
    else if (!tamanho.isEmpty() && tamanho.toInt() != 100000) {
        std::fprintf(stderr, "--size takes 100000 or 1000000\n");
        return 1;
    }
    QApplication app(argc, argv);
    Inicio::prepare();
    if (!ehFilho)
        benchmark::Initialize(&argc, argv);

    QTemporaryDir pasta;
    if (!qEnvironmentVariableIsSet("BENCH_FOLDER"))
        qputenv("BENCH_FOLDER", pasta.path().toUtf8());
    qputenv("VERBALIA_HOME", qgetenv("BENCH_FOLDER"));
    Clock::set(QDate(2026, 12, 12));
    QString erro;
    if (!Inicio::preparaPasta(&erro) || Abre_Banco() != 0) {
        std::fprintf(stderr, "program folder: %s %s\n", qPrintable(erro), qPrintable(Err::description()));
        return 1;
    }
    if (ehFilho)
        return medeMemoria(filho.startsWith('P'), filho.mid(1).toInt());
    QElapsedTimer t;
    t.start();
    // A folder kept with BENCH_FOLDER is built once and read again by later runs.
    const qint64 guardadas = Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM Requisicao")).toLongLong();
    if (guardadas == 0 && !criaDados())
        return 1;
    if (guardadas != 0 && guardadas != g_tamanho.requisicoes) {
        std::fprintf(stderr, "the database in BENCH_FOLDER holds %lld processes, not %d: give its --size\n",
                     guardadas, g_tamanho.requisicoes);
        return 1;
    }
    std::fprintf(stderr, "database built in %.1f s\n", double(t.elapsed()) / 1000.0);
    if (planos)
        mostraPlanos();

    Relatorio relatorio;
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    benchmark::Shutdown();
    relatorio.tabela();
    delete g_janela;
    g_janela = nullptr;
    if (memoriaPedida)
        relatorioDeMemoria(QCoreApplication::applicationFilePath());
    Fecha_Banco();
    return 0;
}
