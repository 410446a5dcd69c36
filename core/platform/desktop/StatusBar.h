#pragma once

#include <QList>
#include <QStatusBar>

class QLabel;
class QTimer;

// A status bar of panels side by side, numbered from 1 as the windows
// address them. A text panel shows what the window writes into it; a date
// or time panel shows today's date ("dd/MM/yyyy") or the time ("hh:mm")
// from the program's clock and keeps itself up to date.
class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    enum class Style {
        Text,
        Date,
        Time
    };

    explicit StatusBar(QWidget *parent = nullptr);

    // Appends a panel; a stretching panel takes the room the others leave.
    // Returns its number (1 for the first).
    int addPanel(Style style, const QString &text = QString(), bool stretch = false, int minimumWidth = 0);

    int panelCount() const { return int(m_panels.size()); }
    // The text of a panel; "" for a number that has no panel.
    QString panelText(int panel) const;
    // Writes a text panel; a number without a panel is ignored.
    void setPanelText(int panel, const QString &text);
    // The label that shows a panel (tests, styling); nullptr when none.
    QLabel *panelLabel(int panel) const;

    // Reads the clock again into the date and time panels.
    void refreshClock();

private:
    struct Panel
    {
        Style style;
        QLabel *label;
    };
    QList<Panel> m_panels;
    QTimer *m_clock = nullptr;
};
