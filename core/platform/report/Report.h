#pragma once

#include "core/platform/report/ReportBand.h"
#include "core/platform/report/ReportData.h"
#include "core/platform/report/ReportDocument.h"

#include <QMargins>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;

// A printed document: its bands, groups and data, laid out on sheets of
// paper (A4 portrait unless set otherwise) and sent to the preview, the
// printer or a PDF file. Positions are in twips; band elements sit
// relative to the left margin.
//
// Order of the bands on the pages: the report header once at the top of
// the first page; the page header at the top of every page; for each row
// the headers of the groups that begin there (outermost first), the
// detail, and the footers of the groups that end there (innermost first);
// the report footer after the last row; the page footer at the bottom of
// every page, with the room its grown texts take. A report whose data has no columns prints its detail once.
// A band too tall for what is left of its page goes on to the next pages
// (ReportBand::keepTogether). The continued header of a report, and of
// each sub-report, is printed under the page header of every page that its
// rows go on to: from the page after the one where its first row (or the
// header of its first group) lies, until its report footer.
class Report
{
public:
    explicit Report(const QString &title = QString());

    // What the preview window, the print queue and the PDF call the document.
    QString title;
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMargins margins{850, 700, 850, 700};  // twips: left, top, right, bottom

    ReportBand reportHeader{QStringLiteral("ReportHeader")};
    ReportBand pageHeader{QStringLiteral("PageHeader")};
    // The heads of a table repeated where its rows go on to another page
    // (where the rows begin, the report's own bands show them).
    ReportBand continuedHeader{QStringLiteral("ContinuedHeader")};
    ReportBand detail{QStringLiteral("Detail")};
    ReportBand pageFooter{QStringLiteral("PageFooter")};
    ReportBand reportFooter{QStringLiteral("ReportFooter")};

    ReportData data;

    // Runs before each layout: the place to reset the report's own
    // variables (running balances and the like).
    std::function<void()> onReportStart;

    // Groups nest in the order they are added, the first outermost.
    ReportGroup &addGroup(const QString &name, const QString &column = QString());
    std::deque<ReportGroup> &groups() { return m_groups; }
    const std::deque<ReportGroup> &groups() const { return m_groups; }

    // The sheet as oriented, and the width between the margins, in twips.
    QSize pageSize() const;
    int printableWidth() const;

    enum class Outcome {
        Done,
        Cancelled,
        Failed
    };
    // Lays the report out into pages. nullopt with a message in `error`
    // when a value cannot be printed (a bar code that is not digits).
    std::optional<ReportDocument> layout(QString *error = nullptr);

    // Writes the report to a PDF file, with real text, whole or not at all.
    bool exportPdf(const QString &path, QString *error = nullptr);
    // Shows the preview window, from which the user prints; Cancelled when
    // it was closed without printing.
    Outcome preview(QWidget *owner, QString *error = nullptr);
    // Asks the print dialog, then prints; Cancelled when the user gave up.
    Outcome print(QWidget *owner, QString *error = nullptr);

private:
    std::deque<ReportGroup> m_groups;
};
