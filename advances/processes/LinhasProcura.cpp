/*
 * Reads the advance picker's rows from a nine-column statement into compact Linha records, adding
 * names, types and posts to m_nomes. It sorts the rows at once by name rank, then by empenho. The
 * list is then served on demand: texto formats cells and puts multi-line names on one line,
 * valorOrdem gives typed sort values, and sortKeys builds integer keys per column, ranking names
 * by the one-line form the list shows.
 */
#include "advances/processes/LinhasProcura.h"

#include "advances/processes/NomesLidos.h"
#include "core/platform/base/Formats.h"
#include "core/platform/base/Money.h"
#include "core/platform/lists/ListView.h"
#include "core/platform/lists/SqlCursor.h"
#include "core/routines/Numeros.h"

#include <algorithm>
#include <numeric>

namespace {

qint32 dia(const SqlCursor &c, int coluna)
{
    const qint64 d = c.julianDay(coluna);
    // Gives the same value as the class's Vazio, which this free function cannot reach because it
    // is private, so missing dates sort first.
    return d == SqlCursor::NoDay ? std::numeric_limits<qint32>::min() : qint32(d);
}

// A text of several lines shows on one line of the list.
QString umaLinha(QString texto)
{
    // CRLF is replaced first, so a Windows line break becomes one space rather than two.
    return texto.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ');
}

}  // namespace

bool LinhasProcura::Le(const QString &sql, const QVariantList &valores)
{
    SqlCursor c;
    // A failed exec skips the loop, but the rows already held are still sorted below.
    bool ok = c.exec(sql, valores);
    NomesLidos nomes(m_nomes);
    while (ok && c.next()) {
        Linha l;
        // The Coluna values double as the statement's column positions, as both share one order.
        l.empenho = c.int64(ColEmpenho);
        l.nome = nomes(c.utf8(ColNome));
        l.tipo = nomes(c.utf8(ColTipo));
        // The amount as every list shows it, in whole cents.
        l.valor = c.money(ColValor).roundedToCents().units();
        l.retirada = dia(c, ColRetirada);
        l.fecharEm = dia(c, ColFecharEm);
        l.abertura = dia(c, ColAbertura);
        l.cargo = nomes(c.utf8(ColCargo));
        l.processo = c.int64(ColProcesso);
        m_linhas.push_back(l);
    }
    ok = ok && !c.failed();
    // By name as written (each name folded once), then by empenho.
    const std::vector<int> nome = textRanks(m_nomes);
    std::vector<std::pair<qint64, qint64>> chaves(m_linhas.size());
    for (size_t i = 0; i < m_linhas.size(); ++i)
        chaves[i] = {nome[m_linhas[i].nome], m_linhas[i].empenho};
    std::vector<int> ordem(m_linhas.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    // Stable, so rows with the same name and the same empenho keep the order in which they were
    // read.
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) { return chaves[size_t(a)] < chaves[size_t(b)]; });
    // ordem[i] is the old place of the row that moves to position i.
    applyOrder(m_linhas, ordem);
    return ok;
}

QStringList LinhasProcura::nomesMostrados() const
{
    QStringList mostrados;
    mostrados.reserve(m_nomes.size());
    for (const QString &n : m_nomes)
        mostrados << umaLinha(n);
    return mostrados;
}

QString LinhasProcura::texto(const Linha &l, int coluna) const
{
    const auto data = [](qint32 d) { return d == Vazio ? QString() : Fmt::date(QDate::fromJulianDay(d)); };
    switch (coluna) {
    // Unlike the process list, an empenho of 0 is still formatted.
    case ColEmpenho: return Formata_Empenho(l.empenho);
    case ColNome: return umaLinha(m_nomes.at(l.nome));
    case ColTipo: return umaLinha(m_nomes.at(l.tipo));
    case ColValor: return Money::fromUnits(l.valor).toString();
    case ColRetirada: return data(l.retirada);
    case ColFecharEm: return data(l.fecharEm);
    case ColAbertura: return data(l.abertura);
    case ColCargo: return umaLinha(m_nomes.at(l.cargo));
    case ColProcesso: return Formata_Processo(l.processo);
    default: return QString();
    }
}

QVariant LinhasProcura::valorOrdem(const Linha &l, int coluna) const
{
    const auto data = [](qint32 d) { return d == Vazio ? QVariant() : QVariant(QDate::fromJulianDay(d)); };
    switch (coluna) {
    case ColEmpenho: return QVariant::fromValue<qint64>(l.empenho);
    case ColValor: return QVariant::fromValue<qint64>(l.valor);
    case ColRetirada: return data(l.retirada);
    case ColFecharEm: return data(l.fecharEm);
    case ColAbertura: return data(l.abertura);
    case ColProcesso: return QVariant::fromValue<qint64>(l.processo);
    default: return QVariant();
    }
}

QVariant LinhasProcura::data(int linha, int coluna, int papel) const
{
    const Linha &l = m_linhas[size_t(linha)];
    switch (papel) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return texto(l, coluna);
    case Qt::TextAlignmentRole:
        if (coluna == ColValor)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        // The three date columns are centred; amounts are right-aligned.
        if (coluna == ColRetirada || coluna == ColFecharEm || coluna == ColAbertura)
            return int(Qt::AlignCenter);
        return QVariant();
    case ListItem::KeyRole:
        // The row's empenho is its key, given on column 0 only.
        return coluna == 0 ? QVariant::fromValue<qint64>(l.empenho) : QVariant();
    case ListItem::SortRole:
        return valorOrdem(l, coluna);
    default:
        return QVariant();
    }
}

void LinhasProcura::sortKeys(int coluna, std::vector<qint64> &chaves) const
{
    chaves.resize(m_linhas.size());
    const auto porValor = [&](auto valor) {
        for (size_t i = 0; i < m_linhas.size(); ++i)
            chaves[i] = valor(m_linhas[i]);
    };
    // Names by their places in the order of the names as shown.
    const auto porNome = [&](quint32 Linha::*campo) {
        // Ranks the one-line forms the user sees, so a column sort matches the display; Le's
        // initial order ranks the raw names instead.
        const std::vector<int> lugares = textRanks(nomesMostrados());
        porValor([&](const Linha &l) { return qint64(lugares[l.*campo]); });
    };
    switch (coluna) {
    case ColEmpenho: porValor([](const Linha &l) { return l.empenho; }); break;
    case ColNome: porNome(&Linha::nome); break;
    case ColTipo: porNome(&Linha::tipo); break;
    case ColValor: porValor([](const Linha &l) { return l.valor; }); break;
    case ColRetirada: porValor([](const Linha &l) { return qint64(l.retirada); }); break;
    case ColFecharEm: porValor([](const Linha &l) { return qint64(l.fecharEm); }); break;
    case ColAbertura: porValor([](const Linha &l) { return qint64(l.abertura); }); break;
    case ColCargo: porNome(&Linha::cargo); break;
    case ColProcesso: porValor([](const Linha &l) { return l.processo; }); break;
    // Unknown columns get all-zero keys.
    default: std::fill(chaves.begin(), chaves.end(), 0); break;
    }
}
