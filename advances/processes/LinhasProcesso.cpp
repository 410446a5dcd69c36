/*
 * Fills, orders and serves the compact rows of the process list. Rows come either from a
 * saved-query statement (Le) or from six plain table reads joined here in memory (LeTodas). Both
 * add each name text to the shared m_nomes table through NomesLidos, so a row holds only places.
 * Ordena sets an initial order by sorting small keys and then permuting the deque. data and
 * sortKeys then answer the list, formatting dates, amounts and names only when asked. During the
 * join, PorChave maps register keys to name places and process numbers to row places.
 */
#include "advances/processes/LinhasProcesso.h"

#include "advances/processes/Imagens.h"
#include "advances/processes/NomesLidos.h"
#include "advances/processes/cTodos.h"
#include "core/platform/base/Formats.h"
#include "core/platform/base/Money.h"
#include "core/platform/lists/ListView.h"
#include "core/platform/lists/SqlCursor.h"
#include "core/routines/Numeros.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace {

// Positions of the columns of the saved queries Sel_Req_left and Sel_Req_inner.
enum ColunaConsulta {
    cSeq,
    cData,
    cValor,
    cExecutor,
    cOrgao,
    cNome1,
    cTipo,
    // cEmpenho opens the six advance columns that leAdiantamento reads from a given start, so
    // these must stay consecutive and in this order.
    cEmpenho,
    cAbertura,
    cRetirada,
    cFecharEm,
    cFechamento,
    cDias
};

// The largest numbers whose texts ("0000/00", "00000/00") all have one
// width, so that they sort as their texts do.
constexpr qint64 MaiorProcesso = 999999;
constexpr qint64 MaiorEmpenho = 9999999;

// Values by whole-number key, 0 for a key that has none: a plain array
// over the small keys (register keys, process numbers up to 999999), a
// hash table for any other, so that a look-up of each of a million rows
// costs an array read.
class PorChave
{
public:
    void define(qint64 chave, quint32 valor)
    {
        // Keys below 2^22 go to the array, which grows only as far as the largest key seen. A key
        // of 5 grows it to six zero-filled slots.
        if (chave >= 0 && chave < Pequenas) {
            if (size_t(chave) >= m_pequenas.size())
                m_pequenas.resize(size_t(chave) + 1, 0);
            m_pequenas[size_t(chave)] = valor;
        } else {
            // Negative and large keys, such as 10,000,000, go to the hash table instead.
            m_outras[chave] = valor;
        }
    }
    quint32 valor(qint64 chave) const
    {
        if (chave >= 0 && chave < Pequenas)
            return size_t(chave) < m_pequenas.size() ? m_pequenas[size_t(chave)] : 0;
        const auto it = m_outras.find(chave);
        return it == m_outras.end() ? 0 : it->second;
    }

private:
    // Caps the array at 4,194,304 entries (16 MiB of quint32), so one very large key cannot make
    // it grow without bound.
    static constexpr qint64 Pequenas = qint64(1) << 22;
    std::vector<quint32> m_pequenas;
    std::unordered_map<qint64, quint32> m_outras;
};

// A register's names by key: the place of the name.
using NomesPorChave = PorChave;

quint32 nomeDe(const NomesPorChave &nomes, const SqlCursor &c, int coluna)
{
    // A null key gives place 0, the empty name, as does a key the register lacks.
    return c.isNull(coluna) ? 0 : nomes.valor(c.int64(coluna));
}

// Reads `key, name` pairs of a register into `nomes`.
bool leNomes(SqlCursor &c, const QString &sql, NomesLidos &todos, NomesPorChave &nomes)
{
    if (!c.exec(sql))
        return false;
    while (c.next())
        nomes.define(c.int64(0), todos(c.utf8(1)));
    // The loop stops when next() returns false; failed() tells an error apart from the end of the
    // rows.
    return !c.failed();
}

}  // namespace

qint32 LinhasProcesso::dia(const SqlCursor &c, int coluna)
{
    const qint64 d = c.julianDay(coluna);
    // A missing date, reported as NoDay, becomes Vazio, which lies below every real day.
    return d == SqlCursor::NoDay ? Vazio : qint32(d);
}

void LinhasProcesso::leAdiantamento(Linha &l, const SqlCursor &c, int primeira)
{
    // EMPENHO, ABERTURA, RETIRADA, FECHAR_EM, FECHAMENTO, DIAS from `primeira` on.
    l.empenho = c.int64(primeira);
    l.abertura = dia(c, primeira + 1);
    l.retirada = dia(c, primeira + 2);
    l.fecharEm = dia(c, primeira + 3);
    l.fechamento = dia(c, primeira + 4);
    // Clamped into the qint32 range above Vazio, so a real count can never read as empty. A count
    // of −3,000,000,000 becomes −2,147,483,647, and a huge one becomes INT32_MAX.
    l.dias = c.isNull(primeira + 5) ? Vazio
                                    : qint32(std::clamp<qint64>(c.int64(primeira + 5), Vazio + 1LL,
                                                                std::numeric_limits<qint32>::max()));
}

bool LinhasProcesso::Le(const QString &sql, const QVariantList &valores)
{
    SqlCursor c;
    if (!c.exec(sql, valores))
        return false;
    // Names go into the same m_nomes table that the rows already held refer to.
    NomesLidos nomes(m_nomes);
    while (c.next()) {
        Linha l;
        l.seq = c.int64(cSeq);
        l.data = dia(c, cData);
        l.valor = c.money(cValor).units();
        // Here the query already gives the name text, so it is added directly. LeTodas, in
        // contrast, maps keys through the registers.
        l.orgao = nomes(c.utf8(cOrgao));
        l.nome1 = nomes(c.utf8(cNome1));
        l.tipo = nomes(c.utf8(cTipo));
        leAdiantamento(l, c, cEmpenho);
        // Rows are appended to any already held, since Le never clears m_linhas.
        m_linhas.push_back(l);
    }
    return !c.failed();
}

QStringList LinhasProcesso::InstrucoesTodas()
{
    return {
        QStringLiteral("SELECT IDORGAO, ORGAO FROM Orgao"),
        QStringLiteral("SELECT ORDEM, IDORGAO FROM Executor"),
        QStringLiteral("SELECT ID, NOME1 FROM Tomador"),
        QStringLiteral("SELECT SEQUENCIA, TIPO FROM Tipos"),
        // In order of number, so that each advance finds its requisition.
        QStringLiteral("SELECT SEQ, DATA, VALOR, ORGAO, TOMADOR, FINALIDADE FROM Requisicao ORDER BY SEQ"),
        // DIAS as the saved queries compute it.
        QStringLiteral("SELECT PROCESSO, EMPENHO, ABERTURA, RETIRADA, FECHAR_EM, FECHAMENTO, "
                       "CAST(julianday(FECHAMENTO) - julianday(RETIRADA) AS INTEGER) FROM Adiantamento"),
    };
}

bool LinhasProcesso::LeTodas()
{
    enum {
        Orgaos,
        Executores,
        Tomadores,
        Tipos,
        Requisicoes,
        Adiantamentos
    };
    const QStringList sql = InstrucoesTodas();
    m_linhas.clear();
    // Resets the name table to the empty name alone at place 0, which nomeDe returns for null or
    // unknown keys.
    m_nomes = QStringList{QString()};
    bool ok = false;
    {
        // The tables as one picture, though read one after the other.
        SqlSnapshot retrato;
        SqlCursor c;
        NomesLidos nomes(m_nomes);
        NomesPorChave orgaos, secretarias, tomadores, tipos;
        // The órgãos must be read before the executors, because the executor loop maps each
        // executor to its body's name place.
        ok = leNomes(c, sql[Orgaos], nomes, orgaos) && c.exec(sql[Executores]);
        // An authoriser's body is the requisition's "secretaria".
        while (ok && c.next())
            secretarias.define(c.int64(0), nomeDe(orgaos, c, 1));
        // The && chain stops at the first failure, leaving ok false and skipping every later read.
        ok = ok && !c.failed() && leNomes(c, sql[Tomadores], nomes, tomadores) && leNomes(c, sql[Tipos], nomes, tipos)
            && c.exec(sql[Requisicoes]);
        while (ok && c.next()) {
            Linha l;
            l.seq = c.int64(0);
            l.data = dia(c, 1);
            l.valor = c.money(2).units();
            // ORGAO holds an executor key; secretarias turns it straight into the name place of
            // the executor's body.
            l.orgao = nomeDe(secretarias, c, 3);
            l.nome1 = nomeDe(tomadores, c, 4);
            l.tipo = nomeDe(tipos, c, 5);
            m_linhas.push_back(l);
        }
        ok = ok && !c.failed() && c.exec(sql[Adiantamentos]);
        // The row of each process number (its place plus one).
        PorChave linhaDe;
        for (size_t i = 0; i < m_linhas.size(); ++i)
            linhaDe.define(m_linhas[i].seq, quint32(i + 1));
        while (ok && c.next()) {
            // Advances whose PROCESSO is null or matches no requisition are dropped. A second
            // advance for the same process overwrites the first.
            const quint32 linha = c.isNull(0) ? 0 : linhaDe.valor(c.int64(0));
            if (linha != 0)
                leAdiantamento(m_linhas[linha - 1], c, 1);
        }
        ok = ok && !c.failed();
    }
    if (!ok) {
        // On any failure the partial rows are discarded and their memory released, so the list
        // shows nothing rather than a half-made join.
        m_linhas.clear();
        m_linhas.shrink_to_fit();
    }
    return ok;
}

void LinhasProcesso::Ordena(Ordem ordem)
{
    // One key per row, read from the rows once and sorted where it lies:
    // the rows are large and scattered in their blocks, the keys small and
    // side by side. The row's place breaks ties, which makes the order the
    // stable one.
    struct Chave
    {
        // a is the first key and b the second, both compared in the chosen direction.
        qint64 a, b;
        // The row's original place, always compared in ascending order, even in the descending
        // orders.
        int lugar;
    };
    // Two days in one number that sorts as the pair does.
    const auto dias = [](qint32 primeiro, qint32 segundo) {
        // Shifting the second day up by 2^31 maps it into 0 to 2^32−1, so it never carries into
        // the first day. For example, (2460000, Vazio) gives 2460000·2^32, and (2460000, 2460001)
        // gives 2460000·2^32 + 2460001 + 2^31. A Vazio opening gives the most negative key, which
        // is why those rows fall last in the descending order.
        return qint64(primeiro) * (qint64(1) << 32) + (qint64(segundo) - std::numeric_limits<qint32>::min());
    };
    std::vector<Chave> chaves;
    chaves.reserve(m_linhas.size());
    int lugar = 0;
    for (const Linha &l : m_linhas) {
        switch (ordem) {
        // Within one opening day, the later requisition date comes first, then the higher number.
        case Ordem::AberturaDesc: chaves.push_back({dias(l.abertura, l.data), l.seq, lugar}); break;
        // b is 0 for every row, so rows with equal numbers keep their original order.
        case Ordem::SeqDesc: chaves.push_back({l.seq, 0, lugar}); break;
        // A row without a date has Vazio here, so it sorts first.
        case Ordem::Data: chaves.push_back({l.data, l.seq, lugar}); break;
        }
        ++lugar;
    }
    if (ordem == Ordem::Data)
        std::sort(chaves.begin(), chaves.end(), [](const Chave &x, const Chave &y) {
            return x.a != y.a ? x.a < y.a : (x.b != y.b ? x.b < y.b : x.lugar < y.lugar);
        });
    else
        std::sort(chaves.begin(), chaves.end(), [](const Chave &x, const Chave &y) {
            return x.a != y.a ? x.a > y.a : (x.b != y.b ? x.b > y.b : x.lugar < y.lugar);
        });
    std::vector<int> lugares(chaves.size());
    for (size_t i = 0; i < chaves.size(); ++i)
        lugares[i] = chaves[i].lugar;
    // Frees the keys before the rows are permuted, so the two arrays are never held at the same
    // time.
    chaves = {};
    // lugares[i] is the old place of the row that ends up at position i.
    applyOrder(m_linhas, lugares);
}

int LinhasProcesso::estado(const Linha &l) const
{
    // Closing takes precedence, so a closed advance shows as closed whatever its withdrawal date.
    if (l.fechamento != Vazio)
        return Imagens::AdiantamentoEncerrado;
    // A row without a withdrawal counts as requisition only, even when it has an empenho.
    return l.retirada != Vazio ? Imagens::AdiantamentoAberto : Imagens::SoRequisicao;
}

QString LinhasProcesso::texto(const Linha &l, int coluna) const
{
    const auto data = [](qint32 d) { return d == Vazio ? QString() : Fmt::date(QDate::fromJulianDay(d)); };
    switch (coluna) {
    case cTodos::ColProcesso: return Formata_Processo(l.seq);
    // Empenho 0 means no advance, so the cell shows blank rather than a formatted zero.
    case cTodos::ColEmpenho: return l.empenho == 0 ? QString() : Formata_Empenho(l.empenho);
    case cTodos::ColData: return data(l.data);
    case cTodos::ColSecretaria: return m_nomes.at(l.orgao);
    case cTodos::ColResponsavel: return m_nomes.at(l.nome1);
    case cTodos::ColValor: return Money::fromUnits(l.valor).toString();
    case cTodos::ColTipo: return m_nomes.at(l.tipo);
    case cTodos::ColAbertura: return data(l.abertura);
    case cTodos::ColRetirada: return data(l.retirada);
    case cTodos::ColFecharEm: return data(l.fecharEm);
    case cTodos::ColFechamento: return data(l.fechamento);
    case cTodos::ColDias: return l.dias == Vazio ? QString() : QString::number(l.dias);
    default: return QString();
    }
}

QVariant LinhasProcesso::valorOrdem(const Linha &l, int coluna) const
{
    const auto data = [](qint32 d) { return d == Vazio ? QVariant() : QVariant(QDate::fromJulianDay(d)); };
    switch (coluna) {
    case cTodos::ColData: return data(l.data);
    // Raw units, so amounts compare as numbers rather than as formatted text.
    case cTodos::ColValor: return QVariant::fromValue<qint64>(l.valor);
    case cTodos::ColAbertura: return data(l.abertura);
    case cTodos::ColRetirada: return data(l.retirada);
    case cTodos::ColFecharEm: return data(l.fecharEm);
    case cTodos::ColFechamento: return data(l.fechamento);
    case cTodos::ColDias: return l.dias == Vazio ? QVariant() : QVariant::fromValue<qint64>(l.dias);
    // Process number, empenho and name columns get no sort value here; sortKeys gives keys for
    // them.
    default: return QVariant();
    }
}

QVariant LinhasProcesso::data(int linha, int coluna, int papel) const
{
    // linha must lie in 0 to count()−1.
    const Linha &l = m_linhas[size_t(linha)];
    switch (papel) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole:
        return texto(l, coluna);
    case Qt::DecorationRole:
        // Only the process column carries the state icon.
        return coluna == cTodos::ColProcesso ? QVariant(Imagens::estado(estado(l))) : QVariant();
    case Qt::TextAlignmentRole:
        return coluna == cTodos::ColValor ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case ListItem::KeyRole:
        // The process number is given as the key on column 0 only.
        return coluna == 0 ? QVariant::fromValue<qint64>(l.seq) : QVariant();
    case ListItem::SortRole:
        return valorOrdem(l, coluna);
    default:
        return QVariant();
    }
}

void LinhasProcesso::sortKeys(int coluna, std::vector<qint64> &chaves) const
{
    chaves.resize(m_linhas.size());
    const auto porValor = [&](auto valor) {
        for (size_t i = 0; i < m_linhas.size(); ++i)
            chaves[i] = valor(m_linhas[i]);
    };
    // Texts: their places in the order of the texts.
    const auto porTexto = [&] {
        QStringList textos;
        textos.reserve(qsizetype(m_linhas.size()));
        for (const Linha &l : m_linhas)
            textos << texto(l, coluna);
        // Each text's rank in the order of the texts becomes the key of its row.
        const std::vector<int> lugares = textRanks(textos);
        std::copy(lugares.begin(), lugares.end(), chaves.begin());
    };
    const auto porNome = [&](quint32 Linha::*campo) {
        // Ranks the distinct names once, then each row takes its name's rank, instead of
        // formatting and comparing a text for every row.
        const std::vector<int> lugares = textRanks(m_nomes);
        porValor([&](const Linha &l) { return qint64(lugares[l.*campo]); });
    };
    // Numbers sort as their texts: by value while every text has one width.
    const auto porNumero = [&](qint64 Linha::*campo, qint64 maior) {
        // A single number outside the range, such as a seq of 1,000,000 against 999,999, changes
        // the text width. In that case the whole column sorts by formatted text.
        const bool umaLargura = std::all_of(m_linhas.begin(), m_linhas.end(), [&](const Linha &l) {
            return l.*campo >= 0 && l.*campo <= maior;
        });
        if (umaLargura)
            porValor([&](const Linha &l) { return l.*campo; });
        else
            porTexto();
    };
    switch (coluna) {
    case cTodos::ColProcesso: porNumero(&Linha::seq, MaiorProcesso); break;
    case cTodos::ColEmpenho: porNumero(&Linha::empenho, MaiorEmpenho); break;
    // Days and day counts sort as raw numbers, with Vazio (−2^31) before every real value.
    case cTodos::ColData: porValor([](const Linha &l) { return qint64(l.data); }); break;
    case cTodos::ColAbertura: porValor([](const Linha &l) { return qint64(l.abertura); }); break;
    case cTodos::ColRetirada: porValor([](const Linha &l) { return qint64(l.retirada); }); break;
    case cTodos::ColFecharEm: porValor([](const Linha &l) { return qint64(l.fecharEm); }); break;
    case cTodos::ColFechamento: porValor([](const Linha &l) { return qint64(l.fechamento); }); break;
    case cTodos::ColDias: porValor([](const Linha &l) { return qint64(l.dias); }); break;
    case cTodos::ColValor: porValor([](const Linha &l) { return l.valor; }); break;
    case cTodos::ColSecretaria: porNome(&Linha::orgao); break;
    case cTodos::ColResponsavel: porNome(&Linha::nome1); break;
    case cTodos::ColTipo: porNome(&Linha::tipo); break;
    // Any other column ranks the texts that texto gives, which are empty for unknown columns.
    default: porTexto(); break;
    }
}
