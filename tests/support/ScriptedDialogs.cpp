#include "support/ScriptedDialogs.h"

#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QUrl>

ScriptedDialogs::ScriptedDialogs()
{
    Dialogs::setProvider(this);
}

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

int ScriptedDialogs::message(QWidget *, const QString &text, int flags, const QString &title)
{
    shown.append(
        {QStringLiteral("message"), text, flags, title.isEmpty() ? Dialogs::programTitle() : title, QString()});
    if (onMessage)
        onMessage(shown.last());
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

std::optional<QString> ScriptedDialogs::input(QWidget *, const QString &prompt, const QString &title,
                                              const QString &defaultText)
{
    shown.append({QStringLiteral("input"), prompt, 0, title.isEmpty() ? Dialogs::programTitle() : title, QString()});
    if (!inputs.isEmpty())
        return inputs.dequeue();
    return defaultText;
}

QString ScriptedDialogs::openFile(QWidget *, const QString &caption, const QString &dir, const QString &filter)
{
    shown.append({QStringLiteral("openFile"), caption, 0, filter, dir});
    return files.isEmpty() ? QString() : files.dequeue();
}

QString ScriptedDialogs::saveFile(QWidget *, const QString &caption, const QString &dir, const QString &filter)
{
    shown.append({QStringLiteral("saveFile"), caption, 0, filter, dir});
    return files.isEmpty() ? QString() : files.dequeue();
}

QString ScriptedDialogs::folder(QWidget *, const QString &caption, const QString &dir)
{
    shown.append({QStringLiteral("folder"), caption, 0, QString(), dir});
    return files.isEmpty() ? QString() : files.dequeue();
}

void ScriptedDialogs::preview(QWidget *, QPrinter *printer, const QString &title,
                              const std::function<void(QPrinter *)> &paint)
{
    shown.append({QStringLiteral("preview"), title, 0, title, QString()});
    printToPdf(printer, QStringLiteral("preview"));
    paint(printer);
    if (onPreview)
        onPreview(printer);
}

bool ScriptedDialogs::printDialog(QWidget *, QPrinter *printer)
{
    shown.append({QStringLiteral("print"), QString(), 0, QString(), QString()});
    const bool answer = printAnswers.isEmpty() ? true : printAnswers.dequeue();
    if (answer)
        printToPdf(printer, QStringLiteral("print"));
    return answer;
}

void ScriptedDialogs::printToPdf(QPrinter *printer, const QString &kind)
{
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
    shown.append({QStringLiteral("modal"), dialog->objectName(), 0, dialog->windowTitle(), QString()});
    if (onModal)
        return onModal(dialog);
    QPointer<QDialog> guard(dialog);
    QTimer::singleShot(10000, dialog, [guard] {
        if (guard)
            guard->reject();
    });
    return dialog->exec();
}

bool ScriptedDialogs::openExternally(const QUrl &url)
{
    shown.append({QStringLiteral("open"), url.toString(), 0, QString(), QString()});
    return true;
}
