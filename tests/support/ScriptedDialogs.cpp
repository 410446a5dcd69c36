/*
 * Stands in for the program's dialog provider while a test runs: the constructor installs it, and
 * each dialog method first calls record, then answers from its public queue or with a default.
 * Previews and the prints that are let through redirect the printer to a PDF through printToPdf,
 * so what the program paints is written to disk and listed in printed. The query methods only
 * filter the shown list, which clear empties.
 */
#include "support/ScriptedDialogs.h"

#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QUrl>

ScriptedDialogs::ScriptedDialogs()
{
    Dialogs::setProvider(this);
}

// Clears the provider only if it is still this one, so a provider installed later stays in place.
ScriptedDialogs::~ScriptedDialogs()
{
    if (Dialogs::provider() == this)
        Dialogs::setProvider(nullptr);
}

QList<ScriptedDialogs::Shown> ScriptedDialogs::messages() const
{
    QList<Shown> out;
    for (const Shown &s : shown) {
        if (s.kind == QLatin1String("message"))
            out.append(s);
    }
    return out;
}

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList out;
    for (const Shown &s : messages())
        out.append(s.text);
    return out;
}

// Takes an entry of every kind, not only messages; an entry without an owner gives an empty
// string.
QStringList ScriptedDialogs::donos() const
{
    QStringList out;
    for (const Shown &s : shown)
        out << s.ownerName;
    return out;
}

// Only "open" entries count; toLocalFile turns a file URL into its path and yields an empty string
// for a URL that is not local.
QStringList ScriptedDialogs::opened() const
{
    QStringList files;
    for (const Shown &s : shown) {
        if (s.kind == QStringLiteral("open"))
            files << QUrl(s.text).toLocalFile();
    }
    return files;
}

ScriptedDialogs::Shown ScriptedDialogs::lastMessage() const
{
    const QList<Shown> m = messages();
    return m.isEmpty() ? Shown() : m.last();
}

void ScriptedDialogs::record(const QString &kind, QWidget *owner, const QString &text, int flags,
                             const QString &title, const QString &dir)
{
    // The owner is stored as its top-level window, so a box raised from a control inside a window
    // records that window.
    QWidget *janela = owner ? owner->window() : nullptr;
    shown.append({kind, text, flags, title, dir, janela, janela ? janela->objectName() : QString()});
    // The entry is appended before the check, so a box without an owner is still listed in shown
    // when the test fails.
    if (!janela && !semDono)
        QTest::qFail(qPrintable(QStringLiteral("%1 without an owner window: \"%2\"").arg(kind, text)), __FILE__,
                     __LINE__);
}

int ScriptedDialogs::message(QWidget *parent, const QString &text, int flags, const QString &title)
{
    record(QStringLiteral("message"), parent, text, flags, title.isEmpty() ? Dialogs::programTitle() : title);
    if (onMessage)
        onMessage(shown.last());
    // Scripted answers are used in order, one per box; when none remain, the first button of the
    // box's set answers, e.g. Yes for YesNoCancel.
    if (!answers.isEmpty())
        return answers.dequeue();
    switch (Msg::buttonsOf(flags)) {
    case Msg::OKCancel: return Msg::OK;
    case Msg::AbortRetryIgnore: return Msg::Abort;
    case Msg::YesNoCancel:
    case Msg::YesNo: return Msg::Yes;
    case Msg::RetryCancel: return Msg::Retry;
    default: return Msg::OK;
    }
}

std::optional<QString> ScriptedDialogs::input(QWidget *parent, const QString &prompt, const QString &title,
                                              const QString &defaultText)
{
    record(QStringLiteral("input"), parent, prompt, 0, title.isEmpty() ? Dialogs::programTitle() : title);
    if (!inputs.isEmpty())
        return inputs.dequeue();
    return defaultText;
}

QString ScriptedDialogs::openFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    record(QStringLiteral("openFile"), parent, caption, 0, filter, dir);
    return files.isEmpty() ? QString() : files.dequeue();
}

QString ScriptedDialogs::saveFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    record(QStringLiteral("saveFile"), parent, caption, 0, filter, dir);
    return files.isEmpty() ? QString() : files.dequeue();
}

QString ScriptedDialogs::folder(QWidget *parent, const QString &caption, const QString &dir)
{
    record(QStringLiteral("folder"), parent, caption, 0, QString(), dir);
    return files.isEmpty() ? QString() : files.dequeue();
}

bool ScriptedDialogs::preview(QWidget *parent, QPrinter *printer, const QString &title,
                              const std::function<void(QPrinter *)> &paint)
{
    record(QStringLiteral("preview"), parent, title, 0, title);
    // The printer is pointed at a PDF before paint runs, so the preview's document is always
    // written, even when previewAnswers then closes it without printing.
    printToPdf(printer, QStringLiteral("preview"));
    paint(printer);
    if (onPreview)
        onPreview(printer);
    return previewAnswers.isEmpty() ? true : previewAnswers.dequeue();
}

bool ScriptedDialogs::printDialog(QWidget *parent, QPrinter *printer)
{
    record(QStringLiteral("print"), parent, QString(), 0, QString());
    const bool answer = printAnswers.isEmpty() ? true : printAnswers.dequeue();
    if (answer)
        printToPdf(printer, QStringLiteral("print"));
    return answer;
}

void ScriptedDialogs::printToPdf(QPrinter *printer, const QString &kind)
{
    // The folder is made on the first print and lives as long as this object; names count earlier
    // prints, e.g. a third print from a print dialog becomes "print-3.pdf".
    if (!m_printed)
        m_printed = std::make_unique<QTemporaryDir>();
    const QString file = !printTo.isEmpty()
        ? printTo
        : QDir(m_printed->path()).filePath(QStringLiteral("%1-%2.pdf").arg(kind).arg(printed.size() + 1));
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printed << file;
}

int ScriptedDialogs::execModal(QDialog *dialog)
{
    record(QStringLiteral("modal"), dialog->parentWidget(), dialog->objectName(), 0, dialog->windowTitle());
    if (onModal)
        return onModal(dialog);
    // Rejects the dialog after 10 seconds if it is still open; the guard is null once the dialog
    // is deleted, so reject is not called on it.
    QPointer<QDialog> guard(dialog);
    QTimer::singleShot(10000, dialog, [guard] {
        if (guard)
            guard->reject();
    });
    return dialog->exec();
}

bool ScriptedDialogs::openExternally(const QUrl &url)
{
    // The desktop's own program opens the file: no window of ours owns it.
    shown.append({QStringLiteral("open"), url.toString(), 0, QString(), QString(), nullptr, QString()});
    return true;
}
