#pragma once

#include "core/platform/ListRows.h"

#include <QAbstractTableModel>
#include <QTreeWidgetItem>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class ListItem;

// The model behind a ListView: the headers, the rows (ListRows) and the
// order they are shown in. Sorting sorts that order by one number per row
// (ListRows::sortKeys), stably, so rows of equal value keep the order they
// had; a list that is sorted stays sorted when its rows are replaced or
// rows are added.
class ListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ListModel(QObject *parent = nullptr);
    ~ListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The headers' texts and alignments, one column each.
    QTreeWidgetItem *header() { return &m_header; }
    // New headers: `header` replaces the present ones (and their number of columns).
    void setHeader(const QTreeWidgetItem &header);

    // Replaces every row at once.
    void setRows(std::unique_ptr<ListRows> rows);
    // Adds ListItems, each in its place when the list is sorted (a list of
    // other rows is emptied first); the model takes ownership.
    void addItems(const QList<ListItem *> &items);
    // Whether the rows are ListItems (a list of other rows has none to add to).
    bool holdsItems() const;

    // A cell's value for a role, also of a column the headers do not have.
    QVariant value(int row, int column, int role) const;
    // The row shown at `row` as a ListItem: the item itself, or one that
    // reads the row's values (kept until the rows are replaced).
    ListItem *item(int row) const;
    // The place where a ListItem of this list is shown, or -1.
    int rowOf(const QTreeWidgetItem *item) const;
    // The place of the first row with this key, or -1.
    int rowOfKey(qint64 key) const;
    // A ListItem of the list changed one of its values.
    void itemChanged(ListItem *item);

    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    // Sorts by a column and keeps the rows sorted from then on.
    void sortBy(int column, Qt::SortOrder order);

private:
    int rowOfRecord(int record) const;
    void sortOrderOfRecords(std::vector<int> &order) const;

    QTreeWidgetItem m_header;
    std::unique_ptr<ListRows> m_rows;
    std::vector<int> m_order;  // shown place -> record
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    // ListItems that read rows which are not ListItems, by record.
    mutable std::unordered_map<int, std::unique_ptr<ListItem>> m_views;
};
