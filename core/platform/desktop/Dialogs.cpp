#include "core/platform/desktop/Dialogs.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

DialogProvider::~DialogProvider() = default;

namespace {

QString titleOr(const QString &title)
{
    return title.isEmpty() ? Dialogs::programTitle() : title;
}

// Room in a title bar for the window manager's icon and buttons.
constexpr int TitleBarRoom = 120;
// Room beside a box's text for its margins.
constexpr int BoxMargins = 40;

// The width a message box needs so that its title, as the window manager
// shows it (the program's name after it), is not cut, and no line of a
// text of several lines is broken again: the title in bold with room for
// the frame's buttons, each line beside the icon. Never wider than a box
// may be on its screen.
int boxWidth(const QMessageBox &box, const QString &text)
{
    QFont bold = box.font();
    bold.setBold(true);
    const QString program = QGuiApplication::applicationDisplayName();
    const QString title = box.windowTitle();
    const QString shown = program.isEmpty() || title == program ? title : title + QStringLiteral(" — ") + program;
    int width = QFontMetrics(bold).horizontalAdvance(shown) + TitleBarRoom;
    if (text.contains(u'\n')) {
        const QLabel *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        const QFontMetrics metrics = label ? label->fontMetrics() : box.fontMetrics();
        int widest = 0;
        for (const QString &line : text.split(u'\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        width = std::max(width, widest + box.iconPixmap().deviceIndependentSize().toSize().width() + BoxMargins);
    }
    if (const QScreen *screen = box.screen())
        width = std::min(width, screen->availableGeometry().width() - 480);
    return width;
}

// Makes a box at least that wide: its layout gets a row of that width.
void widenBox(QMessageBox &box, const QString &text)
{
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(boxWidth(box, text), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

class QtDialogProvider final : public DialogProvider
{
public:
    int message(QWidget *parent, const QString &text, int flags, const QString &title) override
    {
        QMessageBox box(parent);
        box.setWindowTitle(titleOr(title));
        box.setText(text);
        switch (Msg::iconOf(flags)) {
        case Msg::Critical: box.setIcon(QMessageBox::Critical); break;
        case Msg::Question: box.setIcon(QMessageBox::Question); break;
        case Msg::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case Msg::Information: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        struct B
        {
            QMessageBox::StandardButton button;
            int result;
            QString caption;
        };
        QList<B> buttons;
        switch (Msg::buttonsOf(flags)) {
        case Msg::OKCancel:
            buttons = {{QMessageBox::Ok, Msg::OK, QStringLiteral("OK")},
                       {QMessageBox::Cancel, Msg::Cancel, QStringLiteral("Cancelar")}};
            break;
        case Msg::AbortRetryIgnore:
            buttons = {{QMessageBox::Abort, Msg::Abort, QStringLiteral("Anular")},
                       {QMessageBox::Retry, Msg::Retry, QStringLiteral("Repetir")},
                       {QMessageBox::Ignore, Msg::Ignore, QStringLiteral("Ignorar")}};
            break;
        case Msg::YesNoCancel:
            buttons = {{QMessageBox::Yes, Msg::Yes, QStringLiteral("Sim")},
                       {QMessageBox::No, Msg::No, QStringLiteral("Não")},
                       {QMessageBox::Cancel, Msg::Cancel, QStringLiteral("Cancelar")}};
            break;
        case Msg::YesNo:
            buttons = {{QMessageBox::Yes, Msg::Yes, QStringLiteral("Sim")},
                       {QMessageBox::No, Msg::No, QStringLiteral("Não")}};
            break;
        case Msg::RetryCancel:
            buttons = {{QMessageBox::Retry, Msg::Retry, QStringLiteral("Repetir")},
                       {QMessageBox::Cancel, Msg::Cancel, QStringLiteral("Cancelar")}};
            break;
        default:
            buttons = {{QMessageBox::Ok, Msg::OK, QStringLiteral("OK")}};
            break;
        }
        for (const B &b : buttons)
            box.addButton(b.button)->setText(b.caption);
        const int def = (flags & Msg::DefaultButton3) ? 2 : (flags & Msg::DefaultButton2) ? 1
                                                                                          : 0;
        if (def < buttons.size())
            box.setDefaultButton(buttons[def].button);
        // Esc answers Cancel or No where the box has one, as it always has.
        if (buttons.size() == 1)
            box.setEscapeButton(buttons[0].button);
        widenBox(box, text);
        box.exec();
        const auto clicked = box.standardButton(box.clickedButton());
        for (const B &b : buttons) {
            if (b.button == clicked)
                return b.result;
        }
        for (const B &b : buttons) {
            if (b.result == Msg::Cancel || b.result == Msg::No)
                return b.result;
        }
        return buttons.first().result;
    }

    std::optional<QString> input(QWidget *parent, const QString &prompt, const QString &title,
                                 const QString &defaultText) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, titleOr(title), prompt, QLineEdit::Normal,
                                                   defaultText, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }

    QString openFile(QWidget *parent, const QString &caption, const QString &dir,
                     const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    }

    QString saveFile(QWidget *parent, const QString &caption, const QString &dir,
                     const QString &filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, dir, filter);
    }

    QString folder(QWidget *parent, const QString &caption, const QString &dir) override
    {
        return QFileDialog::getExistingDirectory(parent, caption, dir);
    }

    bool preview(QWidget *parent, QPrinter *printer, const QString &title,
                 const std::function<void(QPrinter *)> &paint) override
    {
        QPrintPreviewDialog dlg(printer, parent);
        dlg.setWindowTitle(titleOr(title));
        // Maximized where a window manager honours it; as large as the
        // screen where none does, so the page is never shown as a stamp.
        if (const QScreen *screen = (parent ? parent->screen() : QGuiApplication::primaryScreen()))
            dlg.setGeometry(screen->availableGeometry());
        dlg.setWindowState(Qt::WindowMaximized);
        QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg,
                         [&paint](QPrinter *p) { paint(p); });
        // The preview accepts itself only once it has printed, after its
        // print dialog was accepted; closed in any other way it is rejected.
        return dlg.exec() == QDialog::Accepted;
    }

    bool printDialog(QWidget *parent, QPrinter *printer) override
    {
        QPrintDialog dlg(printer, parent);
        return dlg.exec() == QDialog::Accepted;
    }

    int execModal(QDialog *dialog) override { return dialog->exec(); }

    bool openExternally(const QUrl &url) override { return QDesktopServices::openUrl(url); }
};

QtDialogProvider &qtProvider()
{
    static QtDialogProvider p;
    return p;
}

DialogProvider *g_provider = nullptr;

// A box belongs to the window of the widget that owns it. There is no
// guess from the active window: right after a box closes, X11 may have no
// active window yet, and a box without an owner then hides behind a window
// that stays on top.
QWidget *windowOf(QWidget *owner)
{
    return owner ? owner->window() : nullptr;
}

DialogProvider &current()
{
    return g_provider ? *g_provider : static_cast<DialogProvider &>(qtProvider());
}

}  // namespace

QString Dialogs::programTitle()
{
    return QStringLiteral("Verbalia");
}

int Dialogs::message(QWidget *owner, const QString &text, int flags, const QString &title)
{
    return current().message(windowOf(owner), text, flags, title);
}

std::optional<QString> Dialogs::input(QWidget *owner, const QString &prompt, const QString &title,
                                      const QString &defaultText)
{
    return current().input(windowOf(owner), prompt, title, defaultText);
}

QString Dialogs::openFile(QWidget *owner, const QString &caption, const QString &dir, const QString &filter)
{
    return current().openFile(windowOf(owner), caption, dir, filter);
}

QString Dialogs::saveFile(QWidget *owner, const QString &caption, const QString &dir, const QString &filter)
{
    return current().saveFile(windowOf(owner), caption, dir, filter);
}

QString Dialogs::folder(QWidget *owner, const QString &caption, const QString &dir)
{
    return current().folder(windowOf(owner), caption, dir);
}

bool Dialogs::preview(QWidget *owner, QPrinter *printer, const QString &title,
                      const std::function<void(QPrinter *)> &paint)
{
    return current().preview(windowOf(owner), printer, title, paint);
}

bool Dialogs::printDialog(QWidget *owner, QPrinter *printer)
{
    return current().printDialog(windowOf(owner), printer);
}

int Dialogs::execModal(QWidget *owner, QDialog *dialog)
{
    QWidget *janela = windowOf(owner);
    if (janela && janela != dialog && dialog->parentWidget() != janela)
        dialog->setParent(janela, dialog->windowFlags());
    return current().execModal(dialog);
}

bool Dialogs::openExternally(const QUrl &url)
{
    return current().openExternally(url);
}

void Dialogs::setProvider(DialogProvider *provider)
{
    g_provider = provider;
}

DialogProvider *Dialogs::provider()
{
    return &current();
}
