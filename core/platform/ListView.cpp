#include "core/platform/ListView.h"
#include "core/platform/Variants.h"

#include "core/platform/Database.h"
#include "core/platform/Formats.h"
#include "core/platform/Money.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace {


// -1, 0 or 1 for two sort values of one column; an empty value sorts first.
int compareValues(const QVariant &a, const QVariant &b)
{
    const bool av = a.isValid() && !a.isNull();
    const bool bv = b.isValid() && !b.isNull();
    if (!av || !bv)
        return int(av) - int(bv);
    if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate) {
        const QDate x = a.toDate();
        const QDate y = b.toDate();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (isIntegral(a) && isIntegral(b)) {
        const qint64 x = a.toLongLong();
        const qint64 y = b.toLongLong();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    const double x = a.toDouble();
    const double y = b.toDouble();
    return x < y ? -1 : (y < x ? 1 : 0);
}

} // namespace

ListItem::ListItem()
    : QTreeWidgetItem(Type)
{
}

ListItem::ListItem(const QStringList &texts)
    : QTreeWidgetItem(texts, Type)
{
}

bool ListItem::hasKey() const
{
    return data(0, KeyRole).isValid();
}

qint64 ListItem::key() const
{
    return data(0, KeyRole).toLongLong();
}

void ListItem::setKey(qint64 key)
{
    setData(0, KeyRole, QVariant::fromValue<qint64>(key));
}

void ListItem::setValue(int column, const QString &text, const QVariant &sortValue)
{
    setText(column, text);
    setData(column, SortRole, sortValue);
}

void ListItem::setDate(int column, const QDate &date)
{
    setValue(column, Fmt::date(date), date.isValid() ? QVariant(date) : QVariant());
}

void ListItem::setMoney(int column, const Money &amount)
{
    setValue(column, amount.toString(), QVariant::fromValue<qint64>(amount.units()));
}

void ListItem::setNumber(int column, qint64 number, int digits)
{
    setValue(column, Fmt::zeros(number, digits), QVariant::fromValue<qint64>(number));
}

bool ListItem::isChecked() const
{
    return checkState(0) == Qt::Checked;
}

void ListItem::setChecked(bool checked)
{
    setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

bool ListItem::operator<(const QTreeWidgetItem &other) const
{
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    const QVariant a = data(column, SortRole);
    const QVariant b = other.data(column, SortRole);
    int c = 0;
    if (a.isValid() || b.isValid())
        c = compareValues(a, b);
    if (c == 0)
        c = Database::compareText(text(column), other.text(column));
    return c < 0;
}

ListView::ListView(QWidget *parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(true);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(header(), &QHeaderView::sectionClicked, this, &ListView::columnClicked);
}

void ListView::setColumns(const QList<Column> &columns)
{
    setColumnCount(int(columns.size()));
    QStringList titles;
    for (const Column &c : columns)
        titles << c.title;
    setHeaderLabels(titles);
    for (int i = 0; i < columns.size(); ++i) {
        setColumnWidth(i, columns[i].width);
        headerItem()->setTextAlignment(i, columns[i].alignment);
    }
}

void ListView::setColumns(const QStringList &titles)
{
    QList<Column> columns;
    for (const QString &t : titles)
        columns.append(Column{t});
    setColumns(columns);
}

void ListView::setCheckBoxes(bool on, bool userCheckable)
{
    m_checkBoxes = on;
    m_userCheckable = userCheckable;
    for (int i = 0; i < count(); ++i) {
        ListItem *r = row(i);
        if (!r)
            continue;
        if (on) {
            if (!r->data(0, Qt::CheckStateRole).isValid())
                r->setChecked(false);
            r->setFlags(userCheckable ? r->flags() | Qt::ItemIsUserCheckable
                                      : r->flags() & ~Qt::ItemIsUserCheckable);
        } else {
            r->setData(0, Qt::CheckStateRole, QVariant());
        }
    }
}

ListItem *ListView::add(ListItem *item)
{
    if (m_checkBoxes) {
        if (!item->data(0, Qt::CheckStateRole).isValid())
            item->setChecked(false);
        item->setFlags(m_userCheckable ? item->flags() | Qt::ItemIsUserCheckable
                                       : item->flags() & ~Qt::ItemIsUserCheckable);
    }
    addTopLevelItem(item);
    return item;
}

ListItem *ListView::addRow(const QStringList &texts, std::optional<qint64> key)
{
    auto *item = new ListItem(texts);
    if (key)
        item->setKey(*key);
    return add(item);
}

ListItem *ListView::row(int index) const
{
    QTreeWidgetItem *item = topLevelItem(index);
    return item && item->type() == ListItem::Type ? static_cast<ListItem *>(item) : nullptr;
}

ListItem *ListView::selectedRow() const
{
    const QList<QTreeWidgetItem *> sel = selectedItems();
    QTreeWidgetItem *item = sel.isEmpty() ? nullptr : sel.first();
    return item && item->type() == ListItem::Type ? static_cast<ListItem *>(item) : nullptr;
}

ListItem *ListView::findKey(qint64 key) const
{
    for (int i = 0; i < count(); ++i) {
        ListItem *r = row(i);
        if (r && r->hasKey() && r->key() == key)
            return r;
    }
    return nullptr;
}

bool ListView::selectKey(qint64 key)
{
    ListItem *r = findKey(key);
    if (!r)
        return false;
    setCurrentItem(r);
    scrollToItem(r);
    return true;
}

QStringList ListView::columnTexts(int column) const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << topLevelItem(i)->text(column);
    return out;
}

void ListView::sortByColumnNow(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    header()->setSortIndicatorShown(true);
    // Sorting stays on so that rows added later keep the order.
    if (!isSortingEnabled())
        setSortingEnabled(true);
    sortByColumn(column, m_direction);
}

void ListView::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton) {
        QTreeWidgetItem *item = itemAt(event->position().toPoint());
        ListItem *r = item && item->type() == ListItem::Type ? static_cast<ListItem *>(item) : nullptr;
        emit rightButtonReleased(r, event->globalPosition().toPoint());
    }
}
