#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

// Message-box flags and answers, in the numbering the office's windows
// have always used: one number adds the buttons, the icon and the default.
namespace Msg {
// Buttons
constexpr int OKOnly = 0;
constexpr int OKCancel = 1;
constexpr int AbortRetryIgnore = 2;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
// Icons
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
// Default button
constexpr int DefaultButton1 = 0;
constexpr int DefaultButton2 = 256;
constexpr int DefaultButton3 = 512;
// Answers
constexpr int OK = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;

inline int buttonsOf(int flags)
{
    return flags & 0x7;
}
inline int iconOf(int flags)
{
    return flags & 0x70;
}
}  // namespace Msg

// Everything the program asks or tells through a box, a file dialog, a
// print preview or the desktop goes through this seam. The program runs on
// the Qt dialogs; tests install a scripted provider that records what was
// shown and answers without a person.
class DialogProvider
{
public:
    virtual ~DialogProvider();

    // A message box; returns one of Msg::Result. An empty title shows the
    // program's title. `parent` is the owner's window (nullptr only before
    // any window exists).
    virtual int message(QWidget *parent, const QString &text, int flags, const QString &title) = 0;

    // An input box; nullopt when cancelled.
    virtual std::optional<QString> input(QWidget *parent, const QString &prompt,
                                         const QString &title, const QString &defaultText) = 0;

    // File and folder choice; an empty text when cancelled.
    virtual QString openFile(QWidget *parent, const QString &caption, const QString &dir,
                             const QString &filter) = 0;
    virtual QString saveFile(QWidget *parent, const QString &caption, const QString &dir,
                             const QString &filter) = 0;
    virtual QString folder(QWidget *parent, const QString &caption, const QString &dir) = 0;

    // Print preview of a document painted by `paint`; returns when the
    // preview closes: true when the user printed from it, false when it was
    // closed without printing (its close button, Escape, or a print dialog
    // opened from it and cancelled).
    virtual bool preview(QWidget *parent, QPrinter *printer, const QString &title,
                         const std::function<void(QPrinter *)> &paint) = 0;

    // The print dialog; true when the user chose to print.
    virtual bool printDialog(QWidget *parent, QPrinter *printer) = 0;

    // A window shown modally (its parent is its owner); returns the
    // dialog's result code.
    virtual int execModal(QDialog *dialog) = 0;

    // Opens a file or address with the desktop's own program.
    virtual bool openExternally(const QUrl &url) = 0;
};

class Dialogs
{
public:
    // The text every box without a title of its own shows in its title bar.
    static QString programTitle();

    // Every box, dialog and modal window has an owner, always the first
    // argument: the window whose action raised it (or any widget of it).
    // The box opens over its owner and the window manager keeps it there,
    // also over a window that stays on top. Only a box shown before any
    // window exists (a failed start) passes nullptr.
    static int message(QWidget *owner, const QString &text, int flags = Msg::OKOnly,
                       const QString &title = QString());
    static std::optional<QString> input(QWidget *owner, const QString &prompt, const QString &title = QString(),
                                        const QString &defaultText = QString());
    static QString openFile(QWidget *owner, const QString &caption, const QString &dir, const QString &filter);
    static QString saveFile(QWidget *owner, const QString &caption, const QString &dir, const QString &filter);
    static QString folder(QWidget *owner, const QString &caption, const QString &dir);
    // True when the user printed from the preview (DialogProvider::preview).
    static bool preview(QWidget *owner, QPrinter *printer, const QString &title,
                        const std::function<void(QPrinter *)> &paint);
    static bool printDialog(QWidget *owner, QPrinter *printer);
    // Shows `dialog` modally as a window of `owner` (it becomes the
    // dialog's parent, the dialog staying a window of its own).
    static int execModal(QWidget *owner, QDialog *dialog);
    static bool openExternally(const QUrl &url);

    // Installs a provider (the Qt one is used while none is installed); the
    // caller keeps ownership. Passing nullptr goes back to the Qt dialogs.
    static void setProvider(DialogProvider *provider);
    static DialogProvider *provider();
};
