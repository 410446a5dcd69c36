/*
 * Inspects PDFs the program produced by running the pdftotext, pdfinfo, pdfimages and pdftoppm
 * command-line tools and zbarimg, then parsing what they print. run starts a tool, waits up to a
 * minute and returns its standard output as UTF-8. A page of 0 or less means the whole document. A
 * tool that fails shows up as an empty string or list, or a count of -1, rather than an error.
 */
#include "support/PdfTools.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

QString run(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    // On timeout the output is empty and exitCode is left as the caller set it.
    if (!p.waitForFinished(60000)) {
        qWarning("%s did not finish", qPrintable(program));
        return QString();
    }
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList pageArgs(int page)
{
    // Page 3 becomes "-f 3 -l 3": first and last page both 3.
    return page > 0 ? QStringList{QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                  QString::number(page)}
                    : QStringList();
}

}  // namespace

namespace PdfTools {

QString text(const QString &pdf, int page)
{
    // The "-" output name sends the text to standard output, and -layout keeps columns side by
    // side.
    return run(QStringLiteral("pdftotext"),
               QStringList{QStringLiteral("-layout")} + pageArgs(page) + QStringList{pdf, QStringLiteral("-")});
}

QStringList lines(const QString &pdf, int page)
{
    QStringList out;
    for (const QString &l : text(pdf, page).split(u'\n')) {
        const QString t = l.trimmed();
        if (!t.isEmpty() && t != QStringLiteral("\f"))
            out << t;
    }
    return out;
}

int pageCount(const QString &pdf)
{
    const QRegularExpression re(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const auto m = re.match(run(QStringLiteral("pdfinfo"), {pdf}));
    // -1 when pdfinfo printed no Pages line, such as when it could not run or read the file.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pageSize(const QString &pdf)
{
    const QRegularExpression re(QStringLiteral("^Page size:\\s+(.*)$"), QRegularExpression::MultilineOption);
    const auto m = re.match(run(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

int imageCount(const QString &pdf)
{
    const QStringList rows = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n');
    int n = 0;
    // Two heading lines, then one line per picture (a mask counts with its picture).
    for (int i = 2; i < rows.size(); ++i) {
        const QStringList cols = rows[i].simplified().split(u' ');
        // The third column is the kind of picture; masks are listed as other kinds, so they are
        // not counted.
        if (cols.size() > 2 && cols[2] == QLatin1String("image"))
            ++n;
    }
    return n;
}

QString toPng(const QString &pdf, int page, int dpi)
{
    const QString base = QFileInfo(pdf).absolutePath() + QStringLiteral("/") + QFileInfo(pdf).completeBaseName()
        + QStringLiteral("-p%1").arg(page);
    // -singlefile writes base.png with no page digits, so the returned path is right; it is
    // returned whether or not pdftoppm succeeded.
    run(QStringLiteral("pdftoppm"), QStringList{QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-singlefile")} + pageArgs(page) + QStringList{pdf, base});
    return base + QStringLiteral(".png");
}

QStringList barcodes(const QString &png)
{
    QStringList out;
    // -q keeps zbarimg to the decoded symbols, one per line, each trimmed and kept when not blank.
    for (const QString &l : run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png}).split(u'\n')) {
        if (!l.trimmed().isEmpty())
            out << l.trimmed();
    }
    return out;
}

}  // namespace PdfTools
