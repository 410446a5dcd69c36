/*
 * Builds a band's elements: every add method goes through the private add, which appends a default
 * element of the given kind, name and rectangle, and returns a reference to it so callers can
 * chain the element's setters. Lookup by name walks the elements in the order they were added.
 */
#include "core/platform/report/ReportBand.h"

ReportBand::ReportBand(const QString &bandName)
    : name(bandName)
{
}

ReportElement &ReportBand::add(ReportElement::Kind kind, const QString &elementName, const QRect &rect)
{
    ReportElement e;
    e.kind = kind;
    e.name = elementName;
    e.rect = rect;
    // Appending to a std::deque keeps references to the elements already there valid, so
    // references returned by earlier calls stay usable while more elements are added.
    m_elements.push_back(e);
    return m_elements.back();
}

ReportElement &ReportBand::addLabel(const QString &elementName, const QRect &rect, const QString &text)
{
    ReportElement &e = add(ReportElement::Kind::Label, elementName, rect);
    e.text = text;
    return e;
}

ReportElement &ReportBand::addField(const QString &elementName, const QRect &rect, const QString &column,
                                    const QString &format)
{
    ReportElement &e = add(ReportElement::Kind::Field, elementName, rect);
    e.column = column;
    e.format = format;
    return e;
}

ReportElement &ReportBand::addLine(const QString &elementName, int x1, int y1, int x2, int y2)
{
    // The endpoints are kept as a rectangle whose size is the difference: from (100, 50) to (40,
    // 50) gives width −60, height 0, so the rectangle may have a negative size.
    return add(ReportElement::Kind::Line, elementName, QRect(x1, y1, x2 - x1, y2 - y1));
}

ReportElement &ReportBand::addBox(const QString &elementName, const QRect &rect)
{
    return add(ReportElement::Kind::Box, elementName, rect);
}

ReportElement &ReportBand::addPicture(const QString &elementName, const QRect &rect, const QImage &image)
{
    ReportElement &e = add(ReportElement::Kind::Picture, elementName, rect);
    e.image = image;
    return e;
}

ReportElement &ReportBand::addBarcode(const QString &elementName, const QRect &rect, const QString &column,
                                      const QString &digits)
{
    ReportElement &e = add(ReportElement::Kind::Barcode, elementName, rect);
    e.column = column;
    // The digits in `text` print only when `column` is empty; otherwise the row's value in that
    // column is used.
    e.text = digits;
    return e;
}

ReportElement &ReportBand::addPageNumber(const QString &elementName, const QRect &rect)
{
    return add(ReportElement::Kind::PageNumber, elementName, rect);
}

ReportElement &ReportBand::addPageCount(const QString &elementName, const QRect &rect)
{
    return add(ReportElement::Kind::PageCount, elementName, rect);
}

ReportElement &ReportBand::addSubReport(const QString &elementName, const QRect &rect,
                                        std::shared_ptr<Report> report)
{
    ReportElement &e = add(ReportElement::Kind::SubReport, elementName, rect);
    // The sub-report is shared, so one Report may be placed in several bands and stays alive as
    // long as any of them holds it.
    e.subReport = std::move(report);
    return e;
}

// Names are compared exactly, case included; with duplicate names the first added wins, and an
// unknown name gives nullptr.
ReportElement *ReportBand::element(const QString &elementName)
{
    for (ReportElement &e : m_elements) {
        if (e.name == elementName)
            return &e;
    }
    return nullptr;
}

const ReportElement *ReportBand::element(const QString &elementName) const
{
    for (const ReportElement &e : m_elements) {
        if (e.name == elementName)
            return &e;
    }
    return nullptr;
}
