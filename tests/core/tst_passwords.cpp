#include "core/PasswordFile.h"
#include "core/Rotinas.h"
#include "core/platform/Err.h"
#include "support/Faults.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TstPasswords : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    static QString slot(int n) { return Ler_INI("Number", PasswordFile::keyOf(n), PasswordFile::path()); }

private slots:
    void init() { env = std::make_unique<TestEnv>(TestEnv::Options{.openDatabase = false}); }
    void cleanup() { env.reset(); }

    void freshInstallAdmitsOnlyEmpty()
    {
        QVERIFY(PasswordFile::allEmpty());
        QVERIFY(PasswordFile::admits(QString()));
        QVERIFY(!PasswordFile::admits("abc"));
    }

    void eachSlotAdmitsAndCaseCounts_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("slot 1") << 1;
        QTest::newRow("slot 2") << 2;
        QTest::newRow("slot 3") << 3;
    }
    void eachSlotAdmitsAndCaseCounts()
    {
        QFETCH(int, n);
        QVERIFY(PasswordFile::store(n, "Tesouro9"));
        QVERIFY(PasswordFile::isHash(slot(n)));
        QVERIFY(!slot(n).contains("Tesouro9"));
        QVERIFY(PasswordFile::admits("Tesouro9"));
        QVERIFY(!PasswordFile::admits("tesouro9"));
        QVERIFY(!PasswordFile::admits("Tesouro"));
        // Once a password is set, the empty slots admit nobody.
        QVERIFY(!PasswordFile::admits(QString()));
    }

    void legacyPlainSlotIsRewrittenAsHash()
    {
        QVERIFY(Grava_INI("Number", "valor2", "velha", PasswordFile::path()));
        QVERIFY(!PasswordFile::admits("VELHA"));
        QCOMPARE(slot(2), QString("velha"));
        QVERIFY(PasswordFile::admits("velha"));
        QVERIFY(PasswordFile::isHash(slot(2)));
        QVERIFY(PasswordFile::admits("velha"));
        QVERIFY(!PasswordFile::admits(QString()));
    }

    void unreadableFileAdmitsNobody_data()
    {
        QTest::addColumn<QString>("how");
        for (const QString &how : Faults::unreadableWays())
            QTest::newRow(qPrintable(how)) << how;
    }
    void unreadableFileAdmitsNobody()
    {
        QFETCH(QString, how);
        QVERIFY(PasswordFile::store(1, "Tesouro9"));
        if (!Faults::makeUnreadable(PasswordFile::path(), how))
            QSKIP("this user reads the file whatever its permissions");
        // Read as three empty slots, the file would let the empty password in.
        for (const QString &typed : {QString(), QString("Tesouro9")}) {
            const PasswordFile::Check c = PasswordFile::check(typed);
            QVERIFY(!c.admitted);
            QVERIFY(c.unreadable);
            QCOMPARE(Err::number(), 75);
            QVERIFY2(Err::description().contains(QDir::toNativeSeparators(PasswordFile::path())),
                     qPrintable(Err::description()));
            Err::clear();
        }
    }

    void legacyPasswordThatCannotBeProtectedStillAdmits()
    {
        QVERIFY(Grava_INI("Number", "valor2", "velha", PasswordFile::path()));
        QFile::setPermissions(PasswordFile::path(), QFileDevice::ReadOwner);
        const PasswordFile::Check c = PasswordFile::check("velha");
        QVERIFY(c.admitted);
        QVERIFY(!c.unreadable);
        QVERIFY(c.notProtected.contains(QDir::toNativeSeparators(PasswordFile::path())));
        QCOMPARE(slot(2), QString("velha"));
        // A password that is already a hash needs no rewrite and gives no warning.
        QFile::setPermissions(PasswordFile::path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(PasswordFile::store(2, "nova"));
        QFile::setPermissions(PasswordFile::path(), QFileDevice::ReadOwner);
        QVERIFY(PasswordFile::check("nova").notProtected.isEmpty());
    }

    void unwritableFileReportsFailure()
    {
        QVERIFY(PasswordFile::store(1, "a"));
        QFile::setPermissions(PasswordFile::path(), QFileDevice::ReadOwner);
        QVERIFY(!PasswordFile::store(1, "b"));
        QVERIFY(PasswordFile::admits("a"));
    }
};

QTEST_MAIN(TstPasswords)
#include "tst_passwords.moc"
