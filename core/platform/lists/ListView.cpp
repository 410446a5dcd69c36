/*
 * Holds one row's cells and the handles that read a row back, and sets up the table view that
 * shows every list. ListItem keeps its texts, sort values and alignments per column and answers
 * roles through data(). ListView owns a ListModel and passes rows, lookups, sorting and checks to
 * it. ListRow reads a row through that model by its record, and its reads are empty once the model
 * no longer holds it. The view fixes one height for all rows and turns clicks, selection and
 * right-button releases into signals that carry ListRows.
 */
#include "core/platform/lists/ListView.h"

#include "core/platform/base/Formats.h"
#include "core/platform/base/Money.h"
#include "core/platform/lists/ListModel.h"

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
    // Clears the focus state on a copy of the option before the base class draws, so no single
    // cell gets a focus frame.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o(option);
        o.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, o, index);
    }
};

}  // namespace

ListItem::ListItem(const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        setText(i, texts.at(i));
}

// Grows the cell list up to `column`. Setting column 5 of an item with two cells adds four empty
// ones. Callers reject negative columns before this.
ListItem::Cell &ListItem::cell(int column)
{
    if (column >= m_cells.size())
        m_cells.resize(column + 1);
    return m_cells[column];
}

QString ListItem::text(int column) const
{
    return column >= 0 && column < m_cells.size() ? m_cells.at(column).text : QString();
}

void ListItem::setText(int column, const QString &text)
{
    if (column >= 0)
        cell(column).text = text;
}

// Sets text and sort value together, so a cell never keeps the sort value of an earlier text.
void ListItem::setValue(int column, const QString &text, const QVariant &sortValue)
{
    if (column < 0)
        return;
    Cell &c = cell(column);
    c.text = text;
    c.sortValue = sortValue;
}

QVariant ListItem::sortValue(int column) const
{
    return column >= 0 && column < m_cells.size() ? m_cells.at(column).sortValue : QVariant();
}

// An invalid date stores an invalid sort value, unlike a valid one, which sorts by the QDate
// itself.
void ListItem::setDate(int column, const QDate &date)
{
    setValue(column, Fmt::date(date), date.isValid() ? QVariant(date) : QVariant());
}

// Sorts by the amount's whole units from Money::units(), not by its formatted text.
void ListItem::setMoney(int column, const Money &amount)
{
    setValue(column, amount.toString(), QVariant::fromValue<qint64>(amount.units()));
}

// The sort value is the number itself, so "0012" and "12" are equal as sort values even when their
// padding differs.
void ListItem::setNumber(int column, qint64 number, int digits)
{
    setValue(column, Fmt::zeros(number, digits), QVariant::fromValue<qint64>(number));
}

int ListItem::textAlignment(int column) const
{
    return column >= 0 && column < m_cells.size() ? m_cells.at(column).alignment : 0;
}

void ListItem::setTextAlignment(int column, Qt::Alignment alignment)
{
    if (column >= 0)
        cell(column).alignment = int(alignment);
}

// The key is reported only for column 0 and only when one was set. Columns past the last cell give
// invalid values for every role.
QVariant ListItem::data(int column, int role) const
{
    if (role == KeyRole)
        return column == 0 && m_key ? QVariant::fromValue<qint64>(*m_key) : QVariant();
    if (column < 0 || column >= m_cells.size())
        return QVariant();
    const Cell &c = m_cells.at(column);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return c.text;
    // An alignment of 0 gives an invalid value, so the view falls back to its own alignment.
    case Qt::TextAlignmentRole: return c.alignment != 0 ? QVariant(c.alignment) : QVariant();
    case SortRole: return c.sortValue;
    default: return QVariant();
    }
}

// A default-constructed row has no model and is always invalid. Otherwise the model decides
// whether it still holds this record.
bool ListRow::isValid() const
{
    return m_model && m_model->holds(*this);
}

QVariant ListRow::data(int column, int role) const
{
    return isValid() ? m_model->recordData(m_record, column, role) : QVariant();
}

QIcon ListRow::icon(int column) const
{
    return qvariant_cast<QIcon>(data(column, Qt::DecorationRole));
}

bool ListRow::hasKey() const
{
    return isValid() && m_model->recordKey(m_record).has_value();
}

qint64 ListRow::key() const
{
    // key() gives 0 both for a row with no key and for an invalid row. hasKey() is what tells
    // those cases apart.
    return isValid() ? m_model->recordKey(m_record).value_or(0) : 0;
}

Qt::ItemFlags ListRow::flags() const
{
    return isValid() ? m_model->recordFlags(m_record) : Qt::NoItemFlags;
}

int ListRow::columnCount() const
{
    return isValid() ? m_model->columnCount() : 0;
}

bool ListRow::isChecked() const
{
    return isValid() && m_model->isChecked(m_record);
}

void ListRow::setChecked(bool checked) const
{
    if (isValid())
        m_model->setChecked(m_record, checked);
}

// setModel must come before the selectionModel() connection, because the selection model only
// exists once a model is set. Rows are fixed in height and share one default size, so the view
// never measures each row of a large list.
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
    connect(m_model, &QAbstractItemModel::modelReset, this, &ListView::updateRowHeight);
    // An insertion at row 0 changes the first row, and the shared height is taken from that row.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first) {
        if (first == 0)
            updateRowHeight();
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListView::itemSelectionChanged);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &i) { emit itemClicked(m_model->rowAt(i.row()), i.column()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { emit itemDoubleClicked(m_model->rowAt(i.row()), i.column()); });
}

ListView::~ListView() = default;

// sizeHintForRow(0) measures only the first row, so later rows with larger contents are cut to its
// height.
void ListView::updateRowHeight()
{
    // Every row as high as the first one needs (its texts, its icon), and
    // at least a line of text as the item delegate draws it.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    // A sample with an accented capital and a descender, to reach the full line height.
    option.text = QStringLiteral("Ág");
    int height = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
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
    ListItem header;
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
        // A column is never narrower than its given width. With no widest text, needed is 0 and
        // the given width is used.
        setColumnWidth(i, std::max(columns[i].width, needed));
    }
}

void ListView::setColumns(const QStringList &titles)
{
    QList<Column> columns;
    // Each column takes the Column defaults: 100 pixels, left and vertically centred.
    for (const QString &t : titles)
        columns.append(Column{t});
    setColumns(columns);
}

int ListView::columnCount() const
{
    return m_model->columnCount();
}

const ListItem &ListView::headerItem() const
{
    return m_model->header();
}

QHeaderView *ListView::header() const
{
    return horizontalHeader();
}

bool ListView::hasCheckBoxes() const
{
    return m_model->checkBoxes();
}

void ListView::setCheckBoxes(bool on, bool userCheckable)
{
    m_model->setCheckBoxes(on, userCheckable);
}

ListRow ListView::add(ListItem item)
{
    QList<ListItem> items;
    items.append(std::move(item));
    // addItems returns the record of the item it added, which rowOfRecord turns into a ListRow.
    return m_model->rowOfRecord(m_model->addItems(std::move(items)));
}

void ListView::add(QList<ListItem> items)
{
    m_model->addItems(std::move(items));
}

ListRow ListView::addRow(const QStringList &texts, std::optional<qint64> key)
{
    ListItem item(texts);
    if (key)
        item.setKey(*key);
    return add(std::move(item));
}

void ListView::setRows(std::unique_ptr<ListRows> rows)
{
    m_model->setRows(std::move(rows));
}

void ListView::clear()
{
    // Clearing is a replacement with no rows at all.
    m_model->setRows(nullptr);
}

int ListView::count() const
{
    return m_model->rowCount();
}

ListRow ListView::row(int index) const
{
    return m_model->rowAt(index);
}

ListRow ListView::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    // With single selection there is at most one selected row.
    return rows.isEmpty() ? ListRow() : m_model->rowAt(rows.first().row());
}

std::optional<qint64> ListView::selectedKey() const
{
    const ListRow r = selectedRow();
    if (!r.hasKey())
        return std::nullopt;
    return r.key();
}

ListRow ListView::currentItem() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? m_model->rowAt(i.row()) : ListRow();
}

void ListView::setCurrentItem(const ListRow &row)
{
    // A row of another list or of replaced rows gives a negative place and is ignored.
    const int r = m_model->placeOf(row);
    if (r >= 0)
        setCurrentIndex(m_model->index(r, 0));
}

ListRow ListView::findKey(qint64 key) const
{
    return m_model->rowAt(m_model->rowOfKey(key));
}

bool ListView::selectKey(qint64 key)
{
    const int r = m_model->rowOfKey(key);
    if (r < 0)
        return false;
    const QModelIndex i = m_model->index(r, 0);
    setCurrentIndex(i);
    scrollTo(i);
    return true;
}

QList<ListRow> ListView::findItems(const QString &text, Qt::MatchFlags flags, int column) const
{
    QList<ListRow> out;
    // Checked first because index(0, column) is invalid with no rows or with a column out of
    // range.
    if (count() == 0 || column < 0 || column >= columnCount())
        return out;
    // A hit count of -1 asks match for every matching row, starting at row 0.
    const QModelIndexList found = m_model->match(m_model->index(0, column), Qt::DisplayRole, text, -1, flags);
    for (const QModelIndex &i : found)
        out << m_model->rowAt(i.row());
    return out;
}

QRect ListView::visualItemRect(const ListRow &row) const
{
    const int r = m_model->placeOf(row);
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

void ListView::scrollToItem(const ListRow &row)
{
    const int r = m_model->placeOf(row);
    if (r >= 0)
        scrollTo(m_model->index(r, 0));
}

QStringList ListView::columnTexts(int column) const
{
    QStringList out;
    out.reserve(count());
    // Rows are read in shown order, so after a sort the texts come out sorted.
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
    // The header indicator is set before the model sorts, and both use the same direction.
    h->setSortIndicator(column, m_direction);
    m_model->sortBy(column, m_direction);
}

int ListView::sortColumn() const
{
    return m_model->sortColumn();
}

QModelIndex ListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // QTableView moves to the first or last row only when Control is held, so Control is added
    // here.
    if (cursorAction == MoveHome || cursorAction == MoveEnd)
        modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(cursorAction, modifiers);
}

void ListView::mouseReleaseEvent(QMouseEvent *event)
{
    // The base handler runs first, so the selection is already updated when the signal is emitted.
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton) {
        const QModelIndex i = indexAt(event->position().toPoint());
        emit rightButtonReleased(i.isValid() ? m_model->rowAt(i.row()) : ListRow(), event->globalPosition().toPoint());
    }
}
