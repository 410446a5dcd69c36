/*
 * Implements the table model behind the list. The rows come from a ListRows source, by default
 * ItemRows owning ListItems, and m_order maps each shown place to a record of that source. Sorting
 * asks the source for one rank per record and stably reorders m_order. Items added to a sorted
 * list are each placed by binary search. Rows that are not ListItems get ListModelRowView
 * wrappers, made on first request and cached in m_views until the rows are replaced.
 */
#include "core/platform/ListModel.h"

#include "core/platform/Database.h"
#include "core/platform/ListView.h"
#include "core/platform/Variants.h"

#include <algorithm>
#include <numeric>

namespace {

// -1, 0 or 1 for two sort values of one column; an empty value sorts first.
int compareValues(const QVariant &a, const QVariant &b)
{
    // A null or invalid value counts as empty; int(av) - int(bv) gives -1 when only a is empty, 1
    // when only b is, and 0 when both are.
    const bool av = a.isValid() && !a.isNull();
    const bool bv = b.isValid() && !b.isNull();
    if (!av || !bv)
        return int(av) - int(bv);
    if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate) {
        const QDate x = a.toDate();
        const QDate y = b.toDate();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // Two whole numbers compare as qint64, so large values keep the precision a double would lose
    // beyond 53 bits.
    if (isIntegral(a) && isIntegral(b)) {
        const qint64 x = a.toLongLong();
        const qint64 y = b.toLongLong();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    const double x = a.toDouble();
    const double y = b.toDouble();
    return x < y ? -1 : (y < x ? 1 : 0);
}

// Rows that are ListItems, owned here.
class ItemRows : public ListRows
{
public:
    // The items die with their rows, so an ItemRows replaced through setRows deletes every
    // ListItem it held.
    ~ItemRows() override { qDeleteAll(m_items); }

    int count() const override { return int(m_items.size()); }
    QVariant data(int record, int column, int role) const override { return m_items.at(record)->data(column, role); }
    Qt::ItemFlags flags(int record) const override { return m_items.at(record)->flags(); }
    std::optional<qint64> key(int record) const override
    {
        // A record whose item never had a key set reports none rather than 0.
        const ListItem *i = m_items.at(record);
        return i->hasKey() ? std::optional<qint64>(i->key()) : std::nullopt;
    }
    ListItem *item(int record) const override { return m_items.at(record); }

    // A value to sort by (SortRole) first; rows without one, or with equal
    // ones, by their texts. Negative, 0 or positive.
    int compare(int a, int b, int column) const
    {
        const QVariant x = m_items.at(a)->data(column, ListItem::SortRole);
        const QVariant y = m_items.at(b)->data(column, ListItem::SortRole);
        int c = 0;
        // Without a sort value on either side, rows go straight to their texts; when only one has
        // a value, the empty one sorts first.
        if (x.isValid() || y.isValid())
            c = compareValues(x, y);
        return c != 0 ? c : Database::compareText(m_items.at(a)->text(column), m_items.at(b)->text(column));
    }

    // The order of compare(), each text folded once.
    void sortKeys(int column, std::vector<qint64> &keys) const override
    {
        const int n = count();
        QStringList texts;
        QVariantList values;
        for (const ListItem *i : m_items) {
            texts << i->text(column);
            values << i->data(column, ListItem::SortRole);
        }
        // Text ranks replace per-pair text comparison, so the comparator below only subtracts two
        // integers where compare() would compare two texts.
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
        // Equal rows share a rank: ranks start at 0 and grow only when a row sorts strictly after
        // the one before it. For example, values 5, 3, 5 with equal texts sort as records 1, 0, 2
        // and get keys 1, 0, 1.
        keys.assign(size_t(n), 0);
        qint64 rank = 0;
        for (int i = 1; i < n; ++i) {
            if (less(order[size_t(i - 1)], order[size_t(i)]))
                ++rank;
            keys[size_t(order[size_t(i)])] = rank;
        }
    }

    void append(ListItem *item) { m_items.append(item); }
    int indexOf(const QTreeWidgetItem *item) const
    {
        // A linear search by pointer; the result is -1 when the item is not among these rows.
        for (int i = 0; i < m_items.size(); ++i) {
            if (m_items.at(i) == item)
                return i;
        }
        return -1;
    }

private:
    QList<ListItem *> m_items;
};

} // namespace

// A ListItem that reads one row of rows that are not ListItems: what the
// list's item functions (row(), currentItem(), findKey()...) give for them.
class ListModelRowView : public ListItem
{
public:
    // The flags are copied once when the view is made; `record` is the index in the ListRows, not
    // the shown place.
    ListModelRowView(const ListRows *rows, int record)
        : m_rows(rows)
        , record(record)
    {
        setFlags(rows->flags(record));
    }
    QVariant data(int column, int role) const override { return m_rows->data(record, column, role); }
    // The row's values are its rows' own: nothing to set here.
    void setData(int, int, const QVariant &) override {}

private:
    const ListRows *m_rows;

public:
    const int record;
};

// The model starts with an empty ItemRows, so m_rows is never null.
ListModel::ListModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_rows(std::make_unique<ItemRows>())
{
    // One column until the list is given its own.
    m_header.setText(0, QString());
}

ListModel::~ListModel() = default;

int ListModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has children.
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
    // The shown row goes through m_order to its record in the rows.
    return m_rows->data(m_order[size_t(index.row())], index.column(), role);
}

bool ListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only a check box the user may tick is changed from the list itself.
    if (!index.isValid() || role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    // When the rows give no ListItem for the record, the tick is refused. Otherwise the item's
    // setData reports the change back through itemChanged.
    ListItem *i = m_rows->item(m_order[size_t(index.row())]);
    if (!i)
        return false;
    i->setData(index.column(), role, value);
    return true;
}

Qt::ItemFlags ListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= int(m_order.size()))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = m_rows->flags(m_order[size_t(index.row())]);
    // A check box belongs to the first column only.
    if (index.column() != 0)
        f &= ~Qt::ItemIsUserCheckable;
    // Cells are never edited in place, whatever flags the rows give.
    return f & ~Qt::ItemIsEditable;
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_header.columnCount())
        return QVariant();
    return m_header.data(section, role);
}

void ListModel::setHeader(const QTreeWidgetItem &header)
{
    // A reset rather than a column change, because the new header may have any number of columns.
    beginResetModel();
    m_header = header;
    endResetModel();
}

void ListModel::setRows(std::unique_ptr<ListRows> rows)
{
    beginResetModel();
    // Cached views hold a pointer to the old rows, so they go before those rows do.
    m_views.clear();
    // A null argument leaves an empty list of ListItems.
    m_rows = rows ? std::move(rows) : std::make_unique<ItemRows>();
    m_order.resize(size_t(m_rows->count()));
    std::iota(m_order.begin(), m_order.end(), 0);
    // A list that was sorted stays sorted with its new rows.
    if (m_sortColumn >= 0)
        sortOrderOfRecords(m_order);
    endResetModel();
}

bool ListModel::holdsItems() const
{
    return dynamic_cast<const ItemRows *>(m_rows.get()) != nullptr;
}

void ListModel::addItems(const QList<ListItem *> &items)
{
    if (items.isEmpty())
        return;
    // Rows of another kind are dropped for an empty ItemRows, since only ListItems can be added.
    if (!holdsItems())
        setRows(nullptr);
    auto *rows = static_cast<ItemRows *>(m_rows.get());
    // Items learn their model before insertion, so later changes to their values reach
    // itemChanged.
    for (ListItem *i : items)
        i->m_model = this;
    if (m_sortColumn < 0 || m_order.empty()) {
        // Appended, or (into an empty sorted list) sorted all at once.
        const int first = int(m_order.size());
        // beginInsertRows must precede the change to m_order, as Qt requires. In the sorted case
        // every item is first appended in order and then the whole order is sorted once.
        beginInsertRows(QModelIndex(), first, first + int(items.size()) - 1);
        for (ListItem *i : items) {
            rows->append(i);
            m_order.push_back(int(m_order.size()));
        }
        if (m_sortColumn >= 0)
            sortOrderOfRecords(m_order);
        endInsertRows();
        return;
    }
    // Into a sorted list: each after the rows that sort with it or before it.
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    for (ListItem *i : items) {
        rows->append(i);
        const int record = rows->count() - 1;
        // m_order is sorted, so the rows that sort before or equal to the new record form a
        // prefix, and partition_point finds its end by binary search. For example, with ascending
        // values 1, 3, 3, 7, a new 3 goes to shown place 3, after its equals.
        const auto at = std::partition_point(m_order.begin(), m_order.end(), [&](int r) {
            const int c = rows->compare(r, record, m_sortColumn);
            return ascending ? c <= 0 : c >= 0;
        });
        const int row = int(at - m_order.begin());
        beginInsertRows(QModelIndex(), row, row);
        m_order.insert(m_order.begin() + row, record);
        endInsertRows();
    }
}

QVariant ListModel::value(int row, int column, int role) const
{
    if (row < 0 || row >= int(m_order.size()))
        return QVariant();
    return m_rows->data(m_order[size_t(row)], column, role);
}

ListItem *ListModel::item(int row) const
{
    if (row < 0 || row >= int(m_order.size()))
        return nullptr;
    const int record = m_order[size_t(row)];
    if (ListItem *i = m_rows->item(record))
        return i;
    // operator[] creates an empty slot on the first request. The view is then made once and
    // reused, so the pointer handed out stays valid until setRows clears the cache.
    std::unique_ptr<ListItem> &view = m_views[record];
    if (!view)
        view = std::make_unique<ListModelRowView>(m_rows.get(), record);
    return view.get();
}

int ListModel::rowOfRecord(int record) const
{
    // A linear search; a record of -1, or one no longer shown, gives -1.
    const auto at = std::find(m_order.begin(), m_order.end(), record);
    return at == m_order.end() ? -1 : int(at - m_order.begin());
}

int ListModel::rowOf(const QTreeWidgetItem *item) const
{
    if (!item)
        return -1;
    // With ListItem rows the item's record is its index; otherwise the item can only be one of the
    // cached views.
    if (const auto *rows = dynamic_cast<const ItemRows *>(m_rows.get()))
        return rowOfRecord(rows->indexOf(item));
    for (const auto &[record, view] : m_views) {
        if (view.get() == item)
            return rowOfRecord(record);
    }
    return -1;
}

int ListModel::rowOfKey(qint64 key) const
{
    // Scans in shown order, so the topmost matching row wins; a row without a key compares unequal
    // to every key.
    for (size_t row = 0; row < m_order.size(); ++row) {
        if (m_rows->key(m_order[row]) == key)
            return int(row);
    }
    return -1;
}

void ListModel::itemChanged(ListItem *item)
{
    const int row = rowOf(item);
    // Every column of the row is marked changed; qMax keeps the last column at 0 when there are
    // none.
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, qMax(0, columnCount() - 1)));
}

void ListModel::sortOrderOfRecords(std::vector<int> &order) const
{
    std::vector<qint64> keys;
    m_rows->sortKeys(m_sortColumn, keys);
    // Both directions sort stably on the same ranks; descending only swaps the arguments, so equal
    // rows keep their previous relative order either way.
    if (m_sortOrder == Qt::AscendingOrder)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    else
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[size_t(b)] < keys[size_t(a)]; });
}

void ListModel::sortBy(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes (such as the current row and the selection) are remapped by record: each
    // one's record is noted before sorting and looked up in the new order afterwards.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> records;
    records.reserve(size_t(before.size()));
    for (const QModelIndex &i : before)
        records.push_back(m_order[size_t(i.row())]);
    sortOrderOfRecords(m_order);
    if (!before.isEmpty()) {
        // placeOf inverts m_order, turning a record into its new shown place, with the original
        // column kept.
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
