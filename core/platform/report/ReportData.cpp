/*
 * Holds a report's rows as lists of values under named columns, built from a query or from rows in
 * memory. Lookups by column name go through columnIndex, and out-of-range requests return a null
 * QVariant instead of failing.
 */
#include "core/platform/report/ReportData.h"

#include "core/platform/database/Database.h"

#include <QSqlQuery>
#include <QSqlRecord>

ReportData::ReportData(const QStringList &columns, const QList<QVariantList> &rows)
    : m_columns(columns)
{
    // Rows go through addRow, so each row is padded to the column count.
    for (const QVariantList &r : rows)
        addRow(r);
}

ReportData ReportData::fromQuery(QSqlQuery &query)
{
    ReportData data;
    const QSqlRecord rec = query.record();
    for (int i = 0; i < rec.count(); ++i)
        data.m_columns << rec.fieldName(i);
    while (query.next()) {
        QVariantList row;
        row.reserve(rec.count());
        for (int i = 0; i < rec.count(); ++i)
            row << query.value(i);
        // Each row read from the query already has one value per column, so no padding is needed.
        data.m_rows.append(row);
    }
    return data;
}

std::optional<ReportData> ReportData::fromSql(const QString &sql, const QVariantList &values)
{
    QSqlQuery q = Sql::query();
    // On failure, nullopt is returned and nothing is read from the query.
    if (!Sql::exec(q, sql, values))
        return std::nullopt;
    return fromQuery(q);
}

int ReportData::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        // With two columns of the same name in different case, the first one wins.
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant ReportData::value(int row, int column) const
{
    // A negative column, which an unknown name gives, or a row outside the data returns null, as
    // does a column past the end of a short row.
    if (row < 0 || row >= m_rows.size() || column < 0)
        return QVariant();
    const QVariantList &r = m_rows[row];
    return column < r.size() ? r[column] : QVariant();
}

QVariant ReportData::value(int row, const QString &column) const
{
    return value(row, columnIndex(column));
}

void ReportData::addRow(const QVariantList &values)
{
    QVariantList r = values;
    // Short rows are filled with nulls up to the column count, and longer rows are kept whole.
    while (r.size() < m_columns.size())
        r << QVariant();
    m_rows.append(r);
}
