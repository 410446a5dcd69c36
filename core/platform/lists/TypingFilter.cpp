/*
 * Routes every character bound for one line edit through the installed Filter, as long as the box
 * is editable: key presses, the context menu's paste, middle-button pastes, drops and input-method
 * commits are taken over here. typeText is their shared path: each typable character goes to the
 * filter in turn, and whatever code comes back is inserted at the caret, with 0 meaning nothing.
 * handleKey lets single keys the filter leaves unchanged fall through to the box, and
 * handleContextMenu rewires the paste of the box's own menu. The filter object is a child of the
 * box, and install finds it again by its object name to replace it.
 */
#include "core/platform/lists/TypingFilter.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>

namespace {

// Characters below space and DEL are never typed: a pasted "a\tb" feeds only 'a' and 'b' to the
// filter.
bool isTypable(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() != 0x7f;
}

}  // namespace

TypingFilter::TypingFilter(QLineEdit *box, Filter filter)
    : QObject(box)
    , m_box(box)
    , m_filter(std::move(filter))
{
    // install finds an earlier filter on the same box by this name.
    setObjectName(QStringLiteral("TypingFilter"));
}

TypingFilter *TypingFilter::install(QLineEdit *box, Filter filter)
{
    // Only a direct child with this name counts; it is unhooked and deleted, so at most one filter
    // acts on a box.
    if (auto *previous = box->findChild<TypingFilter *>(QStringLiteral("TypingFilter"), Qt::FindDirectChildrenOnly)) {
        box->removeEventFilter(previous);
        delete previous;
    }
    // The box is the parent, so the filter is deleted with it.
    auto *f = new TypingFilter(box, std::move(filter));
    box->installEventFilter(f);
    return f;
}

void TypingFilter::typeText(const QString &text)
{
    if (m_box->isReadOnly())
        return;
    for (const QChar c : text) {
        if (!isTypable(c))
            continue;
        // The filter may rewrite the code: 0 drops the character, and any other code is inserted
        // as one UTF-16 unit. A filter that turns 'a' (97) into 65 inserts "A".
        int code = c.unicode();
        m_filter(m_box, code);
        if (code != 0)
            m_box->insert(QString(QChar(char16_t(code))));
    }
}

bool TypingFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Events of any other object pass untouched.
    if (watched != m_box)
        return false;
    // Only the events below touch the box: others also arrive while the
    // box is being destroyed.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ContextMenu:
    case QEvent::MouseButtonRelease:
    case QEvent::Drop:
    case QEvent::InputMethod:
        // A read-only box handles these events itself, so selecting and copying still work.
        if (m_box->isReadOnly())
            return false;
        break;
    default:
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKey(static_cast<QKeyEvent *>(event));
    case QEvent::ContextMenu:
        return handleContextMenu(static_cast<QContextMenuEvent *>(event));
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(event);
        const QClipboard *clipboard = QGuiApplication::clipboard();
        // A middle-button paste only happens where the platform has a selection clipboard;
        // returning true keeps the box from pasting it a second time unfiltered.
        if (me->button() != Qt::MiddleButton || !clipboard->supportsSelection())
            return false;
        // The text goes where the click landed rather than replacing a selection.
        m_box->deselect();
        m_box->setCursorPosition(m_box->cursorPositionAt(me->position().toPoint()));
        typeText(clipboard->text(QClipboard::Selection));
        return true;
    }
    case QEvent::Drop: {
        auto *de = static_cast<QDropEvent *>(event);
        if (!de->mimeData()->hasText())
            return false;
        m_box->deselect();
        m_box->setCursorPosition(m_box->cursorPositionAt(de->position().toPoint()));
        typeText(de->mimeData()->text());
        // A copy, so that a drag from the box itself leaves its source alone.
        de->setDropAction(Qt::CopyAction);
        de->accept();
        return true;
    }
    case QEvent::InputMethod: {
        auto *ie = static_cast<QInputMethodEvent *>(event);
        // An event without a commit string, such as one that only updates the text being composed,
        // is left to the box.
        if (ie->commitString().isEmpty())
            return false;
        typeText(ie->commitString());
        ie->accept();
        return true;
    }
    default:
        return false;
    }
}

bool TypingFilter::handleKey(QKeyEvent *event)
{
    // The standard paste keys feed the clipboard through the filter instead of the box's own
    // paste.
    if (event->matches(QKeySequence::Paste)) {
        typeText(QGuiApplication::clipboard()->text());
        return true;
    }
    // A plain Backspace reaches the filter as code 8. Only a code of 0 consumes the key; any other
    // code lets the box delete as usual.
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        int code = Backspace;
        m_filter(m_box, code);
        return code == 0;
    }
    // Shortcuts such as Ctrl+A; Ctrl+Alt is AltGr on some keyboards and types.
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Ctrl or Meta without Alt is a shortcut and passes.
    if ((mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier))
        return false;
    const QString text = event->text();
    if (text.isEmpty() || !std::all_of(text.cbegin(), text.cend(), isTypable))
        return false;  // navigation, shortcuts, Enter, Tab, Delete
    // A key that yields more than one UTF-16 unit is fed one unit at a time.
    if (text.size() > 1) {
        typeText(text);
        return true;
    }
    const int typed = text.at(0).unicode();
    int code = typed;
    m_filter(m_box, code);
    if (code == 0)
        return true;
    if (code == typed)
        return false;  // the box inserts the key itself
    // The filter chose a different character, which is put in instead of the key.
    m_box->insert(QString(QChar(char16_t(code))));
    return true;
}

bool TypingFilter::handleContextMenu(QContextMenuEvent *event)
{
    // The box's own menu, with its paste going through the filter.
    QPointer<QMenu> menu = m_box->createStandardContextMenu();
    // Without a menu, the box falls back to its default handling.
    if (!menu)
        return false;
    for (QAction *action : menu->actions()) {
        // Newer Qt names the action; older Qt only captions it.
        const bool isPaste = action->objectName() == QLatin1String("edit-paste")
            || action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste");
        if (!isPaste)
            continue;
        // Every connection from the paste action's trigger to the box is dropped, so only the
        // filtered paste runs.
        disconnect(action, &QAction::triggered, m_box, nullptr);
        connect(action, &QAction::triggered, this, [this] { typeText(QGuiApplication::clipboard()->text()); });
    }
    // popup does not wait, so the menu deletes itself on close; returning true stops the box from
    // showing a second menu.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    return true;
}
