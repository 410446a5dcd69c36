#pragma once

#include "core/platform/report/ReportElement.h"

#include <QString>

#include <deque>
#include <functional>
#include <memory>

class Report;
class ReportContext;

// A band of a report: the report header and footer, the page header and
// footer, a group's header and footer, the detail. It prints its elements
// each time it is laid out; `onFormat` runs just before, and may change
// the texts, hide elements or hide the whole band. It may run more than
// once for one printing of the band (a page footer is measured as its page
// begins), so it only sets what the band shows.
class ReportBand
{
public:
    explicit ReportBand(const QString &name = QString());

    QString name;
    int height = 0;  // twips
    bool visible = true;
    // A group header is kept on one page with the first row that follows it;
    // so is a report header that sets it (the heads of a table).
    bool keepWithNext = false;
    // A band that does not fit in what is left of the page goes whole to
    // the next page when it fits there. One that is taller than a page, or
    // that need not be kept together (a long free text), is split instead:
    // what fits stays on this page, cut between lines of text and never
    // through a line, a picture or a bar code, and the rest goes on at the
    // top of the next pages, under their page headers, down to its last
    // line. Boxes and rules that span the cut are cut with it.
    bool keepTogether = true;
    // The report footer of the main report is put at the foot of its page,
    // just above the page footer, rather than right under the last row;
    // when it does not fit under the rows, at the foot of the next page.
    bool printAtBottom = false;
    std::function<void(ReportContext &)> onFormat;

    ReportElement &addLabel(const QString &name, const QRect &rect, const QString &text);
    // A field bound to a column; an empty column leaves a field for the
    // band's code (its text set through ReportContext) or a summary.
    ReportElement &addField(const QString &name, const QRect &rect, const QString &column,
                            const QString &format = QString());
    ReportElement &addLine(const QString &name, int x1, int y1, int x2, int y2);
    ReportElement &addBox(const QString &name, const QRect &rect);
    ReportElement &addPicture(const QString &name, const QRect &rect, const QImage &image);
    // Interleaved 2 of 5 of the column's digits (or of `digits` when no column).
    ReportElement &addBarcode(const QString &name, const QRect &rect, const QString &column,
                              const QString &digits = QString());
    ReportElement &addPageNumber(const QString &name, const QRect &rect);
    ReportElement &addPageCount(const QString &name, const QRect &rect);
    // A report of its own laid out at this place with its own data: its
    // report header, groups, details and report footer flow on across
    // pages; the elements of this band under it move down.
    ReportElement &addSubReport(const QString &name, const QRect &rect, std::shared_ptr<Report> report);

    ReportElement *element(const QString &name);
    const ReportElement *element(const QString &name) const;
    const std::deque<ReportElement> &elements() const { return m_elements; }

private:
    ReportElement &add(ReportElement::Kind kind, const QString &name, const QRect &rect);
    std::deque<ReportElement> m_elements;
};

// A group of consecutive rows with the same value in `column` (an empty
// column makes the whole report one group), with its header and footer.
struct ReportGroup
{
    explicit ReportGroup(const QString &groupName = QString(), const QString &keyColumn = QString())
        : name(groupName)
        , column(keyColumn)
        , header(groupName + QStringLiteral("Header"))
        , footer(groupName + QStringLiteral("Footer"))
    {
        header.keepWithNext = true;
    }
    QString name;
    QString column;
    ReportBand header;
    ReportBand footer;
};
