/*
 * Gives a band's onFormat code access to the row being printed and to one state per element, held
 * in the same order as the band's elements. The layout fills each state's value and text before
 * onFormat runs and reads them back afterwards. Setters address elements by name.
 */
#include "core/platform/report/ReportContext.h"

#include "core/platform/report/ReportBand.h"
#include "core/platform/report/ReportData.h"
#include "core/platform/report/ReportFormat.h"

ReportContext::ReportContext(const ReportBand &band, const ReportData &data, int row, int pageNumber)
    : m_band(band)
    , m_data(data)
    , m_row(row)
    , m_page(pageNumber)
{
    // States are indexed like band.elements(), and each starts with its element's own visibility,
    // which onFormat may then change.
    m_states.resize(qsizetype(band.elements().size()));
    for (qsizetype i = 0; i < m_states.size(); ++i)
        m_states[i].visible = band.elements()[size_t(i)].visible;
}

QVariant ReportContext::value(const QString &column) const
{
    return m_data.value(m_row, column);
}

int ReportContext::indexOf(const QString &element) const
{
    const auto &els = m_band.elements();
    for (size_t i = 0; i < els.size(); ++i) {
        if (els[i].name == element)
            return int(i);
    }
    // An unknown name only warns: readers get an empty value or text, and setters do nothing.
    qWarning("report band %s has no element %s", qPrintable(m_band.name), qPrintable(element));
    return -1;
}

QVariant ReportContext::fieldValue(const QString &element) const
{
    const int i = indexOf(element);
    return i < 0 ? QVariant() : m_states[i].value;
}

QString ReportContext::text(const QString &element) const
{
    const int i = indexOf(element);
    return i < 0 ? QString() : m_states[i].text;
}

void ReportContext::setText(const QString &element, const QString &text)
{
    const int i = indexOf(element);
    if (i < 0)
        return;
    // The value becomes the same string, so fieldValue returns the text and not a number.
    m_states[i].value = text;
    m_states[i].text = text;
}

void ReportContext::setValue(const QString &element, const QVariant &value)
{
    const int i = indexOf(element);
    if (i < 0)
        return;
    m_states[i].value = value;
    // The text is formatted from the new value: a number set on a field with a money format prints
    // as an amount.
    m_states[i].text = ReportFormat::apply(value, m_band.elements()[size_t(i)].format);
}

void ReportContext::setVisible(const QString &element, bool visible)
{
    const int i = indexOf(element);
    if (i >= 0)
        m_states[i].visible = visible;
}
