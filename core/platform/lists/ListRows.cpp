/*
 * Gives list rows default flags and ranks a list's texts for sorting. textRanks folds each text
 * once with Database::fold and sorts the indices by folded text, then by the text as written. It
 * then gives each index a dense rank, so equal numbers mean equal texts.
 */
#include "core/platform/lists/ListRows.h"

#include "core/platform/database/Database.h"

#include <algorithm>
#include <numeric>

ListRows::~ListRows() = default;

Qt::ItemFlags ListRows::flags(int) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

std::vector<int> textRanks(const QStringList &texts)
{
    const int n = int(texts.size());
    QStringList folded;
    folded.reserve(n);
    for (const QString &t : texts)
        folded << Database::fold(t);
    // Two texts that fold alike but are written differently still differ here, so they get
    // neighbouring ranks, not a shared one.
    const auto compare = [&](int a, int b) {
        const int c = folded.at(a).compare(folded.at(b));
        return c != 0 ? c : texts.at(a).compare(texts.at(b));
    };
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });
    std::vector<int> ranks(static_cast<size_t>(n));
    int rank = 0;
    // Ranks are dense: for sorted texts x, x, y the ranks are 0, 0, 1. The rank grows only when a
    // text differs from the one before it, and each rank is stored at the text's original index.
    for (int i = 0; i < n; ++i) {
        if (i > 0 && compare(order[size_t(i - 1)], order[size_t(i)]) != 0)
            ++rank;
        ranks[size_t(order[size_t(i)])] = rank;
    }
    return ranks;
}
