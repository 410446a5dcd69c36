#pragma once

#include "core/platform/report/Report.h"
#include "core/platform/report/ReportDocument.h"

#include <QString>

#include <optional>

class QFont;
class QPagedPaintDevice;
class QWidget;

// Lays reports out into pages and paints the pages on a printer, a
// preview or a PDF file.
class ReportEngine
{
public:
    static std::optional<ReportDocument> layout(Report &report, QString *error = nullptr);

    // Paints the pages on a device whose page is already set to the
    // document's sheet, origin at the sheet's corner: the pages the
    // device's page ranges name (a print dialog's choice), or every page.
    static bool paint(const ReportDocument &doc, QPagedPaintDevice *device, QString *error = nullptr);

    // Writes the pages to a PDF file whole or not at all (WholeFile): false,
    // with the file and why in `error`, and an earlier file as it was.
    static bool exportPdf(const ReportDocument &doc, const QString &path, QString *error = nullptr);
    // The preview and the print dialog, over their owner window. A PDF file
    // chosen there ("Imprimir em arquivo") is written as exportPdf writes
    // it: one that could not be written is a failed print. A print dialog
    // cancelled, and a preview closed without printing, are Cancelled.
    static Report::Outcome preview(QWidget *owner, const ReportDocument &doc, QString *error = nullptr);
    static Report::Outcome print(QWidget *owner, const ReportDocument &doc, QString *error = nullptr);

    // The font of a report text, sized in twips.
    static QFont font(const ReportFont &f);
    // Space between a text and the sides of its element, in twips.
    static constexpr int TextPaddingX = 45;
    static constexpr int TextPaddingY = 25;
};
