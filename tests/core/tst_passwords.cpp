#include "core/platform/database/Err.h"
#include "core/routines/PasswordFile.h"
#include "core/routines/ProgramFolder.h"
#include "core/routines/Rotinas.h"
#include "support/Faults.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

class TstPasswords : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    static QString slot(int n) { return Ler_INI("Number", PasswordFile::keyOf(n), PasswordFile::path()); }
    // A file of the older program: its three slots, in the clear.
    static bool escreveAntigo(const QString &um, const QString &dois, const QString &tres)
    {
        return Grava_INI(PasswordFile::path(),
                         {{"Number", "valor1", um}, {"Number", "valor2", dois}, {"Number", "valor3", tres}});
    }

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
        // clang-format off
        QTest::addColumn<int>("n");
        QTest::newRow("slot 1") << 1;
        QTest::newRow("slot 2") << 2;
        QTest::newRow("slot 3") << 3;
        // clang-format on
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
        QVERIFY(escreveAntigo("", "velha", ""));
        QVERIFY(!PasswordFile::admits("VELHA"));
        QCOMPARE(slot(2), QString("velha"));
        QVERIFY(PasswordFile::admits("velha"));
        QVERIFY(PasswordFile::isHash(slot(2)));
        QVERIFY(PasswordFile::admits("velha"));
        QVERIFY(!PasswordFile::admits(QString()));
    }

    void unreadableFileAdmitsNobody_data()
    {
        // clang-format off
        QTest::addColumn<QString>("how");
        for (const QString &how : Faults::unreadableWays())
            QTest::newRow(qPrintable(how)) << how;
        // clang-format on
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
        QVERIFY(escreveAntigo("", "velha", ""));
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

    // Only a missing file is a fresh installation: one that is there but
    // empty, without any of its three slots (a copy cut short) or with a
    // damaged hash admits nobody, and is not rewritten (the other passwords
    // would be lost).
    void damagedFileAdmitsNobody_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        QTest::newRow("empty") << QByteArray() << "está vazio";
        QTest::newRow("blank lines") << QByteArray("\r\n\r\n") << "está vazio";
        QTest::newRow("section without slots") << QByteArray("[Number]\r\n") << "não tem as senhas dos usuários";
        QTest::newRow("slots of another section") << QByteArray("[Outra]\r\nvalor1=\r\n")
                                                  << "não tem as senhas dos usuários";
        QTest::newRow("hash cut short") << QByteArray("[Number]\r\nvalor1=$argon2id$v=19$m=65536,t=2,p=1$c2Fs\r\n")
                                        << "a senha do usuário 1 está danificada";
        // The first 16 bytes of a file of three slots.
        QTest::newRow("cut after one key") << QByteArray("[Number]\nvalor1=") << "faltam as senhas dos usuários 2 e 3";
        QTest::newRow("two keys") << QByteArray("[Number]\r\nvalor1=\r\nvalor3=\r\n") << "falta a senha do usuário 2";
        QTest::newRow("a password, the rest cut")
            << ("[Number]\r\nvalor1=" + PasswordFile::hash("abc").toLatin1() + "\r\nvalor2=\r\n")
            << "falta a senha do usuário 3";
        QTest::newRow("keys without the section") << QByteArray("valor1=\r\nvalor2=\r\nvalor3=\r\n")
                                                  << "não tem as senhas dos usuários";
        // clang-format on
    }
    void damagedFileAdmitsNobody()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        QFile f(PasswordFile::path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        for (const QString &typed : {QString(), QString("abc")}) {
            const PasswordFile::Check c = PasswordFile::check(typed);
            QVERIFY(!c.admitted);
            QVERIFY(c.unreadable);
            QCOMPARE(Err::number(), 75);
            QVERIFY2(Err::description().startsWith("Ninguém pode entrar no programa"), qPrintable(Err::description()));
            QVERIFY2(Err::description().contains("(" + why + ")"), qPrintable(Err::description()));
            // Told as a damaged file, to be restored, not as one whose read
            // permission was taken away.
            QVERIFY2(Err::description().contains("está incompleto ou danificado")
                         && Err::description().contains("que o restaure de uma cópia")
                         && !Err::description().contains("permissão"),
                     qPrintable(Err::description()));
            Err::clear();
        }
        QVERIFY(!PasswordFile::store(2, "nova"));
        QCOMPARE(Err::number(), 75);
        QVERIFY2(Err::description().contains("(" + why + ")") && !Err::description().contains("permissão"),
                 qPrintable(Err::description()));
        Err::clear();
        QCOMPARE(TestEnv::readBytes(PasswordFile::path()), bytes);
    }

    // Three slots that are there, empty, are a file of no passwords: the
    // empty one admits, as when the file is missing.
    void threeEmptySlotsAdmitTheEmptyPassword()
    {
        QVERIFY(PasswordFile::store(2, QString()));
        QCOMPARE(TestEnv::readBytes(PasswordFile::path()), QByteArray("[Number]\nvalor1=\nvalor2=\nvalor3=\n"));
        QVERIFY(PasswordFile::admits(QString()));
    }

    // An older office's file: whenever it is rewritten, at a login with a
    // plain password or a password changed, every slot still in the clear
    // is stored as its hash, not only the one used.
    void everyPlainSlotIsHashedWhenTheFileIsRewritten_data()
    {
        // clang-format off
        QTest::addColumn<bool>("byLogin");
        QTest::newRow("a login with slot 1") << true;
        QTest::newRow("slot 2 changed") << false;
        // clang-format on
    }
    void everyPlainSlotIsHashedWhenTheFileIsRewritten()
    {
        QFETCH(bool, byLogin);
        QFile f(PasswordFile::path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Number]\r\nvalor1=velha\r\nvalor2=\r\nvalor3=segredo\r\n");
        f.close();
        if (byLogin)
            QVERIFY(PasswordFile::check("velha").admitted);
        else
            QVERIFY(PasswordFile::store(2, "nova"));
        QVERIFY(PasswordFile::isHash(slot(1)));
        QVERIFY(PasswordFile::isHash(slot(3)));
        QCOMPARE(slot(2).isEmpty(), byLogin);
        const QByteArray bytes = TestEnv::readBytes(PasswordFile::path());
        QVERIFY(!bytes.contains("velha") && !bytes.contains("segredo"));
        QVERIFY(bytes.contains("\r\n"));  // written back as it was, line endings and all
        QVERIFY(PasswordFile::admits("velha"));
        QVERIFY(PasswordFile::admits("segredo"));
        QCOMPARE(PasswordFile::admits("nova"), !byLogin);
        QVERIFY(!PasswordFile::admits(QString()));
    }

    // A program folder removed while the program runs is not a new
    // installation, and is not made again: the change of a password is
    // refused and told, and nothing takes the folder's place.
    void removedProgramFolderAdmitsNobodyAndIsNotMadeAgain()
    {
        QVERIFY(PasswordFile::store(1, "um"));
        QVERIFY(QDir(ProgramFolder::path()).removeRecursively());
        QVERIFY(!PasswordFile::store(2, "dois"));
        QCOMPARE(Err::number(), 75);
        QVERIFY2(Err::description().contains(QDir::toNativeSeparators(PasswordFile::path()) + " (a pasta não existe)"),
                 qPrintable(Err::description()));
        Err::clear();
        const PasswordFile::Check c = PasswordFile::check(QString());
        QVERIFY(!c.admitted);
        QVERIFY(c.unreadable);
        QVERIFY2(Err::description().contains("não existe mais"), qPrintable(Err::description()));
        Err::clear();
        QVERIFY(!QFileInfo::exists(ProgramFolder::path()));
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
