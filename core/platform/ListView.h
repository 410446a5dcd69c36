#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QVariant>

#include <optional>

class Money;

// One row of a report-style list. Besides its texts it keeps
//  - the key of the record it shows (KeyRole), so a window never has to
//    read a key back from a displayed text;
//  - per column, a value to sort by (SortRole) for columns of dates,
//    amounts and numbers, so "02/01/2026" sorts after "31/12/2025" and
//    "10" after "9". Columns without such a value sort by their text,
//    without regard to case or accents.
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

    bool operator<(const QTreeWidgetItem &other) const override;
};

// The report-style list view of every window: columns with headers,
// optional check boxes in the first column, rows that carry their record's
// key. Sorting is off until a window asks for it (Ordena_Lista); from then
// on rows added later take their place in the order.
class ListView : public QTreeWidget
{
    Q_OBJECT
public:
    struct Column
    {
        QString title;
        int width = 100;  // pixels
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };

    explicit ListView(QWidget *parent = nullptr);

    void setColumns(const QList<Column> &columns);
    void setColumns(const QStringList &titles);

    // Check boxes in the first column. `userCheckable` false shows the
    // marks without letting a click change them.
    void setCheckBoxes(bool on, bool userCheckable = true);
    bool hasCheckBoxes() const { return m_checkBoxes; }

    // Appends a row (or puts it in its place when the list is sorted);
    // the list takes ownership. Build the item completely before adding it.
    ListItem *add(ListItem *item);
    // Appends a row of plain texts.
    ListItem *addRow(const QStringList &texts, std::optional<qint64> key = std::nullopt);

    int count() const { return topLevelItemCount(); }
    ListItem *row(int index) const;
    // The row with the focus/selection, or nullptr.
    ListItem *selectedRow() const;
    ListItem *findKey(qint64 key) const;
    // Makes the row with that key the current, selected one; false when none has it.
    bool selectKey(qint64 key);
    // The texts of one column, top to bottom (tests and exports).
    QStringList columnTexts(int column) const;

    // The one sort direction of the list (not one per column).
    Qt::SortOrder sortDirection() const { return m_direction; }
    void setSortDirection(Qt::SortOrder order) { m_direction = order; }
    // Sorts by a column in the list's current direction and keeps it sorted.
    void sortByColumnNow(int column);

signals:
    // A click on a column header (0 is the first column).
    void columnClicked(int column);
    // The right mouse button was released over the list; `row` may be null.
    void rightButtonReleased(ListItem *row, const QPoint &globalPos);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_checkBoxes = false;
    bool m_userCheckable = true;
    Qt::SortOrder m_direction = Qt::AscendingOrder;
};
