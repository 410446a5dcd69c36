/*
 * Holds the program's single named SQLite connection and the state kept beside it: its absolute
 * path, whether it opened read-only, and the busy wait. It also registers, on any connection, the
 * PTBR collation and the sem_acento function, both built on fold(). open() checks the path, the
 * file's permissions and the schema version before it keeps the connection; close() and a failed
 * open() remove the connection again, so isOpen() and connection() see it only after a full
 * success. The Sql helpers and Transaction all work on that same connection and report each
 * failure through Err, where the caller reads the reason after a false return.
 */
#include "core/platform/database/Database.h"

#include "core/platform/base/FileAccess.h"
#include "core/platform/database/Err.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace {

// Takes the native sqlite3 pointer out of the Qt driver's handle variant; the type-name check
// makes a driver of another kind, or no driver, give nullptr instead of a bad cast.
sqlite3 *handleOf(const QSqlDatabase &db)
{
    if (!db.isValid() || !db.driver())
        return nullptr;
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}

// SQLite fills in the byte count only after the value has been converted to text, so
// sqlite3_value_text must come first; decoding with that count keeps the full length even when the
// text holds a NUL.
QString textArg(sqlite3_value *v)
{
    const auto *bytes = sqlite3_value_text(v);
    const int n = sqlite3_value_bytes(v);
    return QString::fromUtf8(reinterpret_cast<const char *>(bytes), n);
}

// Implements the SQL function sem_acento: a NULL argument, or the wrong argument count, gives
// NULL; anything else gives the folded text. SQLITE_TRANSIENT makes SQLite copy the bytes, because
// out is destroyed when this returns.
void semAcento(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray out = Database::fold(textArg(argv[0])).toUtf8();
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// Collation callback for PTBR: SQLite passes byte lengths rather than terminated strings, so both
// texts are decoded with their counts before compareText orders them.
int ptbrCompare(void *, int n1, const void *s1, int n2, const void *s2)
{
    const QString a = QString::fromUtf8(static_cast<const char *>(s1), n1);
    const QString b = QString::fromUtf8(static_cast<const char *>(s2), n2);
    return Database::compareText(a, b);
}

// The path and read-only flag of the open connection: set only at the end of a successful open(),
// and cleared by close().
QString g_path;
bool g_readOnly = false;
// Survives close(): each later open() passes it to the driver as QSQLITE_BUSY_TIMEOUT.
int g_busyTimeoutMs = Database::DefaultBusyTimeoutMs;

// An extended code keeps its primary code in the low byte, so masking with 0xff makes
// SQLITE_BUSY_SNAPSHOT (517 = 5 + 2×256) count as SQLITE_BUSY (5).
bool busyCode(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

// Stores the wait for later opens and, when a connection is already open, applies it to that
// connection at once through SQLite, since the connect option is only read when opening.
void Database::setBusyTimeout(int ms)
{
    g_busyTimeoutMs = ms;
    if (sqlite3 *h = isOpen() ? handleOf(connection()) : nullptr)
        sqlite3_busy_timeout(h, ms);
}

int Database::busyTimeout()
{
    return g_busyTimeoutMs;
}

QString Database::inUseText()
{
    return QStringLiteral("O banco de dados está em uso por outro computador. Tente novamente em instantes.");
}

QString Database::fullText(const QString &path)
{
    return QStringLiteral("Não há espaço no disco para gravar no banco de dados %1 (disco cheio). Nada foi gravado: "
                          "libere espaço no disco e tente novamente.")
        .arg(QDir::toNativeSeparators(path));
}

QString Database::readOnlyText(const QString &path)
{
    return QStringLiteral("O banco de dados %1 é somente leitura (o arquivo ou a pasta onde ele está não pode ser "
                          "gravado): ele pode ser consultado, mas nada poderá ser gravado.")
        .arg(QDir::toNativeSeparators(path));
}

QString Database::unreadableText(const QString &path)
{
    return QStringLiteral("O banco de dados %1 existe, mas não pode ser lido (sem permissão de leitura). Peça ao "
                          "responsável pela informática que devolva ao seu usuário a permissão de ler e gravar o "
                          "arquivo e a pasta dele.")
        .arg(QDir::toNativeSeparators(path));
}

// Unlike handleOf, also gives nullptr for a connection that exists but is closed.
sqlite3 *Database::handle()
{
    const QSqlDatabase db = connection();
    return db.isValid() && db.isOpen() ? handleOf(db) : nullptr;
}

// False whenever no connection is open, whatever g_readOnly holds.
bool Database::isReadOnly()
{
    return isOpen() && g_readOnly;
}

namespace {

// Accents off, then lower case, for any text.
QString foldAny(const QString &text)
{
    // Form D splits an accented letter into its base and combining marks, e.g. "É" into "E" +
    // U+0301; dropping every non-spacing mark leaves "E", and toLower then gives "e".
    const QString d = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    for (const QChar c : d) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        out.append(c);
    }
    return out.toLower();
}

// Below the first accent of its own (U+0300) every letter folds by
// itself, whatever stands beside it: the letters of Portuguese names
// ("Á", "ç", "Õ") fold by a table made once from foldAny.
constexpr char16_t FirstMark = 0x300;

// Built on first use only; each entry holds the fold of that single code unit, e.g. t[0xC7] ("Ç")
// is "c", because Ç decomposes to C plus a non-spacing cedilla.
const std::array<QString, FirstMark> &latinFolds()
{
    static const std::array<QString, FirstMark> table = [] {
        std::array<QString, FirstMark> t;
        for (char16_t c = 0; c < FirstMark; ++c)
            t[c] = foldAny(QString(QChar(c)));
        return t;
    }();
    return table;
}

}  // namespace

QString Database::fold(const QString &text)
{
    // Plain ASCII has no accents to take off: only the case changes.
    char16_t highest = 0;
    // One pass finds the highest code unit, and that picks the cheapest path: below 0x80 only the
    // case changes, below U+0300 the table is used, and anything higher (surrogates included) goes
    // through full normalisation. For "José" the highest is 0xE9, so the table gives "jose".
    for (const QChar c : text)
        highest = std::max(highest, char16_t(c.unicode()));
    if (highest < 0x80)
        return text.toLower();
    if (highest < FirstMark) {
        const auto &folds = latinFolds();
        QString out;
        out.reserve(text.size());
        for (const QChar c : text)
            out += folds[c.unicode()];
        return out;
    }
    return foldAny(text);
}

int Database::compareText(const QString &a, const QString &b)
{
    // Ties under the fold are broken by the plain UTF-16 compare, so "Ávila" and "avila" are not
    // equal for PTBR but still sort next to each other.
    const int c = fold(a).compare(fold(b));
    return c != 0 ? c : a.compare(b);
}

// Puts a backslash before each LIKE wildcard and before the escape character itself, e.g.
// "50%_a\b" becomes "50\%\_a\\b", for use with ESCAPE '\'.
QString Database::escapeLike(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            out.append(u'\\');
        out.append(c);
    }
    return out;
}

QString Database::likeContains(const QString &typed)
{
    // Folding first makes the pattern match sem_acento(column): "José_" gives "%jose\_%".
    return u'%' + escapeLike(fold(typed)) + u'%';
}

QString Database::likePrefix(const QString &typed)
{
    return escapeLike(fold(typed)) + u'%';
}

bool Database::registerTextFunctions(const QSqlDatabase &db)
{
    sqlite3 *h = handleOf(db);
    if (!h)
        return false;
    // Both must be registered on each connection whose statements name PTBR or sem_acento. The
    // result is false when the handle is not SQLite's or when either registration fails; a failure
    // of the function leaves the collation registered.
    if (sqlite3_create_collation(h, "PTBR", SQLITE_UTF8, nullptr, &ptbrCompare) != SQLITE_OK)
        return false;
    return sqlite3_create_function(h, "sem_acento", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   &semAcento, nullptr, nullptr)
        == SQLITE_OK;
}

bool Database::runScript(const QSqlDatabase &db, const QString &script, QString *error)
{
    sqlite3 *h = handleOf(db);
    if (!h) {
        if (error)
            *error = QStringLiteral("conexão não aberta");
        return false;
    }
    char *msg = nullptr;
    const QByteArray utf8 = script.toUtf8();
    // sqlite3_exec runs each statement of the script in turn, which a single QSqlQuery cannot do.
    // It stops at the first failure, and the message it returns is allocated by SQLite, so it is
    // freed here.
    if (sqlite3_exec(h, utf8.constData(), nullptr, nullptr, &msg) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(msg ? msg : "erro desconhecido");
        sqlite3_free(msg);
        return false;
    }
    return true;
}

bool Database::create(const QString &path, QString *error)
{
    if (QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("O arquivo %1 já existe.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    QFile schemaFile(QStringLiteral(":/schema.sql"));
    if (!schemaFile.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("O esquema do banco de dados não foi encontrado.");
        return false;
    }
    const QString schema = QString::fromUtf8(schemaFile.readAll());
    // A unique connection name keeps this temporary connection apart from the program's own
    // connection and from any other create() running at the same time.
    const QString name = QStringLiteral("create-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open() && registerTextFunctions(db)) {
            ok = runScript(db, QStringLiteral("PRAGMA foreign_keys=ON;\nBEGIN;\n") + schema + QStringLiteral("\nCOMMIT;"));
            if (!ok && error)
                *error = Err::sqliteReason(sqlite3_extended_errcode(handleOf(db)));
        } else if (error) {
            *error = Err::sqliteReason(db.lastError().nativeErrorCode().toInt());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Any failure deletes the path, even when the connection never opened; the existence check at
    // the top refused a path that was already there.
    if (!ok)
        QFile::remove(path);
    return ok;
}

bool Database::open(const QString &path)
{
    // Any previous connection is dropped first, so a failed open leaves no connection open.
    close();
    const QFileInfo info(path);
    // A blank path, or one whose folder is missing, is PathNotValid; this is checked before the
    // file itself, so the two cases get distinct numbers.
    if (path.trimmed().isEmpty() || !info.absoluteDir().exists()) {
        Err::raise(ErrorNumber::PathNotValid,
                   QStringLiteral("'%1' não é um caminho válido. Verifique se o nome do caminho está "
                                  "digitado corretamente e se você está conectado ao servidor onde "
                                  "reside o arquivo.")
                       .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    if (!info.exists() || info.isDir()) {
        Err::raise(ErrorNumber::DatabaseFileNotFound,
                   QStringLiteral("Não foi possível localizar o arquivo '%1'.").arg(QDir::toNativeSeparators(path)));
        return false;
    }

    // Without read permission SQLite cannot open the file and would blame
    // its folder; judged by the mode bits too, as writing is.
    if (!FileAccess::canRead(info.absoluteFilePath())) {
        Err::raise(ErrorNumber::PathFileAccess, unreadableText(path));
        return false;
    }

    // SQLite writes its journal beside the file: both must be writable.
    const bool readOnly = !FileAccess::canWrite(info.absoluteFilePath()) || !FileAccess::canWrite(info.absolutePath());
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(ConnectionName));
        db.setDatabaseName(info.absoluteFilePath());
        // Options are separated by ';', e.g. with the default wait and a read-only file:
        // "QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY".
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(g_busyTimeoutMs);
        if (readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        if (!db.open()) {
            Err::raiseSql(db.lastError());
        } else if (!registerTextFunctions(db)) {
            Err::raise(ErrorNumber::DatabaseNotRecognised, QStringLiteral("O controlador de banco de dados não pôde ser preparado."));
        } else {
            QSqlQuery q(db);
            // The first statement reads the file: a file that is not a
            // database fails here.
            if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
                const QSqlError e = q.lastError();
                // A lock held by another computer goes through raiseSql, so it is reported as
                // DatabaseInUse rather than as an unknown format.
                if (busyCode(e.nativeErrorCode().toInt()))
                    Err::raiseSql(e);
                else
                    Err::raise(ErrorNumber::DatabaseNotRecognised,
                               QStringLiteral("Formato de banco de dados não reconhecido: '%1' (%2). Se ele é o "
                                              "banco de dados do programa, restaure a última cópia de segurança "
                                              "(\"Backup de Dados\").")
                                   .arg(QDir::toNativeSeparators(path), Err::sqliteReason(e.nativeErrorCode().toInt())),
                               QStringLiteral("SQLite"));
            } else {
                const int version = q.value(0).toInt();
                // finish() releases the statement before the same query runs the next one.
                q.finish();
                // Any positive version counts as known, and a version above SchemaVersion (e.g. 2
                // against 1) is refused next. A version of 0 is accepted only when the table
                // Requisicao exists.
                bool known = version > 0;
                if (!known && q.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name='Requisicao'")))
                    known = q.next();
                q.finish();
                if (version > SchemaVersion) {
                    Err::raise(ErrorNumber::DatabaseNotRecognised,
                               QStringLiteral("O banco de dados '%1' foi gravado por uma versão mais nova do "
                                              "programa (versão %2 do banco; esta versão lê até a %3). "
                                              "Atualize o programa antes de abri-lo.")
                                   .arg(QDir::toNativeSeparators(path))
                                   .arg(version)
                                   .arg(SchemaVersion));
                } else if (!known) {
                    Err::raise(ErrorNumber::DatabaseNotRecognised,
                               QStringLiteral("Formato de banco de dados não reconhecido: '%1' não é um "
                                              "banco de dados deste programa.")
                                   .arg(QDir::toNativeSeparators(path)));
                } else if (!q.exec(QStringLiteral("PRAGMA foreign_keys=ON"))
                           || !q.exec(QStringLiteral("PRAGMA journal_mode=DELETE"))) {
                    Err::raiseSql(q.lastError());
                } else {
                    ok = true;
                }
            }
        }
        if (!ok)
            db.close();
    }
    if (!ok) {
        QSqlDatabase::removeDatabase(QLatin1String(ConnectionName));
        return false;
    }
    // The path and flag are stored only here, after every check has passed.
    g_path = info.absoluteFilePath();
    g_readOnly = readOnly;
    return true;
}

void Database::close()
{
    if (!QSqlDatabase::contains(QLatin1String(ConnectionName)))
        return;
    {
        // The scope drops this copy of the connection before removeDatabase() is called.
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(ConnectionName), false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(ConnectionName));
    g_path.clear();
    g_readOnly = false;
}

bool Database::isOpen()
{
    // contains() comes first, and the false argument keeps database() from reopening a connection
    // that is closed.
    return QSqlDatabase::contains(QLatin1String(ConnectionName))
        && QSqlDatabase::database(QLatin1String(ConnectionName), false).isOpen();
}

QSqlDatabase Database::connection()
{
    // Without a connection of this name, this gives an invalid QSqlDatabase, which later calls
    // treat as closed.
    return QSqlDatabase::database(QLatin1String(ConnectionName), false);
}

QString Database::path()
{
    return g_path;
}

namespace Sql {

QSqlQuery query()
{
    QSqlQuery q(Database::connection());
    // Forward-only lets the driver step through rows without caching them; such a query supports
    // only next().
    q.setForwardOnly(true);
    return q;
}

namespace {

bool run(QSqlQuery &q)
{
    if (!q.exec()) {
        Err::raiseSql(q.lastError());
        return false;
    }
    return true;
}

}  // namespace

bool exec(QSqlQuery &q, const QString &sql, const QVariantList &values)
{
    // Values are bound in order with addBindValue, so their count and order must match the '?'
    // placeholders.
    if (!prepare(q, sql))
        return false;
    for (const QVariant &v : values)
        q.addBindValue(v);
    return run(q);
}

bool prepare(QSqlQuery &q, const QString &sql)
{
    // The connection is checked first, so a query made while none is open reports ObjectClosed.
    if (!Database::isOpen()) {
        Err::raise(ErrorNumber::ObjectClosed, QStringLiteral("A operação não é permitida quando o objeto está fechado."));
        return false;
    }
    if (!q.prepare(sql)) {
        Err::raiseSql(q.lastError());
        return false;
    }
    return true;
}

bool execPrepared(QSqlQuery &q, const QVariantList &values)
{
    // Binding by index replaces what the previous run bound at each position.
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    return run(q);
}

QVariant scalar(const QString &sql, const QVariantList &values, bool *ok)
{
    QSqlQuery q = query();
    const bool ran = exec(q, sql, values);
    // ok tells a statement that failed apart from one that ran but returned no rows; both give an
    // invalid QVariant.
    if (ok)
        *ok = ran;
    if (ran && q.next())
        return q.value(0);
    return QVariant();
}

QVariant nullIfEmpty(const QString &text)
{
    // A null QVariant of type QString, so the driver binds SQL NULL while the value stays typed as
    // text.
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

QString text(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

QVariant numero(qint64 n)
{
    // Held as qint64 so that keys beyond the 32-bit range bind whole.
    return QVariant::fromValue<qint64>(n);
}

}  // namespace Sql

Transaction::Transaction()
{
    // On a closed connection, m_active stays false and ObjectClosed is raised; commit() then
    // returns false at once.
    if (Database::isOpen()) {
        m_active = Database::connection().transaction();
        if (!m_active)
            Err::raiseSql(Database::connection().lastError());
    } else {
        Err::raise(ErrorNumber::ObjectClosed, QStringLiteral("A operação não é permitida quando o objeto está fechado."));
    }
}

Transaction::~Transaction()
{
    // Only a transaction that is still active is rolled back; one already committed or never begun
    // is left alone.
    if (m_active)
        rollback();
}

bool Transaction::commit()
{
    if (!m_active)
        return false;
    QSqlDatabase db = Database::connection();
    // The driver keeps only the text of a failed COMMIT, not SQLite's code:
    // run it on the connection itself, so that another computer's lock
    // (SQLITE_BUSY) and a full disk are told as such.
    if (sqlite3 *h = handleOf(db)) {
        const int rc = sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            // The extended code is preferred when SQLite holds one, e.g. SQLITE_IOERR_WRITE rather
            // than SQLITE_IOERR; otherwise the return code itself is used.
            Err::raiseSqlite(sqlite3_extended_errcode(h) != SQLITE_OK ? sqlite3_extended_errcode(h) : rc,
                             QString::fromUtf8(sqlite3_errmsg(h)));
            // A failed COMMIT, such as one hitting SQLITE_BUSY, can leave the transaction open in
            // SQLite, so it is rolled back before returning.
            rollback();
            return false;
        }
    } else if (!db.commit()) {
        Err::raiseSql(db.lastError());
        rollback();
        return false;
    }
    m_active = false;
    return true;
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    // Uses the driver's rollback, whether the COMMIT failed or the scope was left early; m_active
    // goes false whatever the rollback returns.
    Database::connection().rollback();
    m_active = false;
}
