#pragma once

#include "core/platform/lists/ListRows.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <deque>
#include <limits>
#include <vector>

class SqlCursor;

// The rows of the main window's process list, each kept in a few plain
// fields (numbers, days, the amount, and names as places in one table of
// names that the rows share), so that a list of decades of processes costs
// 64 bytes a row, and the list formats a row only when it shows it. The
// rows are kept in small blocks (a deque): they are never copied to a
// larger place while they come in.
class LinhasProcesso : public ListRows
{
public:
    // The order of the rows as the list gets them.
    enum class Ordem {
        AberturaDesc,  // newest opening first, requisitions without one last
        SeqDesc,       // highest process number first
        Data,          // the saved queries' own order: by requisition date, then number
    };

    // Reads the rows of a statement over the saved queries Sel_Req_left or
    // Sel_Req_inner (their thirteen columns, by position). False with the
    // failure in Err; the rows read before it stay.
    bool Le(const QString &sql, const QVariantList &valores);
    // Reads every process as Sel_Req_left has it, but table by table (the
    // requisitions, their advances and the names of the registers), joined
    // here: quicker than stepping through the view's six-way join. False
    // with the failure in Err, and then no rows.
    bool LeTodas();
    // The statements LeTodas runs, in order.
    static QStringList InstrucoesTodas();
    void Ordena(Ordem ordem);

    int count() const override { return int(m_linhas.size()); }
    QVariant data(int linha, int coluna, int papel) const override;
    std::optional<qint64> key(int linha) const override { return m_linhas[size_t(linha)].seq; }
    void sortKeys(int coluna, std::vector<qint64> &chaves) const override;

private:
    // An empty date or number of days.
    static constexpr qint32 Vazio = std::numeric_limits<qint32>::min();

    struct Linha
    {
        qint64 seq = 0;
        qint64 empenho = 0;  // 0: no advance
        qint64 valor = 0;    // Money units
        qint32 data = Vazio, abertura = Vazio, retirada = Vazio, fecharEm = Vazio, fechamento = Vazio;
        qint32 dias = Vazio;
        quint32 orgao = 0, nome1 = 0, tipo = 0;  // places in m_nomes; 0 is the empty name
    };
    // What a row of a list of 100,000 costs.
    static_assert(sizeof(Linha) <= 64);

    QString texto(const Linha &l, int coluna) const;
    QVariant valorOrdem(const Linha &l, int coluna) const;
    int estado(const Linha &l) const;
    static qint32 dia(const SqlCursor &c, int coluna);
    static void leAdiantamento(Linha &l, const SqlCursor &c, int primeira);

    std::deque<Linha> m_linhas;
    QStringList m_nomes{QString()};
};
