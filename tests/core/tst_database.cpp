#include "core/platform/Database.h"
#include "core/platform/Err.h"
#include "core/routines/ConfigIni.h"
#include "core/routines/Rotinas.h"
#include "core/startup/AbreBD.h"
#include "support/Faults.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlRecord>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

class TstDatabase : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    static qint64 addOrgao(const QString &name)
    {
        QSqlQuery q = Sql::query();
        if (!Sql::exec(q, "INSERT INTO Orgao (ORGAO) VALUES (?)", {name}))
            return -1;
        return q.lastInsertId().toLongLong();
    }

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void openingFailures_data()
    {
        // clang-format off
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("number");
        QTest::newRow("missing file") << "nada.db" << 3024;
        QTest::newRow("missing folder") << "sem/pasta/nada.db" << 3044;
        QTest::newRow("empty path") << "" << 3044;
        // clang-format on
    }
    void openingFailures()
    {
        QFETCH(QString, relative);
        QFETCH(int, number);
        const QString path = relative.isEmpty() ? QString() : env->file(relative);
        QVERIFY(Grava_INI("Diretorio", "caminhogeral", path, ConfigIni::path()));
        QCOMPARE(Abre_Banco(), number);
        QCOMPARE(Err::number(), number);
        QVERIFY(!Database::isOpen());
        if (!path.isEmpty())
            QVERIFY(!QFile::exists(path));
    }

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

    void newerDatabaseIsRefused()
    {
        QSqlQuery q = Sql::query();
        QVERIFY(Sql::exec(q, QString("PRAGMA user_version = %1").arg(Database::SchemaVersion + 1)));
        q.finish();
        QCOMPARE(Abre_Banco(), int(ErrorNumber::DatabaseNotRecognised));
        QVERIFY(Err::description().contains("versão mais nova"));
    }

    void apostropheIsBound()
    {
        const qint64 id = addOrgao("Secretaria d'Água");
        QVERIFY(id > 0);
        QCOMPARE(Sql::scalar("SELECT ORGAO FROM Orgao WHERE IDORGAO = ?", {id}).toString(),
                 QString("Secretaria d'Água"));
    }

    void searchAndOrderIgnoreCaseAndAccents()
    {
        for (const char *n : {"JOSÉ DA SILVA", "Ávila Souza", "Beatriz", "andré", "100% Saúde", "Caça_Níquel"})
            QVERIFY(addOrgao(QString::fromUtf8(n)) > 0);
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
        QCOMPARE(find("%"), QStringList{QString::fromUtf8("100% Saúde")});
        QCOMPARE(find("a_n"), QStringList{QString::fromUtf8("Caça_Níquel")});
        QCOMPARE(find(""), (QStringList{QString::fromUtf8("100% Saúde"), QString::fromUtf8("andré"), QString::fromUtf8("Ávila Souza"), "Beatriz", QString::fromUtf8("Caça_Níquel"), QString::fromUtf8("JOSÉ DA SILVA")}));
    }

    // Folding is accents off, then lower case, for texts of the letters of
    // Portuguese names and for any other: the same as the plain definition
    // on every letter up to U+02FF and on random texts of them with marks,
    // Greek and Hangul among them.
    void foldIsAccentsOffThenLowerCase()
    {
        const auto definicao = [](const QString &t) {
            QString out;
            for (const QChar c : t.normalized(QString::NormalizationForm_D))
                if (c.category() != QChar::Mark_NonSpacing)
                    out.append(c);
            return out.toLower();
        };
        QStringList textos{"", "JOSÉ", "Ávila D'Ângelo", "Ç", "İstanbul", "ŉ", "Œuvre", "Straße", "ǅ", "Σίσυφος",
                           "가나", "e\u0301", "\u0301a", "ÀÉÎÕÜ àéîõü"};
        for (char16_t c = 0; c < 0x300; ++c)
            textos << QString(QChar(c));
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

    void referencedRowCannotBeDeleted()
    {
        const qint64 body = addOrgao("Saúde");
        QSqlQuery q = Sql::query();
        QVERIFY(Sql::exec(q, "INSERT INTO Executor (IDORGAO, NOME, ATIVO) VALUES (?, ?, 1)", {body, "Ana"}));
        {
            Transaction t;
            QVERIFY(t.active());
            QVERIFY(!Sql::exec(q, "DELETE FROM Orgao WHERE IDORGAO = ?", {body}));
            QVERIFY(Err::description().contains("FOREIGN KEY", Qt::CaseInsensitive));
        }
        QCOMPARE(Sql::scalar("SELECT COUNT(*) FROM Orgao WHERE IDORGAO = ?", {body}).toInt(), 1);
    }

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

    void deletedKeysAreNeverReused()
    {
        const qint64 a = addOrgao("A");
        QSqlQuery q = Sql::query();
        QVERIFY(Sql::exec(q, "DELETE FROM Orgao WHERE IDORGAO = ?", {a}));
        QVERIFY(addOrgao("B") > a);
    }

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
        QTest::addColumn<int>("number");
        QTest::newRow("busy at the commit") << "reader" << int(ErrorNumber::DatabaseInUse);
        QTest::newRow("full disk") << "full" << int(ErrorNumber::DiskFull);
        // clang-format on
    }
    void storeRefusedByTheDatabase()
    {
        QFETCH(QString, fault);
        QFETCH(int, number);
        const QString text = fault == "reader" ? Database::inUseText() : Database::fullText(gCaminhoBanco());
        Database::setBusyTimeout(200);
        auto reader = std::make_unique<Faults::OtherComputer>(gCaminhoBanco());
        if (fault == "reader") {
            QVERIFY(reader->exec("BEGIN") && reader->exec("SELECT COUNT(*) FROM Orgao"));
        } else {
            const int pages = Sql::scalar("PRAGMA page_count").toInt();
            QSqlQuery q = Sql::query();
            QVERIFY(Sql::exec(q, QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
        }
        {
            Transaction t;
            QVERIFY(t.active());
            const bool stored = addOrgao("Primeira") > 0 && addOrgao(QString(20000, u'x')) > 0 && t.commit();
            QVERIFY(!stored);
        }
        QCOMPARE(Err::number(), number);
        QCOMPARE(Err::description(), text);
        QVERIFY(!Err::description().contains("locked") && !Err::description().contains("full"));
        Err::clear();
        reader.reset();
        QCOMPARE(Sql::scalar("SELECT COUNT(*) FROM Orgao").toInt(), 0);
        // The driver's text of a failed COMMIT, without its code, is read as the code.
        Err::raiseSql(QSqlError("Unable to commit transaction", "database is locked", QSqlError::TransactionError));
        QCOMPARE(Err::number(), int(ErrorNumber::DatabaseInUse));
        Err::raiseSql(QSqlError("Unable to commit transaction", "database or disk is full", QSqlError::TransactionError));
        QCOMPARE(Err::number(), int(ErrorNumber::DiskFull));
        Err::clear();
    }

    void shortLockIsWaitedOut()
    {
        const QString path = gCaminhoBanco();
        Fecha_Banco();
        std::atomic<bool> held = false;
        std::thread other([&] {
            Faults::ExclusiveLock lock(path);
            held = lock.held();
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        });
        QTRY_VERIFY(held);
        QElapsedTimer clock;
        clock.start();
        const bool opened = Database::open(path);
        other.join();
        QVERIFY2(opened, qPrintable(Err::description()));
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
    void readOnlyFileOrFolderOpensForConsultation()
    {
        QFETCH(bool, folder);
        QVERIFY(addOrgao("Gravada antes") > 0);
        Fecha_Banco();
        QVERIFY(QDir().mkpath(env->file("servidor")));
        const QString path = env->file("servidor/Verbalia.db");
        QVERIFY(QFile::copy(gCaminhoBanco(), path));
        const QString locked = folder ? env->file("servidor") : path;
        const QFile::Permissions before = QFile::permissions(locked);
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
        QVERIFY(Database::open(path));
        QVERIFY(Database::isReadOnly());
        QCOMPARE(Sql::scalar("SELECT ORGAO FROM Orgao").toString(), QString("Gravada antes"));
        QCOMPARE(addOrgao("Nova"), qint64(-1));
        QCOMPARE(Err::number(), int(ErrorNumber::DatabaseReadOnly));
        QCOMPARE(Err::description(), "O banco de dados " + QDir::toNativeSeparators(path) + " é somente leitura (o arquivo ou a pasta onde ele está não pode ser "
                                                                                            "gravado): ele pode ser consultado, mas nada poderá ser gravado.");
        Err::clear();
        Fecha_Banco();
        QVERIFY(QFile::setPermissions(locked, before));
        QVERIFY(Database::open(path));
        QVERIFY(!Database::isReadOnly());
        QVERIFY(addOrgao("Nova") > 0);
    }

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

QTEST_MAIN(TstDatabase)
#include "tst_database.moc"
