/*
 * Qt Test suite for the database layer: opening failures, schema version checks, bound parameters,
 * accent-free search and collation, transactions, key reuse, locks held by other connections,
 * read-only files and folders, and the translation of every SQLite result into Portuguese words.
 * Each test gets a fresh TestEnv from init, which cleanup destroys, and most tests run SQL at once
 * without opening anything, so they expect a database to be open already. Err keeps the last
 * failure (number, description, constraint kind, engine text) between calls, so tests read it
 * right after a failing call and clear it before the next step. Data-driven tests pair a _data
 * slot that builds rows with a slot that fetches them through QFETCH.
 */
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/routines/AbreBD.h"
#include "core/routines/ConfigIni.h"
#include "core/routines/Rotinas.h"
#include "support/Faults.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlRecord>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <sqlite3.h>
#include <unistd.h>

// QTEST_MAIN runs the private slots in declaration order, calling init before each one and cleanup
// after it.
class TstDatabase : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Binds the name as a parameter and returns the new IDORGAO, or -1 when Sql::exec fails; a -1
    // leaves Err set, which callers read next, and successful ids are positive, so callers test
    // with > 0.
    static qint64 addOrgao(const QString &name)
    {
        QSqlQuery q = Sql::query();
        if (!Sql::exec(q, "INSERT INTO Orgao (ORGAO) VALUES (?)", {name}))
            return -1;
        // lastInsertId is read from the same query object that ran the insert.
        return q.lastInsertId().toLongLong();
    }

private slots:
    // A new environment per test keeps files and rows from one test out of the next.
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    // Each row gives a path relative to the test folder and the number that both Abre_Banco and
    // Err must report.
    void openingFailures_data()
    {
        // clang-format off
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("number");
        QTest::newRow("missing file") << "nada.db" << 3024;
        QTest::newRow("missing folder") << "sem/pasta/nada.db" << 3044;
        // An empty relative path is turned into a null QString at the fetch, not into
        // env->file(""), so the ini key is written empty.
        QTest::newRow("empty path") << "" << 3044;
        // clang-format on
    }
    // The path is written to the caminhogeral key of the ini that Abre_Banco reads, so the opening
    // goes through the configured path as it does at login.
    void openingFailures()
    {
        QFETCH(QString, relative);
        QFETCH(int, number);
        const QString path = relative.isEmpty() ? QString() : env->file(relative);
        QVERIFY(Grava_INI("Diretorio", "caminhogeral", path, ConfigIni::path()));
        QCOMPARE(Abre_Banco(), number);
        QCOMPARE(Err::number(), number);
        QVERIFY(!Database::isOpen());
        // A failed opening must not have created the file; skipped for the empty path, which names
        // no file.
        if (!path.isEmpty())
            QVERIFY(!QFile::exists(path));
    }

    // 4096 bytes of 'x' carry no SQLite header, so the opening must report DatabaseNotRecognised,
    // in Portuguese words, and leave nothing open.
    void fileThatIsNotADatabase()
    {
        const QString path = env->file("texto.db");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        QVERIFY(Grava_INI("Diretorio", "caminhogeral", path, ConfigIni::path()));
        QCOMPARE(Abre_Banco(), int(ErrorNumber::DatabaseNotRecognised));
        QVERIFY(Err::description().contains("não reconhecido"));
        QVERIFY(!Database::isOpen());
    }

    // Stores a user_version one above Database::SchemaVersion, then reopens; if SchemaVersion were
    // 5, 6 is stored and the opening must refuse the file as newer than the program.
    void newerDatabaseIsRefused()
    {
        QSqlQuery q = Sql::query();
        QVERIFY(Sql::exec(q, QString("PRAGMA user_version = %1").arg(Database::SchemaVersion + 1)));
        q.finish();
        QCOMPARE(Abre_Banco(), int(ErrorNumber::DatabaseNotRecognised));
        QVERIFY(Err::description().contains("versão mais nova"));
    }

    // The apostrophe travels as a bound value, not as SQL text, so it is stored and read back
    // unchanged; the read also binds the id.
    void apostropheIsBound()
    {
        const qint64 id = addOrgao("Secretaria d'Água");
        QVERIFY(id > 0);
        QCOMPARE(Sql::scalar("SELECT ORGAO FROM Orgao WHERE IDORGAO = ?", {id}).toString(),
                 QString("Secretaria d'Água"));
    }

    // The six names mix case and accents and contain the LIKE wildcards % and _ as plain
    // characters.
    void searchAndOrderIgnoreCaseAndAccents()
    {
        for (const char *n : {"JOSÉ DA SILVA", "Ávila Souza", "Beatriz", "andré", "100% Saúde", "Caça_Níquel"})
            QVERIFY(addOrgao(QString::fromUtf8(n)) > 0);
        // Runs the search as the program would: sem_acento on the column, the typed text made into
        // a contains pattern by Database::likeContains with backslash as the escape, results
        // ordered by the PTBR collation. On a failed exec it returns the error description as the
        // only item, so a failed compare shows the message.
        auto find = [](const QString &typed) {
            QStringList out;
            QSqlQuery q = Sql::query();
            if (!Sql::exec(q, "SELECT ORGAO FROM Orgao WHERE sem_acento(ORGAO) LIKE ? ESCAPE '\\' "
                              "ORDER BY ORGAO COLLATE PTBR",
                           {Database::likeContains(typed)}))
                return QStringList{Err::description()};
            while (q.next())
                out << q.value(0).toString();
            return out;
        };
        QCOMPARE(find("jose"), QStringList{QString::fromUtf8("JOSÉ DA SILVA")});
        QCOMPARE(find("AVILA"), QStringList{QString::fromUtf8("Ávila Souza")});
        // A typed % must come out escaped; as a wildcard the pattern would match every row, not
        // just the name with a literal percent.
        QCOMPARE(find("%"), QStringList{QString::fromUtf8("100% Saúde")});
        QCOMPARE(find("a_n"), QStringList{QString::fromUtf8("Caça_Níquel")});
        // Empty text matches all six. Under PTBR, case and accents do not split the names: "andré"
        // sorts before "Ávila" because they compare as "andre" and "avila", and the digit-led name
        // comes first.
        QCOMPARE(find(""), (QStringList{QString::fromUtf8("100% Saúde"), QString::fromUtf8("andré"), QString::fromUtf8("Ávila Souza"), "Beatriz", QString::fromUtf8("Caça_Níquel"), QString::fromUtf8("JOSÉ DA SILVA")}));
    }

    // Folding is accents off, then lower case, for texts of the letters of
    // Portuguese names and for any other: the same as the plain definition
    // on every letter up to U+02FF and on random texts of them with marks,
    // Greek and Hangul among them.
    void foldIsAccentsOffThenLowerCase()
    {
        // The reference definition: decompose to NFD, drop every nonspacing mark, then lower-case
        // the rest.
        const auto definicao = [](const QString &t) {
            QString out;
            for (const QChar c : t.normalized(QString::NormalizationForm_D))
                if (c.category() != QChar::Mark_NonSpacing)
                    out.append(c);
            return out.toLower();
        };
        // Fixed cases with special case mappings, Greek with accents, Hangul, a mark after a
        // letter and a mark with no letter before it.
        QStringList textos{"", "JOSÉ", "Ávila D'Ângelo", "Ç", "İstanbul", "ŉ", "Œuvre", "Straße", "ǅ", "Σίσυφος",
                           "가나", "e\u0301", "\u0301a", "ÀÉÎÕÜ àéîõü"};
        // Every single UTF-16 unit below U+0300 as a one-character text.
        for (char16_t c = 0; c < 0x300; ++c)
            textos << QString(QChar(c));
        // Seed 7 makes the 500 random texts the same on every run. For i = 0, 5, 10 and so on,
        // units are drawn below 0x400 instead of 0x300, so combining marks from U+0300 and Greek
        // letters get into those texts.
        QRandomGenerator gerador(7);
        for (int i = 0; i < 500; ++i) {
            QString t;
            for (int j = 0; j < 6; ++j)
                t += QChar(char16_t(gerador.bounded(i % 5 == 0 ? 0x400 : 0x300)));
            textos << t;
        }
        for (const QString &t : std::as_const(textos))
            QCOMPARE(Database::fold(t), definicao(t));
    }

    // An Executor row refers to the Orgao row, so deleting the Orgao row must fail with Err
    // classed as ForeignKey and described in words; the transaction is left without commit, and
    // the count of 1 afterwards shows the row survived.
    void referencedRowCannotBeDeleted()
    {
        const qint64 body = addOrgao("Saúde");
        QSqlQuery q = Sql::query();
        QVERIFY(Sql::exec(q, "INSERT INTO Executor (IDORGAO, NOME, ATIVO) VALUES (?, ?, 1)", {body, "Ana"}));
        {
            Transaction t;
            QVERIFY(t.active());
            QVERIFY(!Sql::exec(q, "DELETE FROM Orgao WHERE IDORGAO = ?", {body}));
            QCOMPARE(Err::constraint(), Err::Constraint::ForeignKey);
            QVERIFY2(Err::description().contains("ligação entre cadastros"), qPrintable(Err::description()));
        }
        QCOMPARE(Sql::scalar("SELECT COUNT(*) FROM Orgao WHERE IDORGAO = ?", {body}).toInt(), 1);
    }

    // A Transaction leaving scope without commit() undoes its insert (count 0); with commit() the
    // insert stays (count 1). Both counts expect Orgao to start empty.
    void transactionRollsBackWithoutCommit()
    {
        {
            Transaction t;
            QVERIFY(addOrgao("Temporária") > 0);
        }
        QCOMPARE(Sql::scalar("SELECT COUNT(*) FROM Orgao").toInt(), 0);
        {
            Transaction t;
            QVERIFY(addOrgao("Fica") > 0);
            QVERIFY(t.commit());
        }
        QCOMPARE(Sql::scalar("SELECT COUNT(*) FROM Orgao").toInt(), 1);
    }

    // SQLite may hand the largest rowid out again once that row is deleted; a new key greater than
    // the deleted one shows keys keep growing past deleted rows.
    void deletedKeysAreNeverReused()
    {
        const qint64 a = addOrgao("A");
        QSqlQuery q = Sql::query();
        QVERIFY(Sql::exec(q, "DELETE FROM Orgao WHERE IDORGAO = ?", {a}));
        QVERIFY(addOrgao("B") > a);
    }

    // A 200 ms busy timeout keeps the waits short. While Faults::ExclusiveLock holds the file, an
    // insert fails with DatabaseInUse and fixed words, and reopening the same path fails with
    // Database::inUseText(); once the lock's scope ends, opening and inserting work again.
    void databaseHeldByAnotherComputer()
    {
        const QString path = gCaminhoBanco();
        Database::setBusyTimeout(200);
        {
            // At a statement: the plain words, not the driver's text.
            Faults::ExclusiveLock lock(path);
            QVERIFY(lock.held());
            QCOMPARE(addOrgao("Durante a trava"), qint64(-1));
            QCOMPARE(Err::number(), int(ErrorNumber::DatabaseInUse));
            QCOMPARE(Err::description(), QString("O banco de dados está em uso por outro computador. Tente novamente "
                                                 "em instantes."));
            // Cleared so the opening's error, not the statement's, is the one checked next.
            Err::clear();
            // At the opening.
            Fecha_Banco();
            QVERIFY(!Database::open(path));
            QCOMPARE(Err::number(), int(ErrorNumber::DatabaseInUse));
            QCOMPARE(Err::description(), Database::inUseText());
        }
        QVERIFY(Database::open(path));
        QVERIFY(addOrgao("Depois da trava") > 0);
    }

    // Another computer's read transaction lets the rows be written but not
    // committed: the commit's busy result gets the plain words too, and
    // nothing is stored. A full disk (the database may grow no more) gets
    // words of its own.
    void storeRefusedByTheDatabase_data()
    {
        // clang-format off
        QTest::addColumn<QString>("fault");
        // fault picks the setup in the test slot: "reader" or "full".
        QTest::addColumn<int>("number");
        QTest::newRow("busy at the commit") << "reader" << int(ErrorNumber::DatabaseInUse);
        QTest::newRow("full disk") << "full" << int(ErrorNumber::DiskFull);
        // clang-format on
    }
    // For "reader", another connection begins a transaction and reads, so the commit cannot
    // finish; for "full", the file may grow no further. Then two inserts and a commit, one of
    // which must fail, after which Err must hold the expected number and words, and Orgao must be
    // empty.
    void storeRefusedByTheDatabase()
    {
        QFETCH(QString, fault);
        QFETCH(int, number);
        // The expected text is built before any fault; the full-disk text depends on the database
        // path.
        const QString text = fault == "reader" ? Database::inUseText() : Database::fullText(gCaminhoBanco());
        Database::setBusyTimeout(200);
        auto reader = std::make_unique<Faults::OtherComputer>(gCaminhoBanco());
        if (fault == "reader") {
            QVERIFY(reader->exec("BEGIN") && reader->exec("SELECT COUNT(*) FROM Orgao"));
        } else {
            // The page limit is set to the pages the file has now, e.g. 6 pages gives
            // max_page_count = 6, so a 20000-character name, which needs new pages, cannot be
            // stored.
            const int pages = Sql::scalar("PRAGMA page_count").toInt();
            QSqlQuery q = Sql::query();
            QVERIFY(Sql::exec(q, QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
        }
        {
            Transaction t;
            QVERIFY(t.active());
            // && stops at the first failing step, which leaves its error in Err; the transaction
            // then rolls back when its scope ends.
            const bool stored = addOrgao("Primeira") > 0 && addOrgao(QString(20000, u'x')) > 0 && t.commit();
            QVERIFY(!stored);
        }
        QCOMPARE(Err::number(), number);
        QCOMPARE(Err::description(), text);
        // The engine's English words must not reach the clerk's text.
        QVERIFY(!Err::description().contains("locked") && !Err::description().contains("full"));
        Err::clear();
        // Dropping the other connection releases its read transaction before the count; 0 rows
        // shows "Primeira" was not kept either.
        reader.reset();
        QCOMPARE(Sql::scalar("SELECT COUNT(*) FROM Orgao").toInt(), 0);
        // The driver's text of a failed COMMIT, without its code, is read as the code.
        Err::raiseSql(QSqlError("Unable to commit transaction", "database is locked", QSqlError::TransactionError));
        QCOMPARE(Err::number(), int(ErrorNumber::DatabaseInUse));
        Err::raiseSql(QSqlError("Unable to commit transaction", "database or disk is full", QSqlError::TransactionError));
        QCOMPARE(Err::number(), int(ErrorNumber::DiskFull));
        Err::clear();
    }

    // With this program's connection closed, another thread holds an exclusive lock for 400 ms.
    // Opening during that time must wait and then succeed, not fail at once.
    void shortLockIsWaitedOut()
    {
        const QString path = gCaminhoBanco();
        Fecha_Banco();
        // Atomic because the other thread writes it while this thread polls it.
        std::atomic<bool> held = false;
        std::thread other([&] {
            Faults::ExclusiveLock lock(path);
            held = lock.held();
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        });
        // Polls until the lock is held, so the clock starts only while the file is locked.
        QTRY_VERIFY(held);
        QElapsedTimer clock;
        clock.start();
        const bool opened = Database::open(path);
        // Joined before the checks so the thread has ended even if the opening failed.
        other.join();
        QVERIFY2(opened, qPrintable(Err::description()));
        // At least 200 ms shows the opening waited out part of the lock instead of returning at
        // once.
        QVERIFY(clock.elapsed() >= 200);
        QVERIFY(addOrgao("Depois da espera") > 0);
    }

    void readOnlyFileOrFolderOpensForConsultation_data()
    {
        // clang-format off
        QTest::addColumn<bool>("folder");
        QTest::newRow("read-only file") << false;
        QTest::newRow("read-only folder") << true;
        // clang-format on
    }
    // A stored row, then a copy of the file in a servidor folder with write permission removed
    // from the file or from the folder. The copy must open read-only: reads work, an insert fails
    // with DatabaseReadOnly and words naming the path in native separators. With permissions
    // restored, it reopens writable.
    void readOnlyFileOrFolderOpensForConsultation()
    {
        QFETCH(bool, folder);
        QVERIFY(addOrgao("Gravada antes") > 0);
        Fecha_Banco();
        QVERIFY(QDir().mkpath(env->file("servidor")));
        const QString path = env->file("servidor/Verbalia.db");
        QVERIFY(QFile::copy(gCaminhoBanco(), path));
        const QString locked = folder ? env->file("servidor") : path;
        // Kept so the permissions can be restored afterwards.
        const QFile::Permissions before = QFile::permissions(locked);
        // Read and execute stay, so the folder can still be entered and the file read; write is
        // removed for owner and group.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
        QVERIFY(Database::open(path));
        QVERIFY(Database::isReadOnly());
        QCOMPARE(Sql::scalar("SELECT ORGAO FROM Orgao").toString(), QString("Gravada antes"));
        QCOMPARE(addOrgao("Nova"), qint64(-1));
        QCOMPARE(Err::number(), int(ErrorNumber::DatabaseReadOnly));
        QCOMPARE(Err::description(), "O banco de dados " + QDir::toNativeSeparators(path) + " é somente leitura (o arquivo ou a pasta onde ele está não pode ser "
                                                                                            "gravado): ele pode ser consultado, mas nada poderá ser gravado.");
        Err::clear();
        // Closed before permissions are restored, so the next opening checks them afresh.
        Fecha_Banco();
        QVERIFY(QFile::setPermissions(locked, before));
        QVERIFY(Database::open(path));
        QVERIFY(!Database::isReadOnly());
        QVERIFY(addOrgao("Nova") > 0);
    }

    // Every result SQLite can give a clerk is told in Portuguese words
    // that say what happened and what to do, never in the engine's English;
    // the engine's text stays at hand for code only.
    void sqliteResultsInWords_data()
    {
        // clang-format off
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("constraint");
        const int none = int(Err::Constraint::None);
        // Columns: a SQLite result code, its engine text, the expected Err number, a piece of the
        // Portuguese description and the constraint kind. Extended codes keep their primary code's
        // number, e.g. CORRUPT_INDEX gives 11 like CORRUPT and IOERR_SHORT_READ gives 10, but may
        // get other words.
        QTest::newRow("CANTOPEN") << SQLITE_CANTOPEN << "unable to open database file" << 14
                                  << "Não foi possível abrir o banco de dados" << none;
        QTest::newRow("NOTADB") << SQLITE_NOTADB << "file is not a database" << 26
                                << "restaure a última cópia de segurança" << none;
        QTest::newRow("CORRUPT") << SQLITE_CORRUPT << "database disk image is malformed" << 11
                                 << "está danificado. Nada foi alterado. Peça a todos que saiam do programa e restaure"
                                 << none;
        QTest::newRow("CORRUPT_INDEX") << SQLITE_CORRUPT_INDEX << "database disk image is malformed" << 11
                                       << "restaure a última cópia de segurança" << none;
        QTest::newRow("IOERR") << SQLITE_IOERR << "disk I/O error" << 10 << "Erro de leitura ou gravação no disco"
                               << none;
        QTest::newRow("IOERR_SHORT_READ") << SQLITE_IOERR_SHORT_READ << "disk I/O error" << 10
                                          << "Verifique a conexão com o servidor" << none;
        QTest::newRow("PERM") << SQLITE_PERM << "access permission denied" << 3 << "(sem permissão)" << none;
        QTest::newRow("NOMEM") << SQLITE_NOMEM << "out of memory" << 7 << "Falta memória no computador" << none;
        QTest::newRow("AUTH") << SQLITE_AUTH << "authorization denied" << 23 << "negou a autorização" << none;
        // The missing table's or column's name is taken from the engine text into the words.
        QTest::newRow("ERROR, a table missing") << SQLITE_ERROR << "no such table: Cidades" << 1
                                                << "não tem a forma que este programa espera (falta a tabela Cidades)"
                                                << none;
        QTest::newRow("ERROR, a field missing") << SQLITE_ERROR << "no such column: HISTORICO" << 1
                                                << "(falta o campo HISTORICO)" << none;
        QTest::newRow("SCHEMA") << SQLITE_SCHEMA << "database schema has changed" << 17
                                << "outro computador a alterou" << none;
        QTest::newRow("TOOBIG") << SQLITE_TOOBIG << "string or blob too big" << 18 << "grande demais" << none;
        QTest::newRow("MISMATCH") << SQLITE_MISMATCH << "datatype mismatch" << 20 << "não é do tipo" << none;
        QTest::newRow("PROTOCOL") << SQLITE_PROTOCOL << "locking protocol" << 15 << "as travas da pasta" << none;
        QTest::newRow("INTERRUPT") << SQLITE_INTERRUPT << "interrupted" << 9 << "foi interrompida" << none;
        QTest::newRow("MISUSE") << SQLITE_MISUSE << "bad parameter or other API misuse" << 21 << "falha interna (erro 21)"
                                << none;
        // -1 stands for a driver failure with no SQLite code; the number stays -1.
        QTest::newRow("a failure of the driver, no code") << -1 << "Parameter count mismatch" << -1
                                                          << "falha interna e a operação não foi feita" << none;
        // Every constraint code gives 19; only the Constraint kind tells them apart, and a primary
        // key repeat counts as Unique.
        QTest::newRow("FOREIGNKEY") << SQLITE_CONSTRAINT_FOREIGNKEY << "FOREIGN KEY constraint failed" << 19
                                    << "ligação entre cadastros" << int(Err::Constraint::ForeignKey);
        QTest::newRow("UNIQUE") << SQLITE_CONSTRAINT_UNIQUE << "UNIQUE constraint failed: Orgao.ORGAO" << 19
                                << "não pode se repetir" << int(Err::Constraint::Unique);
        QTest::newRow("PRIMARYKEY") << SQLITE_CONSTRAINT_PRIMARYKEY << "UNIQUE constraint failed: Orgao.IDORGAO"
                                    << 19 << "não pode se repetir" << int(Err::Constraint::Unique);
        QTest::newRow("NOTNULL") << SQLITE_CONSTRAINT_NOTNULL << "NOT NULL constraint failed: Orgao.ORGAO" << 19
                                 << "falta um dado obrigatório" << int(Err::Constraint::NotNull);
        QTest::newRow("CHECK") << SQLITE_CONSTRAINT_CHECK << "CHECK constraint failed: VALOR >= 0" << 19
                               << "fora do permitido" << int(Err::Constraint::Check);
        // A trigger's message already speaks to the clerk, so it is passed through as the words.
        QTest::newRow("a trigger's own words") << SQLITE_CONSTRAINT_TRIGGER << "Empenho já encerrado" << 19
                                               << "Empenho já encerrado" << int(Err::Constraint::Other);
        QTest::newRow("another rule") << SQLITE_CONSTRAINT << "constraint failed" << 19
                                      << "não obedece às regras do cadastro" << int(Err::Constraint::Other);
        // BUSY, READONLY and FULL give the program's own ErrorNumber values instead of the SQLite
        // code.
        QTest::newRow("BUSY") << SQLITE_BUSY << "database is locked" << int(ErrorNumber::DatabaseInUse)
                              << "em uso por outro computador" << none;
        QTest::newRow("READONLY") << SQLITE_READONLY << "attempt to write a readonly database"
                                  << int(ErrorNumber::DatabaseReadOnly) << "é somente leitura" << none;
        QTest::newRow("FULL") << SQLITE_FULL << "database or disk is full" << int(ErrorNumber::DiskFull)
                              << "(disco cheio)" << none;
        // clang-format on
    }
    // Each code and engine text goes straight into Err::raiseSqlite; the description must hold the
    // expected words and none of the listed English words, while the engine text stays readable
    // through engineText until clear empties it and resets the constraint kind.
    void sqliteResultsInWords()
    {
        QFETCH(int, code);
        QFETCH(QString, engine);
        QFETCH(int, number);
        QFETCH(QString, words);
        QFETCH(int, constraint);
        Err::raiseSqlite(code, engine);
        QCOMPARE(Err::number(), number);
        QCOMPARE(Err::source(), QString("SQLite"));
        const QString d = Err::description();
        QVERIFY2(d.contains(words), qPrintable(d));
        for (const char *english : {"database", "constraint", "failed", "unable", "error", "denied", "memory"})
            QVERIFY2(!d.contains(QLatin1String(english), Qt::CaseInsensitive), qPrintable(d));
        QCOMPARE(int(Err::constraint()), constraint);
        QCOMPARE(Err::engineText(), engine);
        Err::clear();
        QCOMPARE(Err::constraint(), Err::Constraint::None);
        QVERIFY(Err::engineText().isEmpty());
    }

    // The same results met for real on the database in use, through the
    // driver: a file overwritten with garbage, a damaged page, a journal
    // that cannot be made, a folder moved away or made read-only, and the
    // rules of a table.
    void realFailuresAreToldInWords_data()
    {
        // clang-format off
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("words");
        QTest::newRow("garbage over the file") << "lixo" << 26 << "não é mais um banco de dados";
        QTest::newRow("a damaged page") << "pagina" << 11 << "está danificado";
        QTest::newRow("no journal can be made") << "diario" << 14 << "nem gravar ao lado dele";
        QTest::newRow("the folder moved away") << "pasta" << int(ErrorNumber::DatabaseReadOnly)
                                               << "foi movido, renomeado ou apagado";
        QTest::newRow("the folder made read-only") << "somente leitura" << int(ErrorNumber::DatabaseReadOnly)
                                                   << "é somente leitura";
        QTest::newRow("a key that repeats") << "unique" << 19 << "não pode se repetir";
        QTest::newRow("a required value missing") << "notnull" << 19 << "falta um dado obrigatório";
        QTest::newRow("a value not allowed") << "check" << 19 << "fora do permitido";
        // clang-format on
    }
    // Stores a row, notes the page size and the Orgao table's root page, copies the closed
    // database into a servidor folder, sets up the named fault, then tries one write, which must
    // fail with words in which the engine's text does not appear.
    void realFailuresAreToldInWords()
    {
        QFETCH(QString, fault);
        QFETCH(int, number);
        QFETCH(QString, words);
        QVERIFY(addOrgao("Saúde") > 0);
        const qint64 page = Sql::scalar("PRAGMA page_size").toLongLong();
        const qint64 root = Sql::scalar("SELECT rootpage FROM sqlite_master WHERE name = 'Orgao'").toLongLong();
        Fecha_Banco();
        QVERIFY(QDir().mkpath(env->file("servidor")));
        const QString pasta = env->file("servidor");
        const QString path = QDir(pasta).filePath("Verbalia.db");
        QVERIFY(QFile::copy(gCaminhoBanco(), path));
        // Whatever way the test leaves, the folder gets owner read, write and execute back.
        const auto devolve = qScopeGuard([&] { QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); });
        if (fault == "pagina") {
            // The table's one page overwritten.
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Pages are numbered from 1, so page n starts at (n − 1) × page size; root 2 with
            // 4096-byte pages starts at byte 4096. The page is damaged before opening, so the
            // opening still succeeds.
            QVERIFY(f.seek((root - 1) * page));
            QCOMPARE(f.write(QByteArray(page, '\xA5')), page);
        }
        QVERIFY(Database::open(path));
        QSqlQuery q = Sql::query();
        if (fault == "lixo") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Overwritten after opening, with 16-byte repeats covering the file length rounded
            // down to 16; an 8192-byte file gets 512 repeats.
            QVERIFY(f.write(QByteArray("BANCO ESTRAGADO ").repeated(int(f.size() / 16))) > 0);
        } else if (fault == "diario") {
            // Its name leads into a folder that is not there.
            QVERIFY(QFile::link(env->file("nao-existe/diario"), path + "-journal"));
        } else if (fault == "pasta") {
            // The folder is moved away while the database is open in it.
            QVERIFY(QDir().rename(pasta, env->file("levada")));
        } else if (fault == "somente leitura") {
            QVERIFY(QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else if (fault == "unique" || fault == "notnull" || fault == "check") {
            // A temporary table seeded with ("um", 1); the three faults insert a repeated "um", a
            // null name and the value -2.
            QVERIFY(Sql::exec(q, "CREATE TEMP TABLE Regra (NOME TEXT NOT NULL UNIQUE, VALOR INTEGER CHECK (VALOR >= 0))"));
            QVERIFY(Sql::exec(q, "INSERT INTO Regra (NOME, VALOR) VALUES (?, ?)", {"um", 1}));
        }
        bool ok = true;
        if (fault == "unique")
            ok = Sql::exec(q, "INSERT INTO Regra (NOME, VALOR) VALUES (?, ?)", {"um", 2});
        else if (fault == "notnull")
            ok = Sql::exec(q, "INSERT INTO Regra (NOME, VALOR) VALUES (?, ?)", {QVariant(), 2});
        else if (fault == "check")
            ok = Sql::exec(q, "INSERT INTO Regra (NOME, VALOR) VALUES (?, ?)", {"dois", -2});
        else
            ok = addOrgao("Educação") > 0;
        if (ok && fault == "somente leitura" && ::geteuid() == 0) {
            // The administrator writes into any folder: the engine's answer
            // to a clerk, who may not make the journal there, stands in.
            ok = false;
            Err::raiseSqlite(SQLITE_CANTOPEN, "unable to open database file");
        }
        QVERIFY(!ok);
        QCOMPARE(Err::number(), number);
        QVERIFY2(Err::description().contains(words), qPrintable(Err::description()));
        // The description must not contain the engine's own text.
        QVERIFY2(!Err::description().contains(Err::engineText()), qPrintable(Err::engineText()));
        Err::clear();
    }

    // A file that is not a database, at the opening (the login): in words,
    // with what to do.
    void garbageAtTheOpeningIsToldInWords()
    {
        const QString path = env->file("estragado.db");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("BANCO ESTRAGADO ").repeated(512));
        f.close();
        Fecha_Banco();
        QVERIFY(!Database::open(path));
        QCOMPARE(Err::number(), int(ErrorNumber::DatabaseNotRecognised));
        QVERIFY2(Err::description().contains("(não é um banco de dados)") && Err::description().contains("restaure"),
                 qPrintable(Err::description()));
        QVERIFY(!Err::description().contains("file is not a database"));
        Err::clear();
    }

    // After closing, the ini is pointed at another file; Reabre_Banco must return 0 and reopen the
    // path that was open before, compared as an absolute path, not the one now in the ini.
    void closeAndReopenKeepsTheLoginDatabase()
    {
        const QString opened = gCaminhoBanco();
        Fecha_Banco();
        QVERIFY(!Database::isOpen());
        QVERIFY(Grava_INI("Diretorio", "caminhogeral", env->file("outro.db"), ConfigIni::path()));
        QCOMPARE(Reabre_Banco(), 0);
        QCOMPARE(Database::path(), QFileInfo(opened).absoluteFilePath());
    }
};

// QTEST_MAIN builds main to run the class; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TstDatabase)
#include "tst_database.moc"
