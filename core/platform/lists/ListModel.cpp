/*
 * Shows rows from a ListRows source as a Qt table, where m_order maps each shown place to a record
 * (the row's place in the source) and every lookup goes through it. Sorting rearranges only
 * m_order, by one integer rank per record from sortKeys, with a stable sort. When no outside rows
 * are given, the model owns a ListItemRows, which enables check marks and adding items at their
 * sorted place by binary search with compare(). Each replaceRows raises m_generation, so ListRow
 * handles taken earlier stop being held.
 */
#include "core/platform/lists/ListModel.h"

#include "core/platform/base/Variants.h"
#include "core/platform/database/Database.h"
#include "core/platform/lists/ListView.h"

#include <algorithm>
#include <numeric>

namespace {

// -1, 0 or 1 for two sort values of one column; an empty value sorts first.
int compareValues(const QVariant &a, const QVariant &b)
{
    const bool av = a.isValid() && !a.isNull();
    const bool bv = b.isValid() && !b.isNull();
    // A null or invalid variant counts as empty, and int(av) - int(bv) gives -1 when only a is
    // empty, 1 when only b is, and 0 when both are, so empty values come first.
    if (!av || !bv)
        return int(av) - int(bv);
    if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate) {
        const QDate x = a.toDate();
        const QDate y = b.toDate();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // Values that isIntegral accepts are compared as qint64, so two large keys that differ only
    // past a double's 53-bit mantissa keep their exact order.
    if (isIntegral(a) && isIntegral(b)) {
        const qint64 x = a.toLongLong();
        const qint64 y = b.toLongLong();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // Mixed or other values fall back to double; for example, 3 against 2.5 gives 1.
    const double x = a.toDouble();
    const double y = b.toDouble();
    return x < y ? -1 : (y < x ? 1 : 0);
}

}  // namespace

// Rows that are ListItems, kept here.
class ListItemRows : public ListRows
{
public:
    int count() const override { return int(m_items.size()); }
    QVariant data(int record, int column, int role) const override { return m_items.at(record).data(column, role); }
    std::optional<qint64> key(int record) const override
    {
        const ListItem &i = m_items.at(record);
        return i.hasKey() ? std::optional<qint64>(i.key()) : std::nullopt;
    }

    // A value to sort by (SortRole) first; rows without one, or with equal
    // ones, by their texts. Negative, 0 or positive.
    int compare(int a, int b, int column) const
    {
        // addItems uses this for its binary search. When both sort values are invalid, c stays 0
        // and the texts decide. When only one is invalid, compareValues puts that row first.
        const QVariant x = m_items.at(a).sortValue(column);
        const QVariant y = m_items.at(b).sortValue(column);
        int c = 0;
        if (x.isValid() || y.isValid())
            c = compareValues(x, y);
        return c != 0 ? c : Database::compareText(m_items.at(a).text(column), m_items.at(b).text(column));
    }

    // The order of compare(), each text folded once.
    void sortKeys(int column, std::vector<qint64> &keys) const override
    {
        const int n = count();
        // textRanks ranks the texts once, so the many comparisons inside std::sort compare ints
        // instead of texts.
        QStringList texts;
        QVariantList values;
        for (const ListItem &i : m_items) {
            texts << i.text(column);
            values << i.sortValue(column);
        }
        const std::vector<int> textOrder = textRanks(texts);
        const auto less = [&](int a, int b) {
            int c = 0;
            if (values.at(a).isValid() || values.at(b).isValid())
                c = compareValues(values.at(a), values.at(b));
            if (c == 0)
                c = textOrder[size_t(a)] - textOrder[size_t(b)];
            return c < 0;
        };
        std::vector<int> order(static_cast<size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), less);
        // Ranks are dense, and equal rows share one. For example, values 3, 1, 3 with equal texts
        // sort to records [1, 0, 2] and get keys record1=0, record0=1, record2=1. The first row
        // keeps the 0 from assign, and with n of 0 or 1 the loop does not run.
        keys.assign(size_t(n), 0);
        qint64 rank = 0;
        for (int i = 1; i < n; ++i) {
            if (less(order[size_t(i - 1)], order[size_t(i)]))
                ++rank;
            keys[size_t(order[size_t(i)])] = rank;
        }
    }

    void append(ListItem item) { m_items.append(std::move(item)); }
    ListItem &at(int record) { return m_items[record]; }
    const ListItem &at(int record) const { return m_items.at(record); }

private:
    QList<ListItem> m_items;
};

ListModel::ListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    // Starting with an owned, empty ListItemRows means m_rows is never null for the other methods.
    // No reset signals are needed, because no view is attached yet.
    replaceRows(nullptr);
    // One column until the list is given its own.
    m_header.setText(0, QString());
}

ListModel::~ListModel() = default;

int ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_order.size());
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_header.columnCount();
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_order.size()))
        return QVariant();
    // The view's row is a shown place, so it is mapped to its record before the rows are read.
    return recordData(m_order[size_t(index.row())], index.column(), role);
}

bool ListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only a check box the user may tick is changed from the list itself.
    if (!index.isValid() || role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    // Only Qt::Checked counts as ticked; a partial state unticks the item.
    setChecked(m_order[size_t(index.row())], value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags ListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= int(m_order.size()))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = recordFlags(m_order[size_t(index.row())]);
    // A check box belongs to the first column only.
    if (index.column() != 0)
        f &= ~Qt::ItemIsUserCheckable;
    // Editable is always removed, so a check box is the only thing a view can change.
    return f & ~Qt::ItemIsEditable;
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_header.columnCount())
        return QVariant();
    return m_header.data(section, role);
}

void ListModel::setHeader(const ListItem &header)
{
    beginResetModel();
    m_header = header;
    endResetModel();
}

void ListModel::replaceRows(std::unique_ptr<ListRows> rows)
{
    if (rows) {
        // With outside rows there are no ListItems, so check marks and addItems' in-place
        // insertion are off.
        m_items = nullptr;
        m_rows = std::move(rows);
    } else {
        auto items = std::make_unique<ListItemRows>();
        m_items = items.get();
        m_rows = std::move(items);
    }
    // The rows read before are no longer this list's.
    ++m_generation;
    // The order starts as identity, then is re-sorted when a sort column is set, so ties keep the
    // records' given order.
    m_order.resize(size_t(m_rows->count()));
    std::iota(m_order.begin(), m_order.end(), 0);
    if (m_sortColumn >= 0)
        sortOrderOfRecords(m_order);
}

void ListModel::setRows(std::unique_ptr<ListRows> rows)
{
    beginResetModel();
    replaceRows(std::move(rows));
    endResetModel();
}

void ListModel::setCheckBoxes(bool on, bool userCheckable)
{
    // An unchanged setting emits nothing.
    if (m_checkBoxes == on && m_userCheckable == userCheckable)
        return;
    m_checkBoxes = on;
    m_userCheckable = userCheckable;
    // Check state shows only in column 0, so only that column is announced.
    if (!m_order.empty())
        emit dataChanged(index(0, 0), index(int(m_order.size()) - 1, 0));
}

int ListModel::addItems(QList<ListItem> items)
{
    // Nothing is added. The result is the record the next ListItem would get, or -1 for outside
    // rows.
    if (items.isEmpty())
        return m_items ? m_items->count() : -1;
    // Outside rows are dropped for an empty ListItemRows, with a full model reset.
    if (!m_items)
        setRows(nullptr);
    ListItemRows *rows = m_items;
    const int firstRecord = rows->count();
    // A single insert signal covers the whole block. Into an empty sorted list, the sort runs
    // before endInsertRows, so views see the rows already in order.
    if (m_sortColumn < 0 || m_order.empty()) {
        // Appended, or (into an empty sorted list) sorted all at once.
        const int first = int(m_order.size());
        beginInsertRows(QModelIndex(), first, first + int(items.size()) - 1);
        for (ListItem &i : items) {
            rows->append(std::move(i));
            m_order.push_back(int(m_order.size()));
        }
        if (m_sortColumn >= 0)
            sortOrderOfRecords(m_order);
        endInsertRows();
        return firstRecord;
    }
    // Into a sorted list: each after the rows that sort with it or before it.
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    for (ListItem &i : items) {
        rows->append(std::move(i));
        const int record = rows->count() - 1;
        // Partition_point relies on m_order already being sorted, so the predicate is true for a
        // prefix of it. Ascending 1, 2, 2, 5 with a new 2 gives true, true, true, false, so the
        // new row goes at place 3, after its equals. Descending 5, 2, 2, 1 with a new 2 also gives
        // place 3. The new record is not yet in m_order, so it is never compared with itself.
        const auto at = std::partition_point(m_order.begin(), m_order.end(), [&](int r) {
            const int c = rows->compare(r, record, m_sortColumn);
            return ascending ? c <= 0 : c >= 0;
        });
        const int row = int(at - m_order.begin());
        // Each item gets its own insert signal, because items land at places that need not be next
        // to each other.
        beginInsertRows(QModelIndex(), row, row);
        m_order.insert(m_order.begin() + row, record);
        endInsertRows();
    }
    return firstRecord;
}

QVariant ListModel::value(int row, int column, int role) const
{
    if (row < 0 || row >= int(m_order.size()))
        return QVariant();
    return recordData(m_order[size_t(row)], column, role);
}

QVariant ListModel::recordData(int record, int column, int role) const
{
    // The check marks of ListItems show in the first column while the list
    // has check boxes.
    if (role == Qt::CheckStateRole && m_items) {
        if (column != 0 || !m_checkBoxes)
            return QVariant();
        return m_items->at(record).isChecked() ? Qt::Checked : Qt::Unchecked;
    }
    return m_rows->data(record, column, role);
}

Qt::ItemFlags ListModel::recordFlags(int record) const
{
    Qt::ItemFlags f = m_rows->flags(record);
    // Tickable only for ListItem rows with boxes on and userCheckable set.
    if (m_items && m_checkBoxes && m_userCheckable)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

std::optional<qint64> ListModel::recordKey(int record) const
{
    return m_rows->key(record);
}

bool ListModel::isChecked(int record) const
{
    if (m_items)
        return m_items->at(record).isChecked();
    // For outside rows, the check state is whatever their column 0 reports.
    return m_rows->data(record, 0, Qt::CheckStateRole).toInt() == Qt::Checked;
}

void ListModel::setChecked(int record, bool checked)
{
    // Only ListItems can be ticked here, and a state that does not change emits nothing.
    if (!m_items || m_items->at(record).isChecked() == checked)
        return;
    m_items->at(record).setChecked(checked);
    const int row = placeOfRecord(record);
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
}

bool ListModel::holds(const ListRow &row) const
{
    // A ListRow must match the model and generation, with its record in range.
    return row.m_model == this && row.m_generation == m_generation && row.m_record >= 0
        && row.m_record < m_rows->count();
}

ListRow ListModel::rowAt(int row)
{
    if (row < 0 || row >= int(m_order.size()))
        return ListRow();
    return ListRow(this, m_order[size_t(row)], m_generation);
}

ListRow ListModel::rowOfRecord(int record)
{
    if (record < 0 || record >= m_rows->count())
        return ListRow();
    return ListRow(this, record, m_generation);
}

int ListModel::placeOfRecord(int record) const
{
    // This is a linear search over the shown rows.
    const auto at = std::find(m_order.begin(), m_order.end(), record);
    return at == m_order.end() ? -1 : int(at - m_order.begin());
}

int ListModel::placeOf(const ListRow &row) const
{
    return holds(row) ? placeOfRecord(row.m_record) : -1;
}

int ListModel::rowOfKey(qint64 key) const
{
    for (size_t row = 0; row < m_order.size(); ++row) {
        // A row without a key (nullopt) never equals a key.
        if (m_rows->key(m_order[row]) == key)
            return int(row);
    }
    return -1;
}

void ListModel::sortOrderOfRecords(std::vector<int> &order) const
{
    std::vector<qint64> keys;
    m_rows->sortKeys(m_sortColumn, keys);
    // The sort starts from the current order, so rows with equal keys keep their present relative
    // order. Descending swaps the arguments instead of reversing the result, which keeps that
    // stability in both directions.
    if (m_sortOrder == Qt::AscendingOrder)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    else
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[size_t(b)] < keys[size_t(a)]; });
}

void ListModel::sortBy(int column, Qt::SortOrder order)
{
    // These are set first, because sortOrderOfRecords reads them.
    m_sortColumn = column;
    m_sortOrder = order;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Views save persistent indexes on layoutAboutToBeChanged, so the list is read after that
    // signal. Each index is remembered by its record.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> records;
    records.reserve(size_t(before.size()));
    for (const QModelIndex &i : before)
        records.push_back(m_order[size_t(i.row())]);
    sortOrderOfRecords(m_order);
    if (!before.isEmpty()) {
        // PlaceOf inverts m_order into record → new row, so each persistent index moves to its
        // record's new row in the same column.
        std::vector<int> placeOf(m_order.size());
        for (size_t row = 0; row < m_order.size(); ++row)
            placeOf[size_t(m_order[row])] = int(row);
        QModelIndexList after;
        after.reserve(before.size());
        for (qsizetype i = 0; i < before.size(); ++i)
            after << index(placeOf[size_t(records[size_t(i)])], before.at(i).column());
        changePersistentIndexList(before, after);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
