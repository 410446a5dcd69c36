#pragma once

#include <QDate>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QVariant>

#include <memory>
#include <optional>

class ListModel;
class ListRows;
class Money;
class QHeaderView;

// One row of a report-style list as a window builds it, before it is
// added to a list (ListView::add). Besides its texts it keeps
//  - the key of the record it shows (KeyRole), so a window never has to
//    read a key back from a displayed text;
//  - per column, a value to sort by (SortRole) for columns of dates,
//    amounts and numbers, so "02/01/2026" sorts after "31/12/2025" and
//    "10" after "9". Columns without such a value sort by their text,
//    without regard to case or accents;
//  - per column, an alignment, and the row's check mark (shown when the
//    list has check boxes).
class ListItem
{
public:
    static constexpr int KeyRole = Qt::UserRole;
    static constexpr int SortRole = Qt::UserRole + 1;

    ListItem() = default;
    explicit ListItem(const QStringList &texts);

    bool hasKey() const { return m_key.has_value(); }
    qint64 key() const { return m_key.value_or(0); }
    void setKey(qint64 key) { m_key = key; }

    // The number of columns given a text, value or alignment.
    int columnCount() const { return int(m_cells.size()); }
    QString text(int column) const;
    void setText(int column, const QString &text);
    // A text with the value it sorts by.
    void setValue(int column, const QString &text, const QVariant &sortValue);
    QVariant sortValue(int column) const;
    // "dd/MM/yyyy", sorted by date; an invalid date shows empty and sorts first.
    void setDate(int column, const QDate &date);
    // "#,##0.00", sorted by amount.
    void setMoney(int column, const Money &amount);
    // A whole number with at least `digits` digits ("0012"), sorted by value.
    void setNumber(int column, qint64 number, int digits = 0);
    // 0 when none was given: the list's own.
    int textAlignment(int column) const;
    void setTextAlignment(int column, Qt::Alignment alignment);

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }

    // A cell's value for a role: Qt::DisplayRole (the text),
    // Qt::TextAlignmentRole, KeyRole (column 0), SortRole; invalid for none.
    QVariant data(int column, int role) const;

private:
    struct Cell
    {
        QString text;
        QVariant sortValue;
        int alignment = 0;
    };
    Cell &cell(int column);

    QList<Cell> m_cells;
    std::optional<qint64> m_key;
    bool m_checked = false;
};

// A row that a list holds, however its rows were given: what row(),
// findKey(), selectedRow(), currentItem() and the list's signals give. It
// reads the row's texts and values where the list keeps them. It stays
// valid while the list holds that row, also when the list is sorted
// again; once the list's rows are replaced (a refill, setRows, clear) it
// is false and reads empty.
class ListRow
{
public:
    ListRow() = default;

    bool isValid() const;
    explicit operator bool() const { return isValid(); }

    // The value of a cell for a role (Qt::DisplayRole, Qt::DecorationRole,
    // Qt::TextAlignmentRole, Qt::CheckStateRole, ListItem::KeyRole,
    // ListItem::SortRole); invalid for none.
    QVariant data(int column, int role) const;
    QString text(int column) const { return data(column, Qt::DisplayRole).toString(); }
    QIcon icon(int column) const;
    int textAlignment(int column) const { return data(column, Qt::TextAlignmentRole).toInt(); }
    bool hasKey() const;
    qint64 key() const;
    Qt::ItemFlags flags() const;
    // The number of columns of its list.
    int columnCount() const;

    // The row's check mark (lists with check boxes).
    bool isChecked() const;
    void setChecked(bool checked) const;

    bool operator==(const ListRow &other) const = default;

private:
    friend class ListModel;
    ListRow(ListModel *model, int record, quint64 generation)
        : m_model(model)
        , m_record(record)
        , m_generation(generation)
    {
    }

    ListModel *m_model = nullptr;
    int m_record = -1;         // the row's place in the rows as they were given
    quint64 m_generation = 0;  // which rows of the list
};

// The report-style list view of every window: columns with headers,
// optional check boxes in the first column, rows that carry their record's
// key. Sorting is off until a window asks for it (Ordena_Lista); from then
// on the list stays sorted by that column: rows added later take their
// place in the order, and rows that replace the list's rows come sorted.
//
// Its rows are ListItems added one by one (add, addRow), or rows that keep
// their own values (setRows), which the list formats only when it shows
// them: a list of a hundred thousand rows costs little more than reading
// them. Sorting compares one number per row (ListRows::sortKeys), so a
// click on a header of such a list is quick too. Either way a row is read
// back as a ListRow.
class ListView : public QTableView
{
    Q_OBJECT
public:
    struct Column
    {
        QString title;
        int width = 100;  // pixels
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        // A text the column shows whole at the list's font: the width grows
        // to it when it is narrower (the largest amount of a money column).
        QString widest = {};
    };

    explicit ListView(QWidget *parent = nullptr);
    ~ListView() override;

    void setColumns(const QList<Column> &columns);
    void setColumns(const QStringList &titles);
    int columnCount() const;
    // The headers' texts and alignments.
    const ListItem &headerItem() const;
    QHeaderView *header() const;

    // Check boxes in the first column. `userCheckable` false shows the
    // marks without letting a click change them.
    void setCheckBoxes(bool on, bool userCheckable = true);
    bool hasCheckBoxes() const;

    // Appends a row (or puts it in its place when the list is sorted).
    ListRow add(ListItem item);
    // Appends rows in one insertion.
    void add(QList<ListItem> items);
    // Appends a row of plain texts.
    ListRow addRow(const QStringList &texts, std::optional<qint64> key = std::nullopt);
    // Replaces every row with rows that keep their own values, in one step:
    // the list shows its old rows until the new ones take their place.
    void setRows(std::unique_ptr<ListRows> rows);
    // Removes every row.
    void clear();

    int count() const;
    // The row shown at `index` (false when there is none).
    ListRow row(int index) const;
    // The highlighted (selected) row, or a false one. The row a window acts
    // on is this one, however it got highlighted: a click of either button,
    // the arrow, Home/End and page keys, or the program.
    ListRow selectedRow() const;
    // The key of the highlighted row; nullopt when none is highlighted or
    // it carries no key.
    std::optional<qint64> selectedKey() const;
    ListRow currentItem() const;
    void setCurrentItem(const ListRow &row);
    // The first row with that key, or a false one.
    ListRow findKey(qint64 key) const;
    // Makes the row with that key the current, selected one; false when none has it.
    bool selectKey(qint64 key);
    // The rows whose text in `column` matches `text`.
    QList<ListRow> findItems(const QString &text, Qt::MatchFlags flags, int column = 0) const;
    // Where a row of this list is on the screen (its visible cells).
    QRect visualItemRect(const ListRow &row) const;
    void scrollToItem(const ListRow &row);
    // The texts of one column, top to bottom (tests and exports).
    QStringList columnTexts(int column) const;

    // The one sort direction of the list (not one per column).
    Qt::SortOrder sortDirection() const { return m_direction; }
    void setSortDirection(Qt::SortOrder order) { m_direction = order; }
    // Sorts by a column in the list's current direction and keeps it sorted.
    void sortByColumnNow(int column);
    // The column the list is sorted by, or -1.
    int sortColumn() const;

signals:
    // A click on a column header (0 is the first column).
    void columnClicked(int column);
    // The right mouse button was released over the list; `row` is false
    // over no row.
    void rightButtonReleased(const ListRow &row, const QPoint &globalPos);
    // A click or a double click on a row.
    void itemClicked(const ListRow &row, int column);
    void itemDoubleClicked(const ListRow &row, int column);
    // The selected row changed (by mouse, keyboard or code).
    void itemSelectionChanged();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Home and End go to the first and last row, as in a list of records
    // (a table would go to the first and last column of the row).
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    void updateRowHeight();

    ListModel *m_model;
    Qt::SortOrder m_direction = Qt::AscendingOrder;
};
