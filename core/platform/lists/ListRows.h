#pragma once

#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

// The rows of a ListView. A list either holds ListItems (the lists of the
// registers, the alert, the pickers: a few hundred rows built one by one)
// or rows that keep their own values in a table of plain fields and give a
// cell's text, icon or alignment only when the list shows it (the main
// window's list of many thousands of processes).
//
// A row is addressed by its place in the rows as they were given (its
// "record"); the list keeps the order they are shown in. Either kind is
// read back as a ListRow (ListView::row(), findKey(), selectedRow()).
class ListRows
{
public:
    ListRows() = default;
    virtual ~ListRows();
    ListRows(const ListRows &) = delete;
    ListRows &operator=(const ListRows &) = delete;

    virtual int count() const = 0;
    // The value of a cell for a role: Qt::DisplayRole (the text),
    // Qt::DecorationRole, Qt::TextAlignmentRole, Qt::CheckStateRole,
    // ListItem::KeyRole (column 0), ListItem::SortRole; invalid for none.
    virtual QVariant data(int record, int column, int role) const = 0;
    virtual Qt::ItemFlags flags(int record) const;
    // The key of the record the row shows, if it has one.
    virtual std::optional<qint64> key(int record) const = 0;
    // One number per record whose order is the order of the column: dates,
    // amounts and numbers by value, texts without regard to case or accents
    // (textRanks). Equal numbers are equal values; a sort keeps such rows
    // in the order they had.
    virtual void sortKeys(int column, std::vector<qint64> &keys) const = 0;
};

// The places of texts in the order of a list's text columns: without
// regard to case and accents (Database::fold), then as written, so that
// only equal texts share a place. Each text is folded once.
std::vector<int> textRanks(const QStringList &texts);

// Puts rows kept by a class of ListRows in the order `order` gives
// (order[i]: the row that goes to place i), in place, without a second
// copy of them. `order` is used up (left as 0, 1, 2, ...).
template<class Rows>
void applyOrder(Rows &rows, std::vector<int> &order)
{
    for (size_t i = 0; i < order.size(); ++i) {
        if (size_t(order[i]) == i)
            continue;
        auto kept = rows[i];
        size_t j = i;
        for (;;) {
            const size_t k = size_t(order[j]);
            order[j] = int(j);
            if (k == i) {
                rows[j] = kept;
                break;
            }
            rows[j] = rows[k];
            j = k;
        }
    }
}
