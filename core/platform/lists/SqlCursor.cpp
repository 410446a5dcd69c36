/*
 * Runs SQL on the connection that Database::handle() returns, one prepared statement at a time.
 * exec prepares and binds the statement, next steps it, and the accessors read columns of the
 * current row until finish finalizes it. Failures go through Err, set m_failed and drop the
 * statement. SqlSnapshot opens a transaction when none is open and commits it when destroyed.
 */
#include "core/platform/lists/SqlCursor.h"

#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"

#include <sqlite3.h>

namespace {

// Null or invalid values bind as NULL, integers as 64-bit, and dates as ISO text. Other values
// bind as their UTF-8 string. SQLITE_TRANSIENT makes SQLite copy the bytes, so the temporary
// arrays may go out of scope.
bool bind(sqlite3_stmt *stmt, int index, const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return sqlite3_bind_null(stmt, index) == SQLITE_OK;
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return sqlite3_bind_int64(stmt, index, v.toLongLong()) == SQLITE_OK;
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, v.toDouble()) == SQLITE_OK;
    case QMetaType::QDate:
        return sqlite3_bind_text(stmt, index, v.toDate().toString(Qt::ISODate).toUtf8().constData(), -1,
                                 SQLITE_TRANSIENT)
            == SQLITE_OK;
    default: {
        const QByteArray utf8 = v.toString().toUtf8();
        return sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    }
}

// Parses exactly n ASCII digits: "2024" gives 2024. Any other byte gives -1, which the date checks
// then reject.
int digits(const unsigned char *p, int n)
{
    int out = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        out = out * 10 + (p[i] - '0');
    }
    return out;
}

}  // namespace

SqlCursor::~SqlCursor()
{
    finish();
}

bool SqlCursor::fail()
{
    sqlite3 *h = Database::handle();
    const int code = h ? sqlite3_extended_errcode(h) : SQLITE_MISUSE;
    // The extended code is masked to its primary code in the low byte. With no connection,
    // SQLITE_MISUSE and a fixed message are used.
    Err::raiseSqlite(code & 0xff, h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("Banco de dados fechado."));
    m_failed = true;
    finish();
    return false;
}

bool SqlCursor::exec(const QString &sql, const QVariantList &values)
{
    // Any earlier statement is finalized first, so a cursor holds at most one.
    finish();
    m_failed = false;
    sqlite3 *h = Database::handle();
    if (!h) {
        Err::raise(ErrorNumber::ObjectClosed, QStringLiteral("A operação não é permitida quando o objeto está fechado."));
        m_failed = true;
        return false;
    }
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(h, utf8.constData(), int(utf8.size()), &m_stmt, nullptr) != SQLITE_OK)
        return fail();
    // Preparing text that holds no statement succeeds but leaves m_stmt null.
    if (!m_stmt) {  // an empty statement
        Err::raise(SQLITE_MISUSE, QStringLiteral("Instrução SQL vazia."), QStringLiteral("SQLite"));
        m_failed = true;
        return false;
    }
    // The counts must match exactly: "SELECT ?" with two values fails with SQLITE_RANGE.
    if (sqlite3_bind_parameter_count(m_stmt) != values.size()) {
        Err::raise(SQLITE_RANGE, QStringLiteral("Número de parâmetros incorreto."), QStringLiteral("SQLite"));
        m_failed = true;
        finish();
        return false;
    }
    for (int i = 0; i < values.size(); ++i) {
        if (!bind(m_stmt, i + 1, values.at(i)))
            return fail();
    }
    return true;
}

bool SqlCursor::next()
{
    if (!m_stmt)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    // The finished statement is dropped here, after which the accessors return their empty values.
    if (rc == SQLITE_DONE) {
        finish();
        return false;
    }
    return fail();
}

void SqlCursor::finish()
{
    if (m_stmt) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

int SqlCursor::columnCount() const
{
    return m_stmt ? sqlite3_column_count(m_stmt) : 0;
}

bool SqlCursor::isNull(int column) const
{
    return !m_stmt || sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

qint64 SqlCursor::int64(int column) const
{
    return m_stmt ? sqlite3_column_int64(m_stmt, column) : 0;
}

Money SqlCursor::money(int column) const
{
    if (!m_stmt)
        return Money();
    // Only what the program does not store itself goes through a text.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return Money::fromStored(QVariant::fromValue<qint64>(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return Money::fromStored(QVariant(sqlite3_column_double(m_stmt, column)));
    case SQLITE_TEXT:
        return Money::fromStored(QVariant(text(column)));
    case SQLITE_BLOB:
        return Money::unreadable();
    default:
        return Money();
    }
}

QString SqlCursor::text(int column) const
{
    return QString::fromUtf8(utf8(column));
}

QByteArrayView SqlCursor::utf8(int column) const
{
    // One call gives the text, or a null pointer for NULL.
    const auto *p = m_stmt ? reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column)) : nullptr;
    return p ? QByteArrayView(p, sqlite3_column_bytes(m_stmt, column)) : QByteArrayView();
}

QDate SqlCursor::isoDate(int column) const
{
    const qint64 d = julianDay(column);
    return d == NoDay ? QDate() : QDate::fromJulianDay(d);
}

qint64 SqlCursor::julianDay(int column) const
{
    const QByteArrayView v = utf8(column);
    // Only "yyyy-MM-dd" is read: ten bytes with dashes at places 4 and 7.
    if (v.size() != 10 || v[4] != '-' || v[7] != '-')
        return NoDay;
    const auto *p = reinterpret_cast<const unsigned char *>(v.data());
    const int y = digits(p, 4), m = digits(p + 5, 2), d = digits(p + 8, 2);
    // The dates QDate(y, m, d) takes: no year 0, the days of the month.
    static constexpr int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000-02-29 passes, because 2000 is divisible by 400. 1900-02-29 fails, because 1900 is
    // divisible by 100 but not by 400.
    const bool bissexto = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > dias[m - 1] + (m == 2 && bissexto ? 1 : 0))
        return NoDay;
    // The day number of the Gregorian calendar (years after 0).
    const qint64 a = (14 - m) / 12;
    const qint64 ano = y + 4800 - a;
    const qint64 mes = m + 12 * a - 3;
    return d + (153 * mes + 2) / 5 + 365 * ano + ano / 4 - ano / 100 + ano / 400 - 32045;
}

SqlSnapshot::SqlSnapshot()
{
    sqlite3 *h = Database::handle();
    // A snapshot begins a transaction only when none is open, so inside an open transaction it
    // does nothing.
    if (h && sqlite3_get_autocommit(h))
        m_began = sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqlSnapshot::~SqlSnapshot()
{
    sqlite3 *h = Database::handle();
    // It commits only a transaction it began and only while that transaction is still open.
    if (m_began && h && !sqlite3_get_autocommit(h))
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}
