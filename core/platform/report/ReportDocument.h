#pragma once

#include "core/platform/report/ReportElement.h"

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSize>
#include <QString>

// A report laid out into pages: what each page prints and where, in twips
// from the top left corner of the sheet. Painting it needs no data any more.
struct ReportItem
{
    enum class Kind {
        Text,
        Line,
        Box,
        Picture,
        Bars
    };
    Kind kind = Kind::Text;
    QRectF rect;  // a line runs from rect.topLeft() to rect.topLeft() + (width, height)
    QString text;
    ReportFont font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    int penWidth = 10;
    QColor color = Qt::black;
    QColor fill;
    QImage image;
    QList<QRectF> bars;       // bar code bars, as fractions of rect
    bool pageNumber = false;  // the text is the number of the page it lands on
    bool pageCount = false;   // the text is the number of pages, known at painting
    QString format;           // of the page number or count
};

struct ReportPage
{
    QList<ReportItem> items;
};

struct ReportDocument
{
    QString title;
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSize size;  // of the sheet, twips, as oriented
    QList<ReportPage> pages;
};
