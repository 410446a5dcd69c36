/*
 * Fills the process list and two smaller lists of advances. Instrucao turns an option into the SQL
 * of a saved query (Sel_Req_left or Sel_Req_inner) plus its bound values. Lista_Movimento runs
 * that SQL through a SqlCursor, turns each row into a LinhaProcesso (sharing repeated names
 * through Nomes), orders the rows in memory by the option's order and adds them in one call while
 * sorting and painting are paused. Lista_Aviso and Lista_Procura hand their own SQL and a
 * FormaLista of columns to Preenche_Lista. gTodos gives the shared instance.
 */
#include "advances/cTodos.h"

#include "advances/Imagens.h"
#include "core/Numeros.h"
#include "core/AppContext.h"
#include "core/CursorEspera.h"
#include "core/Rotinas.h"
#include "core/platform/Clock.h"
#include "core/platform/Database.h"
#include "core/platform/Err.h"
#include "core/platform/Formats.h"
#include "core/platform/ListView.h"
#include "core/platform/Money.h"
#include "core/platform/SqlCursor.h"
#include "core/platform/StatusBar.h"

#include <QApplication>

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <limits>
#include <optional>

namespace {

// Positions of the columns of the saved queries Sel_Req_left and Sel_Req_inner.
enum ColunaConsulta {
    // novaLinha reads every column by these positions, so their order has to match the column
    // order of both saved queries.
    cSeq, cData, cValor, cExecutor, cOrgao, cNome1, cTipo, cEmpenho, cAbertura, cRetirada,
    cFecharEm, cFechamento, cDias
};

// The order of the rows of an option.
enum class Ordem {
    AberturaDesc, // newest opening first, requisitions without one last
    SeqDesc,      // highest process number first
    Data,         // the saved queries' own order: by requisition date, then number
};

// Three-way comparison giving -1, 0 or 1; two empty dates compare equal.
int compara(const QDate &a, const QDate &b)
{
    // An empty date comes before every date.
    const qint64 x = a.isValid() ? a.toJulianDay() : std::numeric_limits<qint64>::min();
    const qint64 y = b.isValid() ? b.toJulianDay() : std::numeric_limits<qint64>::min();
    return x < y ? -1 : (y < x ? 1 : 0);
}

// The same three-way result for whole numbers, used for money units, day counts and process
// numbers.
int compara(qint64 a, qint64 b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// One row of the process list. It keeps the values of its process and
// gives the texts, icon and sort values when the list asks for them, so
// that filling the list costs little more than reading the rows: a list of
// decades of processes shows only the rows on the screen.
class LinhaProcesso : public ListItem
{
public:
    qint64 seq = 0;
    qint64 empenho = 0;
    QDate dataReq, abertura, retirada, fecharEm, fechamento;
    Money valor;
    QString orgao, nome1, tipo;
    qint64 dias = 0;
    // dias alone cannot tell an empty DIAS column from a real count, so temDias keeps that apart
    // for the text, the sort value and the comparison.
    bool temDias = false;

    // The icon state is checked from the last stage back: a closing date wins over a withdrawal
    // date, so a closed advance is never shown as open, and with neither it is a bare requisition.
    int estado() const
    {
        if (fechamento.isValid())
            return Imagens::AdiantamentoEncerrado;
        return retirada.isValid() ? Imagens::AdiantamentoAberto : Imagens::SoRequisicao;
    }

    QString texto(int column) const
    {
        switch (column) {
        case cTodos::ColProcesso: return Formata_Processo(seq);
        // An empenho of 0 gives an empty cell instead of a formatted number.
        case cTodos::ColEmpenho: return empenho == 0 ? QString() : Formata_Empenho(empenho);
        case cTodos::ColData: return Fmt::date(dataReq);
        case cTodos::ColSecretaria: return orgao;
        case cTodos::ColResponsavel: return nome1;
        case cTodos::ColValor: return valor.toString();
        case cTodos::ColTipo: return tipo;
        case cTodos::ColAbertura: return Fmt::date(abertura);
        case cTodos::ColRetirada: return Fmt::date(retirada);
        case cTodos::ColFecharEm: return Fmt::date(fecharEm);
        case cTodos::ColFechamento: return Fmt::date(fechamento);
        case cTodos::ColDias: return temDias ? QString::number(dias) : QString();
        default: return QString();
        }
    }

    // The values behind SortRole: dates as QDate, money as its whole units, the day count; an
    // empty date or a missing count gives a null QVariant, and text columns give none at all.
    QVariant valorOrdem(int column) const
    {
        const auto dataOuNada = [](const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(); };
        switch (column) {
        case cTodos::ColData: return dataOuNada(dataReq);
        case cTodos::ColValor: return QVariant::fromValue<qint64>(valor.units());
        case cTodos::ColAbertura: return dataOuNada(abertura);
        case cTodos::ColRetirada: return dataOuNada(retirada);
        case cTodos::ColFecharEm: return dataOuNada(fecharEm);
        case cTodos::ColFechamento: return dataOuNada(fechamento);
        case cTodos::ColDias: return temDias ? QVariant::fromValue<qint64>(dias) : QVariant();
        default: return QVariant();
        }
    }

    // Every cell is worked out on demand from the fields: display, edit and tooltip share one
    // text, the icon appears only in the process column, the value column is right-aligned,
    // KeyRole on column 0 gives the process number, and any other role goes to ListItem.
    QVariant data(int column, int role) const override
    {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
        case Qt::ToolTipRole:
            return texto(column);
        case Qt::DecorationRole:
            return column == cTodos::ColProcesso ? QVariant(Imagens::estado(estado())) : QVariant();
        case Qt::TextAlignmentRole:
            if (column == cTodos::ColValor)
                return QVariant::fromValue(int(Qt::AlignRight | Qt::AlignVCenter));
            return QVariant();
        case ListItem::KeyRole:
            return column == 0 ? QVariant::fromValue<qint64>(seq) : QVariant();
        case ListItem::SortRole:
            return valorOrdem(column);
        default:
            return ListItem::data(column, role);
        }
    }

    // Column sorts compare the values themselves.
    bool operator<(const QTreeWidgetItem &other) const override
    {
        // The other item may not be a LinhaProcesso; then ListItem's own comparison decides.
        const auto *outra = dynamic_cast<const LinhaProcesso *>(&other);
        if (!outra)
            return ListItem::operator<(other);
        const LinhaProcesso &o = *outra;
        // The column comes from the tree's current sort column; with no tree it is 0, which ends
        // in the default case.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        int c = 0;
        switch (column) {
        case cTodos::ColData: c = compara(dataReq, o.dataReq); break;
        case cTodos::ColValor: c = compara(valor.units(), o.valor.units()); break;
        case cTodos::ColAbertura: c = compara(abertura, o.abertura); break;
        case cTodos::ColRetirada: c = compara(retirada, o.retirada); break;
        case cTodos::ColFecharEm: c = compara(fecharEm, o.fecharEm); break;
        case cTodos::ColFechamento: c = compara(fechamento, o.fechamento); break;
        case cTodos::ColDias:
            // A row without days sorts before any row with days, whatever the count: missing
            // against 5 gives -1.
            c = temDias != o.temDias ? (temDias ? 1 : -1) : compara(dias, o.dias);
            break;
        // Text columns and the process column keep ListItem's comparison.
        default: return ListItem::operator<(other);
        }
        // Equal values hand the tie to ListItem's comparison so that ties still get an order.
        return c != 0 ? c < 0 : ListItem::operator<(other);
    }
};

// The names repeat from row to row: the rows of one list share one copy
// of each, which also makes the list quicker to empty.
class Nomes
{
public:
    // Looks the column's raw bytes up in the cache and converts them with c.text only the first
    // time those bytes appear; every later row with the same bytes gets the stored QString.
    QString operator()(const SqlCursor &c, int column)
    {
        const QByteArray bytes = c.bytes(column);
        // The string_view key lets find search without building a std::string; one is built only
        // when a new name is stored.
        const std::string_view chave(bytes.constData(), size_t(bytes.size()));
        auto it = m_vistos.find(chave);
        if (it == m_vistos.end())
            it = m_vistos.emplace(std::string(chave), c.text(column)).first;
        return it->second;
    }

private:
    // is_transparent together with std::equal_to<> turns on heterogeneous lookup, so find accepts
    // a string_view against the std::string keys.
    struct Hash
    {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    // Keyed by the raw bytes of the column rather than by the converted text.
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> m_vistos;
};

// Builds one row from the cursor's current record; the item is heap-allocated and belongs to
// nobody until a list takes it. The three name columns go through nomes so that repeated names
// share one copy.
LinhaProcesso *novaLinha(const SqlCursor &c, Nomes &nomes)
{
    auto *l = new LinhaProcesso;
    l->seq = c.int64(cSeq);
    l->dataReq = c.isoDate(cData);
    l->valor = Money::fromUnits(c.int64(cValor));
    l->orgao = nomes(c, cOrgao);
    l->nome1 = nomes(c, cNome1);
    l->tipo = nomes(c, cTipo);
    l->empenho = c.int64(cEmpenho);
    l->abertura = c.isoDate(cAbertura);
    l->retirada = c.isoDate(cRetirada);
    l->fecharEm = c.isoDate(cFecharEm);
    l->fechamento = c.isoDate(cFechamento);
    // temDias comes from the NULL check itself, not from the integer read next.
    l->temDias = !c.isNull(cDias);
    l->dias = c.int64(cDias);
    return l;
}

Ordem ordemDe(int opcao)
{
    switch (opcao) {
    case cTodos::Todos: return Ordem::AberturaDesc;
    case cTodos::NaoEncerradosDoAno:
    case cTodos::SoRequisicaoDoAno: return Ordem::SeqDesc;
    default: return Ordem::Data;
    }
}

// The rows are put in order here rather than by the database, which would
// sort the whole joined rows (most of the time of a list of every process).
void ordena(QList<LinhaProcesso *> &linhas, Ordem ordem)
{
    switch (ordem) {
    case Ordem::AberturaDesc:
        // Each compara takes b before a, which gives descending order; since an empty date
        // compares lowest, rows with no opening fall to the end. Ties go to the requisition date,
        // then to the number, both descending.
        std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaProcesso *a, const LinhaProcesso *b) {
            int c = compara(b->abertura, a->abertura);
            if (c == 0)
                c = compara(b->dataReq, a->dataReq);
            if (c == 0)
                c = compara(b->seq, a->seq);
            return c < 0;
        });
        break;
    case Ordem::SeqDesc:
        // stable_sort keeps the reading order among rows with the same number.
        std::stable_sort(linhas.begin(), linhas.end(),
                         [](const LinhaProcesso *a, const LinhaProcesso *b) { return a->seq > b->seq; });
        break;
    case Ordem::Data:
        // Ascending by requisition date, empty dates first, then by number.
        std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaProcesso *a, const LinhaProcesso *b) {
            const int c = compara(a->dataReq, b->dataReq);
            return c != 0 ? c < 0 : a->seq < b->seq;
        });
        break;
    }
}

} // namespace

// The twelve headers of the process list; LinhaProcesso gives one text per Col value, so the
// headers and those values have to stay in step.
QStringList cTodos::titulos()
{
    return {QStringLiteral("N°."),        QStringLiteral("EMPENHO"),    QStringLiteral("DATA"),
            QStringLiteral("SECRETARIA"), QStringLiteral("RESPONSAVEL"), QStringLiteral("VALOR"),
            QStringLiteral("TIPO"),       QStringLiteral("ABERTURA"),   QStringLiteral("RETIRADA"),
            QStringLiteral("FECHAR EM"),  QStringLiteral("FECHAMENTO"), QStringLiteral("DIAS")};
}

// Fills sql and valores for an option; valores is cleared first in every case, and an unknown
// option also clears sql and returns false. For year Y the this-year filter binds 1 January of Y
// and 1 January of Y+1, so the half-open range takes every date of Y and none of Y+1.
bool cTodos::Instrucao(int opcao, QString *sql, QVariantList *valores) const
{
    const QString left = QStringLiteral("SELECT * FROM Sel_Req_left");
    const QString inner = QStringLiteral("SELECT * FROM Sel_Req_inner");
    // "Of this year": the requisition's date falls in the current year.
    const int ano = Clock::today().year();
    const QString doAno = QStringLiteral("DATA >= ? AND DATA < ?");
    const QVariantList ano2 = {Fmt::isoDate(QDate(ano, 1, 1)), Fmt::isoDate(QDate(ano + 1, 1, 1))};
    // Name filters match the accent-stripped NOME1 against a contains-pattern built from the
    // trimmed Nome; ESCAPE makes the backslash the escape character inside that pattern.
    const QString nome = QStringLiteral("sem_acento(NOME1) LIKE ? ESCAPE '\\'");
    const QVariant padrao = Database::likeContains(Nome.trimmed());

    valores->clear();
    switch (opcao) {
    case Todos:
        *sql = left;
        break;
    case NaoEncerradosDoAno:
        *sql = left + QStringLiteral(" WHERE FECHAMENTO IS NULL AND ") + doAno;
        *valores = ano2;
        break;
    // Abertos and NomeAbertos read the inner saved query; every other option reads the left one.
    case Abertos:
        *sql = inner + QStringLiteral(" WHERE FECHAMENTO IS NULL");
        break;
    case EncerradosDoAno:
        *sql = left + QStringLiteral(" WHERE FECHAMENTO IS NOT NULL AND ") + doAno;
        *valores = ano2;
        break;
    case SoRequisicaoDoAno:
        *sql = left + QStringLiteral(" WHERE ABERTURA IS NULL AND ") + doAno;
        *valores = ano2;
        break;
    case NomeTodos:
        *sql = left + QStringLiteral(" WHERE ") + nome;
        *valores = {padrao};
        break;
    case PorProcesso:
        *sql = left + QStringLiteral(" WHERE SEQ = ?");
        *valores = {QVariant::fromValue<qint64>(Seq)};
        break;
    case NomeNaoEncerradosDoAno:
        *sql = left + QStringLiteral(" WHERE ") + nome + QStringLiteral(" AND FECHAMENTO IS NULL AND ") + doAno;
        *valores = QVariantList{padrao} + ano2;
        break;
    case NomeAbertos:
        *sql = inner + QStringLiteral(" WHERE ") + nome + QStringLiteral(" AND FECHAMENTO IS NULL");
        *valores = {padrao};
        break;
    case NomeEncerrados:
        *sql = left + QStringLiteral(" WHERE ") + nome + QStringLiteral(" AND FECHAMENTO IS NOT NULL");
        *valores = {padrao};
        break;
    default:
        sql->clear();
        return false;
    }
    return true;
}

// Refills lista for an option and returns the row count, or -1 when the option is unknown or the
// read fails. The steps are: build the SQL, pause sorting and painting, clear, read every row,
// order the rows in memory, add them in one call, restore sorting and painting, write the total to
// panel 1 of barra, drop the wait cursor, report any error and emit listaPreenchida.
int cTodos::Lista_Movimento(ListView *lista, int opcao, StatusBar *barra)
{
    QString sql;
    QVariantList valores;
    const bool conhecida = Instrucao(opcao, &sql, &valores);

    // Held in an optional so that the wait cursor can be dropped before the error message box
    // appears.
    std::optional<CursorEspera> espera(std::in_place);
    // Sorting and painting wait until every row is in: a sorted list would
    // place each row on its own, and a painted one lay itself out for each.
    // (Switching sorting off also makes the headers unclickable: only a
    // sorted list has it switched off and on again.)
    const bool ordenada = lista->isSortingEnabled();
    if (ordenada)
        lista->setSortingEnabled(false);
    lista->setUpdatesEnabled(false);
    lista->clear();
    QList<LinhaProcesso *> linhas;
    // With an unknown option ok stays false, so no query runs.
    bool ok = conhecida;
    if (!conhecida)
        Err::raise(ErrorNumber::InvalidCall,
                   QStringLiteral("Chamada de procedimento ou argumento inválido (opção %1).").arg(opcao));
    SqlCursor c;
    if (ok)
        ok = c.exec(sql, valores);
    if (ok) {
        Nomes nomes;
        bool primeira = true;
        while (c.next()) {
            if (primeira) {
                // Lets the emptied list show itself while the rows are read.
                primeira = false;
                lista->setUpdatesEnabled(true);
                // ExcludeUserInputEvents lets the cleared list repaint without letting clicks or
                // keys reach the window in the middle of the load.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                lista->setUpdatesEnabled(false);
            }
            linhas.append(novaLinha(c, nomes));
        }
        // next() returning false does not say whether the rows ran out or the read broke; failed()
        // tells the two apart.
        ok = !c.failed();
    }
    // finish runs on every path, also after a failed exec.
    c.finish();
    // On failure the rows already read are still ordered and shown.
    ordena(linhas, ordemDe(opcao));
    // One call adds every row, so the list lays itself out once; the tree takes ownership of the
    // items here.
    lista->addTopLevelItems(QList<QTreeWidgetItem *>(linhas.cbegin(), linhas.cend()));

    if (ordenada)
        lista->setSortingEnabled(true);
    lista->setUpdatesEnabled(true);
    // The total is written only on success and only when a status bar was given.
    if (ok && barra)
        barra->setPanelText(1, QStringLiteral("Total: %1 Registros Localizados....").arg(linhas.size()));
    espera.reset();
    if (!ok)
        Mostra_Erro(QStringLiteral("Função Lista_Movimento"));
    // Emitted whatever the outcome, after the list is painted again.
    emit listaPreenchida(lista);
    return ok ? int(linhas.size()) : -1;
}

// The four columns of the alert list, with the process number as the key; each field name has to
// match an alias in Lista_Aviso's SELECT.
FormaLista cTodos::formaAviso()
{
    return {{ColunaLista::chave(QStringLiteral("PROC."), 80, QStringLiteral("SEQ"), &Formata_Processo),
             ColunaLista::texto(QStringLiteral("NOME"), 230, QStringLiteral("NOME")),
             ColunaLista::texto(QStringLiteral("FINALIDADE"), 140, QStringLiteral("TIPO")),
             ColunaLista::data(QStringLiteral("FECHAR EM"), 90, QStringLiteral("FECHAR_EM")).alinhada(Qt::AlignCenter)},
            QString()};
}

// Lists the unclosed advances whose deadline is on or before ultimoPrazo, earliest first; the LEFT
// JOINs keep an advance even when its Executor or Tipos row is missing. Returns what
// Preenche_Lista returns.
bool cTodos::Lista_Aviso(ListView *lista, const QDate &ultimoPrazo)
{
    static const QString sql = QStringLiteral(
        "SELECT Requisicao.SEQ AS SEQ, Executor.NOME AS NOME, Tipos.TIPO AS TIPO, "
        "Adiantamento.FECHAR_EM AS FECHAR_EM "
        "FROM Adiantamento "
        "INNER JOIN Requisicao ON Requisicao.SEQ = Adiantamento.PROCESSO "
        "LEFT JOIN Executor ON Executor.ORDEM = Requisicao.ORGAO "
        "LEFT JOIN Tipos ON Tipos.SEQUENCIA = Requisicao.FINALIDADE "
        "WHERE Adiantamento.FECHAMENTO IS NULL AND Adiantamento.FECHAR_EM <= ? "
        "ORDER BY Adiantamento.FECHAR_EM, Requisicao.SEQ");
    return Preenche_Lista(lista, formaAviso(), sql, {Fmt::isoDate(ultimoPrazo)});
}

// Each field names an alias of Lista_Procura's SELECT; EMPENHO is the key column, while PROCESSO
// is only shown.
FormaLista cTodos::formaProcura()
{
    const Qt::Alignment centro = Qt::AlignCenter;
    return {{ColunaLista::chave(QStringLiteral("EMPENHO"), 75, QStringLiteral("EMPENHO"), &Formata_Empenho),
             ColunaLista::texto(QStringLiteral("NOME"), 180, QStringLiteral("NOME1")),
             ColunaLista::texto(QStringLiteral("TIPO"), 105, QStringLiteral("TIPO")),
             ColunaLista::dinheiro(QStringLiteral("VALOR"), 85, QStringLiteral("VALOR")),
             ColunaLista::data(QStringLiteral("RETIRADA"), 80, QStringLiteral("RETIRADA")).alinhada(centro),
             ColunaLista::data(QStringLiteral("FECHAR EM"), 80, QStringLiteral("FECHAR_EM")).alinhada(centro),
             ColunaLista::data(QStringLiteral("ABERTURA"), 80, QStringLiteral("ABERTURA")).alinhada(centro),
             ColunaLista::texto(QStringLiteral("FUNÇÃO"), 125, QStringLiteral("CARGO")),
             ColunaLista::numero(QStringLiteral("PROCESSO"), 70, QStringLiteral("PROCESSO"), &Formata_Processo)},
            QString()};
}

// Every join here is INNER, so an advance whose type or servant row is missing is left out. The
// name and type searches only look at unclosed advances, and an unknown option adds no WHERE and
// lists every advance.
void cTodos::Lista_Procura(ListView *lista, int opcao)
{
    QString sql = QStringLiteral(
        "SELECT Adiantamento.EMPENHO AS EMPENHO, Tomador.NOME1 AS NOME1, Tipos.TIPO AS TIPO, "
        "Requisicao.VALOR AS VALOR, Adiantamento.RETIRADA AS RETIRADA, Adiantamento.FECHAR_EM AS FECHAR_EM, "
        "Adiantamento.ABERTURA AS ABERTURA, Tomador.CARGO AS CARGO, Adiantamento.PROCESSO AS PROCESSO "
        "FROM Adiantamento "
        "INNER JOIN Requisicao ON Requisicao.SEQ = Adiantamento.PROCESSO "
        "INNER JOIN Tipos ON Tipos.SEQUENCIA = Requisicao.FINALIDADE "
        "INNER JOIN Tomador ON Tomador.ID = Requisicao.TOMADOR ");
    QVariantList valores;
    switch (opcao) {
    case ProcuraRetirados:
        sql += QStringLiteral("WHERE Adiantamento.RETIRADA IS NOT NULL AND Adiantamento.FECHAMENTO IS NULL ");
        break;
    case ProcuraNome:
        sql += QStringLiteral("WHERE sem_acento(Tomador.NOME1) LIKE ? ESCAPE '\\' AND Adiantamento.FECHAMENTO IS NULL ");
        // Nome goes into the pattern as it stands, without the trimming Instrucao does.
        valores << Database::likeContains(Nome);
        break;
    case ProcuraTipo:
        sql += QStringLiteral("WHERE sem_acento(Tipos.TIPO) LIKE ? ESCAPE '\\' AND Adiantamento.FECHAMENTO IS NULL ");
        valores << Database::likeContains(Tipo);
        break;
    case ProcuraEncerrados:
        sql += QStringLiteral("WHERE Adiantamento.FECHAMENTO IS NOT NULL ");
        break;
    default:
        break;
    }
    // Ordered by servant name under the PTBR collation, then by commitment number; each WHERE
    // clause above ends in a space so that this clause follows cleanly.
    sql += QStringLiteral("ORDER BY Tomador.NOME1 COLLATE PTBR, Adiantamento.EMPENHO");
    if (!Preenche_Lista(lista, formaProcura(), sql, valores))
        Mostra_Erro(QStringLiteral("Função Lista_Movimento"));
}

cTodos &gTodos()
{
    return AppContext::instance<cTodos>();
}
