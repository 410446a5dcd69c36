/*
 * Presents a ListModel through a QTableView that acts like a single-selection, row-based item
 * list. ListItem keeps each cell's text and sort value and an optional key in column 0. Once
 * added, it reports its changes to the model it belongs to. The view turns model indexes into
 * ListItems for its signals and lookups. It sizes every row from a sample line and the first row,
 * and sorts through the model. Check-box settings are applied to items before the model takes
 * them.
 */
#include "core/platform/ListView.h"

#include "core/platform/Formats.h"
#include "core/platform/ListModel.h"
#include "core/platform/Money.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace {

// Cells drawn without the focus frame of one cell: the list's unit is the
// row, which shows itself selected.
class RowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The focus flag is cleared on a copy, so the option the view passes in is left untouched.
        QStyleOptionViewItem o(option);
        o.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, o, index);
    }
};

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
    // The key lives in column 0 under KeyRole; a key of 0 still counts, since presence is tested
    // and not the value.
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
    // An invalid date gets no sort value, so in an ascending sort it comes before every dated row.
    setValue(column, Fmt::date(date), date.isValid() ? QVariant(date) : QVariant());
}

void ListItem::setMoney(int column, const Money &amount)
{
    // Amounts sort by their integer units, not by their formatted text.
    setValue(column, amount.toString(), QVariant::fromValue<qint64>(amount.units()));
}

void ListItem::setNumber(int column, qint64 number, int digits)
{
    // The text is zero-padded to `digits`, while the sort value is the plain number.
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

void ListItem::setData(int column, int role, const QVariant &value)
{
    // QTreeWidgetItem's setText and setCheckState go through this virtual setData, so each of them
    // reaches the model as well.
    QTreeWidgetItem::setData(column, role, value);
    // Before the item is added to a list, m_model is null and nothing is reported.
    if (m_model)
        m_model->itemChanged(this);
}

ListView::ListView(QWidget *parent)
    : QTableView(parent)
    , m_model(new ListModel(this))
{
    setModel(m_model);
    setItemDelegate(new RowDelegate(this));
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    // Rows have a fixed height set by updateRowHeight; the minimum of 1 keeps a small computed
    // height from being raised.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *h = horizontalHeader();
    h->setSectionsClickable(true);
    h->setHighlightSections(false);
    h->setStretchLastSection(true);
    h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    updateRowHeight();
    connect(h, &QHeaderView::sectionClicked, this, &ListView::columnClicked);
    connect(this, &QAbstractItemView::iconSizeChanged, this, &ListView::updateRowHeight);
    // Row height depends on the first row, so it is worked out again after a reset and whenever
    // rows are inserted at the top.
    connect(m_model, &QAbstractItemModel::modelReset, this, &ListView::updateRowHeight);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first) {
        if (first == 0)
            updateRowHeight();
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListView::itemSelectionChanged);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                // Indexes are turned into ListItems for listeners; an invalid index gives null.
                emit currentItemChanged(current.isValid() ? m_model->item(current.row()) : nullptr,
                                        previous.isValid() ? m_model->item(previous.row()) : nullptr);
            });
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &i) { emit itemClicked(m_model->item(i.row()), i.column()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { emit itemDoubleClicked(m_model->item(i.row()), i.column()); });
}

ListView::~ListView() = default;

void ListView::updateRowHeight()
{
    // Every row as high as the first one needs (its texts, its icon), and
    // at least a line of text as the item delegate draws it.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    // A sample with an accented capital and a descender, so the height covers both.
    option.text = QStringLiteral("Ág");
    int height = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
    // The first row's own size hint (a larger icon or font) can only raise the height.
    if (count() > 0)
        height = qMax(height, sizeHintForRow(0));
    verticalHeader()->setDefaultSectionSize(height);
}

void ListView::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateRowHeight();
}

void ListView::setColumns(const QList<Column> &columns)
{
    QTreeWidgetItem header;
    for (int i = 0; i < columns.size(); ++i) {
        header.setText(i, columns[i].title);
        header.setTextAlignment(i, columns[i].alignment);
    }
    m_model->setHeader(header);
    // A cell's text stands between the margins the style gives each side.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    for (int i = 0; i < columns.size(); ++i) {
        const int needed = columns[i].widest.isEmpty()
            ? 0
            : int(std::ceil(QFontMetricsF(font()).horizontalAdvance(columns[i].widest))) + margins;
        // A column is never made narrower than its given width.
        setColumnWidth(i, std::max(columns[i].width, needed));
    }
}

void ListView::setColumns(const QStringList &titles)
{
    QList<Column> columns;
    for (const QString &t : titles)
        columns.append(Column{t});
    setColumns(columns);
}

int ListView::columnCount() const
{
    return m_model->columnCount();
}

QTreeWidgetItem *ListView::headerItem() const
{
    return m_model->header();
}

QHeaderView *ListView::header() const
{
    return horizontalHeader();
}

void ListView::applyCheckBoxes(ListItem *item) const
{
    if (m_checkBoxes) {
        // A missing check state starts unticked, while one already set is kept.
        if (!item->data(0, Qt::CheckStateRole).isValid())
            item->setChecked(false);
        item->setFlags(m_userCheckable ? item->flags() | Qt::ItemIsUserCheckable
                                       : item->flags() & ~Qt::ItemIsUserCheckable);
    } else if (item->data(0, Qt::CheckStateRole).isValid()) {
        // With check boxes off, any check state is removed, so no box is drawn.
        item->setData(0, Qt::CheckStateRole, QVariant());
    }
}

void ListView::setCheckBoxes(bool on, bool userCheckable)
{
    m_checkBoxes = on;
    m_userCheckable = userCheckable;
    // Rows that are not ListItems are left alone; items added later get the setting in add().
    if (!m_model->holdsItems())
        return;
    for (int i = 0; i < count(); ++i)
        applyCheckBoxes(row(i));
    viewport()->update();
}

ListItem *ListView::add(ListItem *item)
{
    add(QList<ListItem *>{item});
    return item;
}

void ListView::add(const QList<ListItem *> &items)
{
    for (ListItem *i : items) {
        // Check boxes are applied before the model takes the items, so the inserted rows already
        // carry their final flags.
        if (m_checkBoxes)
            applyCheckBoxes(i);
    }
    m_model->addItems(items);
}

ListItem *ListView::addRow(const QStringList &texts, std::optional<qint64> key)
{
    auto *item = new ListItem(texts);
    if (key)
        item->setKey(*key);
    return add(item);
}

void ListView::setRows(std::unique_ptr<ListRows> rows)
{
    m_model->setRows(std::move(rows));
}

void ListView::clear()
{
    // A null source makes the model delete the current ListItems and start empty.
    m_model->setRows(nullptr);
}

int ListView::count() const
{
    return m_model->rowCount();
}

ListItem *ListView::row(int index) const
{
    return m_model->item(index);
}

ListItem *ListView::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    // With single row selection there is at most one selected row.
    return rows.isEmpty() ? nullptr : m_model->item(rows.first().row());
}

std::optional<qint64> ListView::selectedKey() const
{
    const ListItem *r = selectedRow();
    if (!r || !r->hasKey())
        return std::nullopt;
    return r->key();
}

ListItem *ListView::currentItem() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? m_model->item(i.row()) : nullptr;
}

void ListView::setCurrentItem(const QTreeWidgetItem *item)
{
    const int r = m_model->rowOf(item);
    if (r >= 0)
        setCurrentIndex(m_model->index(r, 0));
}

ListItem *ListView::findKey(qint64 key) const
{
    // A missing key gives -1, for which item() returns null.
    return m_model->item(m_model->rowOfKey(key));
}

bool ListView::selectKey(qint64 key)
{
    const int r = m_model->rowOfKey(key);
    if (r < 0)
        return false;
    const QModelIndex i = m_model->index(r, 0);
    // Under single selection, making the row current also selects it.
    setCurrentIndex(i);
    scrollTo(i);
    return true;
}

QList<QTreeWidgetItem *> ListView::findItems(const QString &text, Qt::MatchFlags flags, int column) const
{
    QList<QTreeWidgetItem *> out;
    if (count() == 0 || column < 0 || column >= columnCount())
        return out;
    // A hit count of -1 returns every match from row 0 down; `flags` decides how the text is
    // compared.
    const QModelIndexList found = m_model->match(m_model->index(0, column), Qt::DisplayRole, text, -1, flags);
    for (const QModelIndex &i : found)
        out << m_model->item(i.row());
    return out;
}

QRect ListView::visualItemRect(const QTreeWidgetItem *item) const
{
    const int r = m_model->rowOf(item);
    if (r < 0)
        return QRect();
    // Across the columns in sight, as far as they go.
    int first = columnAt(0);
    int last = columnAt(viewport()->width() - 1);
    if (first < 0)
        first = 0;
    if (last < 0)
        last = columnCount() - 1;
    return visualRect(m_model->index(r, first)).united(visualRect(m_model->index(r, last)));
}

void ListView::scrollToItem(const QTreeWidgetItem *item)
{
    const int r = m_model->rowOf(item);
    if (r >= 0)
        scrollTo(m_model->index(r, 0));
}

QStringList ListView::columnTexts(int column) const
{
    QStringList out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i)
        out << m_model->value(i, column, Qt::DisplayRole).toString();
    return out;
}

void ListView::sortByColumnNow(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    QHeaderView *h = horizontalHeader();
    h->setSortIndicatorShown(true);
    // The header indicator and the model use the same direction, so the arrow matches the order
    // shown.
    h->setSortIndicator(column, m_direction);
    m_model->sortBy(column, m_direction);
}

int ListView::sortColumn() const
{
    return m_model->sortColumn();
}

QModelIndex ListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // Adding Ctrl makes Home and End go to the first and last row rather than to the ends of the
    // current row.
    if (cursorAction == MoveHome || cursorAction == MoveEnd)
        modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(cursorAction, modifiers);
}

void ListView::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton) {
        // The item under the release point is reported, or null over empty space, together with
        // the position in screen coordinates.
        const QModelIndex i = indexAt(event->position().toPoint());
        emit rightButtonReleased(i.isValid() ? m_model->item(i.row()) : nullptr, event->globalPosition().toPoint());
    }
}
