#pragma once

#include <QString>
#include <QStringList>

// Reading printed documents back in tests, with poppler-utils and zbar-tools.
namespace PdfTools {

// The text of a PDF as `pdftotext -layout` reads it; page 0 = every page.
QString text(const QString &pdf, int page = 0);
// The non-empty lines of that text, trimmed of blanks at both ends.
QStringList lines(const QString &pdf, int page = 0);
// Number of pages (pdfinfo); -1 when the file cannot be read.
int pageCount(const QString &pdf);
// "Page size" of pdfinfo, e.g. "595.276 x 841.89 pts (A4)".
QString pageSize(const QString &pdf);
// Number of pictures on the pages (pdfimages -list).
int imageCount(const QString &pdf);
// Renders one page to a PNG file beside the PDF; returns its path.
QString toPng(const QString &pdf, int page, int dpi = 100);
// The bar codes zbarimg reads in a picture, as "I2/5:digits".
QStringList barcodes(const QString &png);

}  // namespace PdfTools
