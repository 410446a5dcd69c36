/*
 * Holds a report's settings and bands and hands them to ReportEngine: every output call (PDF,
 * preview, print) lays the report out anew, so onReportStart runs once per call and the data is
 * read again each time.
 */
#include "core/platform/report/Report.h"

#include "core/platform/report/ReportEngine.h"

Report::Report(const QString &reportTitle)
    : title(reportTitle)
{
}

ReportGroup &Report::addGroup(const QString &name, const QString &column)
{
    m_groups.emplace_back(name, column);
    return m_groups.back();
}

QSize Report::pageSize() const
{
    const QSizeF mm = QPageSize(paper).size(QPageSize::Millimeter);
    // Millimetres to twips at 1440 to 25.4 mm: A4's 210 × 297 mm gives 11906 × 16838, swapped for
    // landscape.
    const QSize s(qRound(mm.width() * 1440 / 25.4), qRound(mm.height() * 1440 / 25.4));
    return orientation == QPageLayout::Landscape ? s.transposed() : s;
}

int Report::printableWidth() const
{
    // With the default margins of 850 on each side, an A4 portrait sheet leaves 11906 − 1700 =
    // 10206 twips.
    return pageSize().width() - margins.left() - margins.right();
}

std::optional<ReportDocument> Report::layout(QString *error)
{
    return ReportEngine::layout(*this, error);
}

bool Report::exportPdf(const QString &path, QString *error)
{
    const std::optional<ReportDocument> doc = layout(error);
    // When layout fails the export is not attempted and `error` keeps the layout's message.
    return doc && ReportEngine::exportPdf(*doc, path, error);
}

Report::Outcome Report::preview(QWidget *owner, QString *error)
{
    const std::optional<ReportDocument> doc = layout(error);
    if (!doc)
        return Outcome::Failed;
    return ReportEngine::preview(owner, *doc, error);
}

Report::Outcome Report::print(QWidget *owner, QString *error)
{
    const std::optional<ReportDocument> doc = layout(error);
    if (!doc)
        return Outcome::Failed;
    return ReportEngine::print(owner, *doc, error);
}
