#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>

class QSqlQuery;

// The rows a report prints: named columns and their values, read once from
// a query or given in memory. A report without any data source (no
// columns) prints its detail once, as a form does.
class ReportData
{
public:
    ReportData() = default;
    explicit ReportData(const QStringList &columns, const QList<QVariantList> &rows = {});

    // Every remaining row of an executed query, columns named as the query
    // names them ("Tomador.NOME1" comes as NOME1).
    static ReportData fromQuery(QSqlQuery &query);
    // Runs `sql` on the one connection with `values` bound (Sql::exec) and
    // reads every row; nullopt on failure, the error pending in Err.
    static std::optional<ReportData> fromSql(const QString &sql, const QVariantList &values = {});

    // True once columns are set: the report then prints one detail per row
    // and none when there is no row.
    bool isBound() const { return !m_columns.isEmpty(); }
    int rowCount() const { return int(m_rows.size()); }
    const QStringList &columns() const { return m_columns; }

    // Columns compare without regard to case; -1 when there is none.
    int columnIndex(const QString &name) const;
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString &column) const;

    // Adds a row; missing trailing values are null.
    void addRow(const QVariantList &values);

private:
    QStringList m_columns;
    QList<QVariantList> m_rows;
};
