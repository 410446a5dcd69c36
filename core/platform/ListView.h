#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTreeWidgetItem>
#include <QVariant>

#include <memory>
#include <optional>

class ListModel;
class ListRows;
class Money;
class QHeaderView;

// One row of a report-style list. Besides its texts it keeps
//  - the key of the record it shows (KeyRole), so a window never has to
//    read a key back from a displayed text;
//  - per column, a value to sort by (SortRole) for columns of dates,
//    amounts and numbers, so "02/01/2026" sorts after "31/12/2025" and
//    "10" after "9". Columns without such a value sort by their text,
//    without regard to case or accents.
// The rows of a list that keeps its own values (ListRows) are read through
// ListItems too: row(), findKey(), selectedRow() give one for such a row,
// valid until the list's rows are replaced.
class ListItem : public QTreeWidgetItem
{
public:
    static constexpr int KeyRole = Qt::UserRole;
    static constexpr int SortRole = Qt::UserRole + 1;
    static constexpr int Type = QTreeWidgetItem::UserType + 1;

    ListItem();
    explicit ListItem(const QStringList &texts);

    bool hasKey() const;
    qint64 key() const;
    void setKey(qint64 key);

    // A text with the value it sorts by.
    void setValue(int column, const QString &text, const QVariant &sortValue);
    // "dd/MM/yyyy", sorted by date; an invalid date shows empty and sorts first.
    void setDate(int column, const QDate &date);
    // "#,##0.00", sorted by amount.
    void setMoney(int column, const Money &amount);
    // A whole number with at least `digits` digits ("0012"), sorted by value.
    void setNumber(int column, qint64 number, int digits = 0);

    // The row's check box (lists with check boxes).
    bool isChecked() const;
    void setChecked(bool checked);

    // Every change of a value shows in the list that holds the row.
    void setData(int column, int role, const QVariant &value) override;

private:
    friend class ListModel;
    ListModel *m_model = nullptr;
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
// click on a header of such a list is quick too.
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
    QTreeWidgetItem *headerItem() const;
    QHeaderView *header() const;

    // Check boxes in the first column. `userCheckable` false shows the
    // marks without letting a click change them.
    void setCheckBoxes(bool on, bool userCheckable = true);
    bool hasCheckBoxes() const { return m_checkBoxes; }

    // Appends a row (or puts it in its place when the list is sorted);
    // the list takes ownership. Build the item completely before adding it.
    ListItem *add(ListItem *item);
    // Appends rows in one insertion.
    void add(const QList<ListItem *> &items);
    // Appends a row of plain texts.
    ListItem *addRow(const QStringList &texts, std::optional<qint64> key = std::nullopt);
    // Replaces every row with rows that keep their own values, in one step:
    // the list shows its old rows until the new ones take their place.
    void setRows(std::unique_ptr<ListRows> rows);
    // Removes every row.
    void clear();

    int count() const;
    ListItem *row(int index) const;
    // The highlighted (selected) row, or nullptr. The row a window acts on
    // is this one, however it got highlighted: a click of either button,
    // the arrow, Home/End and page keys, or the program.
    ListItem *selectedRow() const;
    // The key of the highlighted row; nullopt when none is highlighted or
    // it carries no key.
    std::optional<qint64> selectedKey() const;
    ListItem *currentItem() const;
    void setCurrentItem(const QTreeWidgetItem *item);
    ListItem *findKey(qint64 key) const;
    // Makes the row with that key the current, selected one; false when none has it.
    bool selectKey(qint64 key);
    // The rows whose text in `column` matches `text`.
    QList<QTreeWidgetItem *> findItems(const QString &text, Qt::MatchFlags flags, int column = 0) const;
    // Where a row of this list is on the screen (its visible cells).
    QRect visualItemRect(const QTreeWidgetItem *item) const;
    void scrollToItem(const QTreeWidgetItem *item);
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
    // The right mouse button was released over the list; `row` may be null.
    void rightButtonReleased(ListItem *row, const QPoint &globalPos);
    // A click or a double click on a row.
    void itemClicked(ListItem *row, int column);
    void itemDoubleClicked(ListItem *row, int column);
    // The current row changed (by mouse, keyboard or code); either may be null.
    void currentItemChanged(ListItem *current, ListItem *previous);
    // The selected row changed (by mouse, keyboard or code).
    void itemSelectionChanged();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Home and End go to the first and last row, as in a list of records
    // (a table would go to the first and last column of the row).
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    void applyCheckBoxes(ListItem *item) const;
    void updateRowHeight();

    ListModel *m_model;
    bool m_checkBoxes = false;
    bool m_userCheckable = true;
    Qt::SortOrder m_direction = Qt::AscendingOrder;
};
