#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <memory>

class Report;

// The type of a text on a printed page.
struct ReportFont
{
    QString family = QStringLiteral("DejaVu Sans");
    double points = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// One element of a band: a fixed text, a field, a line, a box, a picture,
// a bar code, the page number or count, or a sub-report. Positions and
// sizes are in twips (1440 to the inch, 567 to the centimetre), relative
// to the band's top left corner at the page's left margin.
struct ReportElement
{
    enum class Kind {
        Label,
        Field,
        Line,
        Box,
        Picture,
        Barcode,
        PageNumber,
        PageCount,
        SubReport
    };
    // What a field shows besides its column's value.
    enum class Summary {
        None,
        Sum,
        Count
    };
    // Over which rows a summary runs: the group (the band's own group, or
    // in the detail the innermost one), the whole report, or the page.
    enum class Scope {
        Group,
        Report,
        Page
    };

    Kind kind = Kind::Label;
    QString name;
    // A line runs from (x, y) to (x + width, y + height).
    QRect rect;
    // A label's text; the text of a field bound to no column; the digits
    // of a bar code bound to no column.
    QString text;
    // The data column a field or bar code shows.
    QString column;
    QString format;

    // In the detail a summary is running (rows of its scope so far, this
    // one included); in a group header or footer it covers the whole
    // group, in the report header or footer the whole report, in the page
    // footer the page's rows.
    Summary summary = Summary::None;
    Scope scope = Scope::Group;
    QString group;  // the group a Scope::Group summary covers; empty: see Scope

    ReportFont font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    // The element grows to show all of its wrapped text, by the lines that
    // its designed height does not hold; the band grows with it and the
    // elements under it move down.
    bool canGrow = false;
    // A text of one line too wide for the element prints in a type small
    // enough to show it whole, instead of being cut: for figures, which a
    // cut would falsify.
    bool shrinkToFit = false;
    bool visible = true;

    int penWidth = 10;  // lines and box borders; 0 draws no border
    QColor color = Qt::black;
    QColor fill;  // background of a box or a text; invalid for none

    QImage image;
    std::shared_ptr<Report> subReport;

    // Settings in a row: band.addField(...).bold().alignment(Qt::AlignRight).
    ReportElement &bold(bool on = true)
    {
        font.bold = on;
        return *this;
    }
    ReportElement &size(double points)
    {
        font.points = points;
        return *this;
    }
    ReportElement &alignment(Qt::Alignment a)
    {
        align = a;
        return *this;
    }
    ReportElement &wrap()
    {
        wordWrap = true;
        align = (align & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
        return *this;
    }
    ReportElement &grow()
    {
        wrap();
        canGrow = true;
        return *this;
    }
    ReportElement &fit()
    {
        shrinkToFit = true;
        return *this;
    }
    ReportElement &hidden()
    {
        visible = false;
        return *this;
    }
    ReportElement &formatted(const QString &f)
    {
        format = f;
        return *this;
    }
    ReportElement &pen(int twips)
    {
        penWidth = twips;
        return *this;
    }
    ReportElement &filled(const QColor &c)
    {
        fill = c;
        return *this;
    }
    ReportElement &sum(Scope s = Scope::Group, const QString &groupName = QString())
    {
        summary = Summary::Sum;
        scope = s;
        group = groupName;
        return *this;
    }
    ReportElement &count(Scope s = Scope::Group, const QString &groupName = QString())
    {
        summary = Summary::Count;
        scope = s;
        group = groupName;
        return *this;
    }
};
