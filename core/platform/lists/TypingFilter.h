#pragma once

#include <QObject>

#include <functional>

class QLineEdit;

// Routes what reaches a line edit through a character filter before the
// box takes it: every typed character, Backspace, and each character of a
// text pasted (keyboard, context menu, middle button), dropped or composed
// into the box. The filter gets the box and the character's code (8 for
// Backspace); it may change the box's text first, and sets the code to 0
// to swallow the character or to another code to put that one in instead.
// Arrows, Home, End, Delete, Tab, Enter and shortcuts such as Ctrl+C pass
// untouched.
class TypingFilter : public QObject
{
    Q_OBJECT
public:
    using Filter = std::function<void(QLineEdit *box, int &code)>;

    static constexpr int Backspace = 8;

    // Installs the filter on the box; the box owns it. A box has at most
    // one: installing again replaces the previous filter.
    static TypingFilter *install(QLineEdit *box, Filter filter);

    // Feeds a text through the filter at the caret, as if each character
    // had been typed in turn (what a paste does).
    void typeText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TypingFilter(QLineEdit *box, Filter filter);

    bool handleKey(class QKeyEvent *event);
    bool handleContextMenu(class QContextMenuEvent *event);

    QLineEdit *m_box;
    Filter m_filter;
};
