#pragma once

#include "core/platform/desktop/Dialogs.h"

#include <QList>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <QTemporaryDir>

#include <functional>
#include <memory>

// A dialog provider for tests: records every box, dialog and preview that
// the program shows and answers from queues the test fills. An unscripted
// message box answers its first button (OK or Yes); unscripted file
// dialogs answer "" (cancelled); an unscripted modal window runs for real
// and is closed after a few seconds, so a test can never hang on it.
//
// Every box belongs to the window that raised it: a box, dialog or modal
// window shown without an owner fails the running test, unless the test
// allows it (semDono) for the one box that has none (a failed start).
class ScriptedDialogs : public DialogProvider
{
public:
    struct Shown
    {
        QString kind;   // "message", "input", "openFile", "saveFile", "folder", "preview", "print", "modal", "open"
        QString text;   // message text, prompt, caption, dialog objectName or URL
        int flags = 0;  // message flags
        QString title;  // title as shown (the program's title when none of its own)
        QString dir;    // the folder a file dialog opens in
        // The window that owns it (for a modal window, its parent's
        // window); null when none, or when that window is gone.
        QPointer<QWidget> owner;
        QString ownerName;  // that window's objectName, kept after it is gone
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Answers for the next message boxes (Msg::Yes, Msg::No, ...), in order.
    QQueue<int> answers;
    // Answers for the next input boxes; std::nullopt cancels.
    QQueue<std::optional<QString>> inputs;
    // Answers for the next file and folder dialogs ("" cancels).
    QQueue<QString> files;
    // Answers for the next print dialogs.
    QQueue<bool> printAnswers;
    // Answers for the next previews: true prints from the preview, false
    // closes it without printing (unscripted: printed).
    QQueue<bool> previewAnswers;
    // Called with each message box while it is open, before it is answered
    // (what another computer does while the user reads a question).
    std::function<void(const Shown &)> onMessage;
    // Called for a modal window instead of running it; return its result code.
    std::function<int(QDialog *)> onModal;
    // Called with each preview's printer after the document was painted into it.
    std::function<void(QPrinter *)> onPreview;
    // Previews, and prints the print dialog let through, are painted into
    // PDF files of a temporary folder, listed here in order, so that tests
    // read what was printed.
    QStringList printed;
    // The file the next prints go into, as if chosen with "Imprimir em
    // arquivo" in the print dialog ("": a new file of the temporary folder).
    QString printTo;

    QList<Shown> shown;
    // Lets boxes without an owner through (they still are recorded).
    bool semDono = false;

    QList<Shown> messages() const;
    QStringList messageTexts() const;
    Shown lastMessage() const;
    // The objectName of the owner window of everything shown, in order.
    QStringList donos() const;
    // The local files opened with the desktop's own program, in order.
    QStringList opened() const;
    void clear() { shown.clear(); }

    int message(QWidget *parent, const QString &text, int flags, const QString &title) override;
    std::optional<QString> input(QWidget *parent, const QString &prompt, const QString &title,
                                 const QString &defaultText) override;
    QString openFile(QWidget *parent, const QString &caption, const QString &dir,
                     const QString &filter) override;
    QString saveFile(QWidget *parent, const QString &caption, const QString &dir,
                     const QString &filter) override;
    QString folder(QWidget *parent, const QString &caption, const QString &dir) override;
    bool preview(QWidget *parent, QPrinter *printer, const QString &title,
                 const std::function<void(QPrinter *)> &paint) override;
    bool printDialog(QWidget *parent, QPrinter *printer) override;
    int execModal(QDialog *dialog) override;
    bool openExternally(const QUrl &url) override;

private:
    void printToPdf(QPrinter *printer, const QString &kind);
    void record(const QString &kind, QWidget *owner, const QString &text, int flags, const QString &title,
                const QString &dir = QString());
    std::unique_ptr<QTemporaryDir> m_printed;
};
