#pragma once

#include "core/platform/base/Money.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QVariantList>

#include <limits>

struct sqlite3_stmt;

// A forward-only reading of one statement on the program's connection,
// straight from the database engine: for lists of many thousands of rows,
// where going through QSqlQuery (a QVariant per value) would cost more
// than the reading itself. Values are bound as with Sql::exec; a failure
// becomes the pending Err with the database's own number.
//
//     SqlCursor c;
//     if (!c.exec(sql, values)) { Mostra_Erro(...); return; }
//     while (c.next()) { c.int64(0); c.text(1); ... }
//     if (c.failed()) ...
class SqlCursor
{
public:
    SqlCursor() = default;
    ~SqlCursor();
    SqlCursor(const SqlCursor &) = delete;
    SqlCursor &operator=(const SqlCursor &) = delete;

    // Prepares the statement and binds the values (text, whole numbers,
    // reals, dates as "yyyy-MM-dd", NULL for null or invalid variants).
    bool exec(const QString &sql, const QVariantList &values = {});
    // The next row; false at the end and on a failure.
    bool next();
    // Whether the reading stopped on a failure (Err holds it).
    bool failed() const { return m_failed; }
    // Ends the reading early and releases the statement.
    void finish();

    int columnCount() const;
    bool isNull(int column) const;
    qint64 int64(int column) const;
    // An amount column's value, read as Money::fromStored reads it.
    Money money(int column) const;
    QString text(int column) const;
    // The UTF-8 bytes of a value, without a copy: valid until the next row.
    // Empty (null) for NULL.
    QByteArrayView utf8(int column) const;
    // A date stored as "yyyy-MM-dd"; an invalid date for NULL or any other text.
    QDate isoDate(int column) const;
    // The same date as its day number (QDate::toJulianDay), without making a
    // QDate: NoDay for NULL or any other text.
    static constexpr qint64 NoDay = std::numeric_limits<qint64>::min();
    qint64 julianDay(int column) const;

private:
    bool fail();

    sqlite3_stmt *m_stmt = nullptr;
    bool m_failed = false;
};

// One consistent picture of the database for several statements read one
// after the other (a read transaction), unless the connection is already
// inside a transaction, whose picture they then share. Ends with the scope.
class SqlSnapshot
{
public:
    SqlSnapshot();
    ~SqlSnapshot();
    SqlSnapshot(const SqlSnapshot &) = delete;
    SqlSnapshot &operator=(const SqlSnapshot &) = delete;

private:
    bool m_began = false;
};
