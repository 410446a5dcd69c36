#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class ReportBand;
class ReportData;

// What a band's code sees while the band is laid out: the current row, the
// band's elements with their values and texts, and the page number. Texts
// set here print in place of the bound values.
class ReportContext
{
public:
    struct ElementState
    {
        QVariant value;  // the bound value, summary or set value
        QString text;    // what prints
        bool visible = true;
    };

    ReportContext(const ReportBand &band, const ReportData &data, int row, int pageNumber);

    const ReportBand &band() const { return m_band; }
    // The row the band prints (-1 when there is none, as in the page
    // header of a report without rows).
    int row() const { return m_row; }
    int pageNumber() const { return m_page; }

    // A column of the current row.
    QVariant value(const QString &column) const;
    // An element's value (its column's value, its summary or what the code
    // set) and its text as it will print.
    QVariant fieldValue(const QString &element) const;
    QString text(const QString &element) const;

    void setText(const QString &element, const QString &text);
    // Sets the value and prints it with the element's format.
    void setValue(const QString &element, const QVariant &value);
    void setVisible(const QString &element, bool visible);
    void setBandVisible(bool visible) { m_bandVisible = visible; }
    bool bandVisible() const { return m_bandVisible; }

    QList<ElementState> &states() { return m_states; }
    const QList<ElementState> &states() const { return m_states; }

private:
    int indexOf(const QString &element) const;

    const ReportBand &m_band;
    const ReportData &m_data;
    int m_row;
    int m_page;
    bool m_bandVisible = true;
    QList<ElementState> m_states;
};
