#pragma once

#include "core/platform/lists/ListRows.h"
#include "core/platform/lists/ListView.h"

#include <QAbstractTableModel>

#include <memory>
#include <optional>
#include <vector>

class ListItemRows;

// The model behind a ListView: the headers, the rows (ListRows) and the
// order they are shown in. Sorting sorts that order by one number per row
// (ListRows::sortKeys), stably, so rows of equal value keep the order they
// had; a list that is sorted stays sorted when its rows are replaced or
// rows are added.
//
// A row is read back as a ListRow by its place in the rows as they were
// given (its "record"), which a sort does not change; each replacement of
// the rows is a new generation, so a ListRow of the rows before is false.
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
    const ListItem &header() const { return m_header; }
    // New headers: `header` replaces the present ones (and their number of columns).
    void setHeader(const ListItem &header);

    // Check boxes in the first column of rows that are ListItems.
    void setCheckBoxes(bool on, bool userCheckable);
    bool checkBoxes() const { return m_checkBoxes; }

    // Replaces every row at once.
    void setRows(std::unique_ptr<ListRows> rows);
    // Adds ListItems, each in its place when the list is sorted (a list of
    // other rows is emptied first). The record of the first is returned
    // (-1 for none added to a list of other rows).
    int addItems(QList<ListItem> items);

    // A cell's value for a role, also of a column the headers do not have.
    QVariant value(int row, int column, int role) const;

    // The row shown at `row`, or a false one.
    ListRow rowAt(int row);
    ListRow rowOfRecord(int record);
    // The place where a row of this list is shown, or -1.
    int placeOf(const ListRow &row) const;
    // The place of the first row with this key, or -1.
    int rowOfKey(qint64 key) const;

    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    // Sorts by a column and keeps the rows sorted from then on.
    void sortBy(int column, Qt::SortOrder order);

private:
    friend class ListRow;
    bool holds(const ListRow &row) const;
    QVariant recordData(int record, int column, int role) const;
    Qt::ItemFlags recordFlags(int record) const;
    std::optional<qint64> recordKey(int record) const;
    bool isChecked(int record) const;
    void setChecked(int record, bool checked);
    int placeOfRecord(int record) const;
    void sortOrderOfRecords(std::vector<int> &order) const;
    void replaceRows(std::unique_ptr<ListRows> rows);

    ListItem m_header;
    std::unique_ptr<ListRows> m_rows;
    ListItemRows *m_items = nullptr;  // m_rows when they are ListItems, else null
    std::vector<int> m_order;         // shown place -> record
    quint64 m_generation = 0;
    bool m_checkBoxes = false;
    bool m_userCheckable = true;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
