/*
 * Exercises the yearly process counter kept in an INI file. Novo_item proposes the next number
 * into a field, and Grava_Contador commits a used number back while holding a lock file. init
 * points counter at a Number.ini inside a fresh environment. writeCounter rebuilds that file key
 * by key, and bytes lets a slot prove the file was left byte for byte as it was. Slots set the
 * clock before writing the counter, then check the field, the keys, the single box the scripted
 * dialogs recorded, and that no error stays pending.
 */
#include "core/platform/base/Clock.h"
#include "core/platform/database/Err.h"
#include "core/routines/Contador.h"
#include "core/routines/Rotinas.h"
#include "support/Faults.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QTest>

namespace {
// Marker for writeCounter and the tables: the key is left out of the file instead of written
// empty.
const QString kNone = QStringLiteral("<sem chave>");
// Exact text of the box shown when the file's year is ahead of today's.
const QString kClock = QStringLiteral("Erro no relógio do micro ou o arquivo INI está adulterado.");
}  // namespace

class TstContador : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // Path of the counter for the running slot. init sets it again for every slot, so a slot may
    // point it elsewhere.
    QString counter;

    void writeCounter(const QString &ano, const QString &number)
    {
        // Removing first keeps keys from an earlier write from surviving; with both values kNone
        // no file is left at all.
        QFile::remove(counter);
        if (ano != kNone)
            QVERIFY(Grava_INI("Contador", "ano", ano, counter));
        if (number != kNone)
            QVERIFY(Grava_INI("Contador", "number", number, counter));
    }
    // A missing key reads as an empty string, which the tables expect after a left-out year.
    QString read(const QString &key) const { return Ler_INI("Contador", key, counter); }
    QByteArray bytes() const
    {
        QFile f(counter);
        // A marker no real counter holds, so a missing file still compares equal before and after.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>(TestEnv::Options{.openDatabase = false});
        counter = env->file("Number.ini");
    }
    void cleanup() { env.reset(); }

    void proposal_data()
    {
        // clang-format off
        QTest::addColumn<QString>("ano");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QDate>("today");
        // A proposal is six digits: the number padded to four, then the year's last two digits.
        QTest::addColumn<QString>("expected");   // the target afterwards ("antes": untouched)
        QTest::addColumn<QString>("message");    // "", "clock", "limit" or "error"
        QTest::addColumn<QString>("anoAfter");
        QTest::addColumn<QString>("numberAfter");

        const QDate d2014(2014, 6, 1);
        // 0013 in its own year proposes 0014 and then 14. The file keeps 0013 because a proposal
        // writes nothing.
        QTest::newRow("same year") << "2014" << "0013" << d2014 << "001414" << "" << "2014" << "0013";
        // A file of an earlier year is rewritten with this year and number 0, so the first
        // proposal is 0001.
        QTest::newRow("new year resets") << "2013" << "0250" << d2014 << "000114" << "" << "2014" << "0";
        QTest::newRow("first day of a new year") << "2013" << "0250" << QDate(2014, 1, 1) << "000114" << ""
                                                 << "2014" << "0";
        // The file's year is later than the clock's, which is taken as a clock or file fault and
        // proposes nothing.
        QTest::newRow("clock behind the file") << "2015" << "0007" << d2014 << "antes" << "clock" << "2015"
                                               << "0007";
        QTest::newRow("non-numeric number counts as 0") << "2014" << "abc" << d2014 << "000114" << "" << "2014"
                                                        << "abc";
        QTest::newRow("empty number counts as 0") << "2014" << "" << d2014 << "000114" << "" << "2014" << "";
        QTest::newRow("missing number counts as 0") << "2014" << kNone << d2014 << "000114" << "" << "2014" << "";
        // Only the leading digits count: "12x" reads as 12 and proposes 0013. The key itself is
        // never rewritten.
        QTest::newRow("leading digits of the number") << "2014" << "12x" << d2014 << "001314" << "" << "2014"
                                                      << "12x";
        QTest::newRow("last number of the year") << "2026" << "9998" << QDate(2026, 3, 3) << "999926" << ""
                                                 << "2026" << "9998";
        // 9999 is the last number of a year, so a file already at 9999 proposes nothing and shows
        // the limit warning.
        QTest::newRow("year full") << "2026" << "9999" << QDate(2026, 3, 3) << "antes" << "limit" << "2026"
                                   << "9999";
        // A missing or non-numeric year is an internal error, and the field keeps "antes".
        QTest::newRow("missing ano") << kNone << "0013" << d2014 << "antes" << "error" << "" << "0013";
        QTest::newRow("non-numeric ano") << "20x4" << "0013" << d2014 << "antes" << "error" << "20x4" << "0013";
        // The year prints as its last two digits, so 2000 gives 00; 41 proposes 0042.
        QTest::newRow("year 2000 prints 00") << "2000" << "41" << QDate(2000, 2, 2) << "004200" << "" << "2000"
                                             << "41";
        // clang-format on
    }
    void proposal()
    {
        QFETCH(QString, ano);
        QFETCH(QString, number);
        QFETCH(QDate, today);
        QFETCH(QString, expected);
        QFETCH(QString, message);
        QFETCH(QString, anoAfter);
        QFETCH(QString, numberAfter);
        Clock::set(today);
        writeCounter(ano, number);
        const QByteArray before = bytes();

        QLineEdit target("antes");
        Novo_item(&target, counter);

        QCOMPARE(target.text(), expected);
        QCOMPARE(read("ano"), anoAfter);
        QCOMPARE(read("number"), numberAfter);
        // The bytes must match only when the year was not reset, since a reset rewrites the file.
        if (anoAfter == ano)
            QCOMPARE(bytes(), before);
        const auto msgs = env->dialogs.messages();
        if (message.isEmpty()) {
            QVERIFY2(msgs.isEmpty(), qPrintable(env->dialogs.messageTexts().join('|')));
        } else {
            QCOMPARE(msgs.size(), 1);
            if (message == "clock") {
                QCOMPARE(msgs[0].text, kClock);
                QCOMPARE(msgs[0].flags, Msg::OKOnly);
                QCOMPARE(msgs[0].title, Dialogs::programTitle());
            } else if (message == "limit") {
                QVERIFY(msgs[0].text.contains("9999"));
                QCOMPARE(msgs[0].title, QString("Aviso"));
            } else {
                QVERIFY(msgs[0].text.startsWith("Houve um erro interno:"));
                QVERIFY(msgs[0].text.endsWith(" / Função Novo_item"));
            }
        }
        // Whatever box was shown, Novo_item leaves no error pending.
        QCOMPARE(Err::number(), 0);
    }

    void missingFileGivesErrorAndCreatesNothing()
    {
        QFile::remove(counter);
        QLineEdit target;
        Novo_item(&target, counter);
        QCOMPARE(target.text(), QString());
        QVERIFY(env->dialogs.lastMessage().text.endsWith(" / Função Novo_item"));
        // The failure must not create the counter as a side effect of reading it.
        QVERIFY(!QFile::exists(counter));
    }

    // A counter that cannot give a number is told as what it is: missing,
    // there but unreadable (the words of every settings file), or read but
    // without a year. Nothing is proposed, nothing written.
    void anUnusableCounterIsToldAsWhatItIs_data()
    {
        // clang-format off
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("words");
        QTest::newRow("missing") << "ausente" << "Arquivo do contador não encontrado: %1";
        // The three unreadable cases expect the same wording used for every settings file.
        QTest::newRow("no permission") << "sem permissão" << "O arquivo %1 existe, mas não pode ser lido (sem permissão de leitura)";
        QTest::newRow("a folder in its place") << "pasta" << "O arquivo %1 existe, mas não pode ser lido (há uma pasta com esse nome)";
        QTest::newRow("not text") << "não é texto" << "O arquivo %1 existe, mas não pode ser lido (o conteúdo não é texto)";
        // An empty file and a file without the year key are both read but give no year, so they
        // share one message.
        QTest::newRow("empty") << "vazio" << "o ano do arquivo do contador %1 está vazio ou não é um número";
        QTest::newRow("no year") << "sem ano" << "o ano do arquivo do contador %1 está vazio ou não é um número";
        // clang-format on
    }
    void anUnusableCounterIsToldAsWhatItIs()
    {
        QFETCH(QString, how);
        QFETCH(QString, words);
        // Each row starts from a usable counter before its own fault is made.
        writeCounter("2026", "0013");
        if (how == "ausente") {
            QFile::remove(counter);
        } else if (how == "vazio") {
            QFile f(counter);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        } else if (how == "sem ano") {
            writeCounter(kNone, "0013");
        } else if (!Faults::makeUnreadable(counter, how)) {
            QSKIP("this user reads the file whatever its permissions");
        }
        // The folder listing taken here proves afterwards that no lock file or new file was left
        // behind.
        const QStringList antes = QDir(env->file(".")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        QLineEdit target("antes");
        Novo_item(&target, counter);

        QCOMPARE(target.text(), QString("antes"));
        QCOMPARE(env->dialogs.messages().size(), 1);
        const QString text = env->dialogs.lastMessage().text;
        QVERIFY2(text.contains(words.arg(QDir::toNativeSeparators(counter))), qPrintable(text));
        QVERIFY(text.endsWith(" / Função Novo_item"));
        QCOMPARE(QDir(env->file(".")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), antes);
        QCOMPARE(Err::number(), 0);
    }

    void maskedBoxShowsNumberAndYear()
    {
        Clock::set(QDate(2014, 5, 5));
        writeCounter("2014", "0013");
        QLineEdit mskprocesso;
        // The mask takes the six digits as ####/##, so 001414 shows as 0014/14.
        mskprocesso.setInputMask("####/##");
        Novo_item(&mskprocesso, counter);
        QCOMPARE(mskprocesso.text(), QString("0014/14"));
        // A second proposal before any save offers the same number.
        QLineEdit other;
        other.setInputMask("####/##");
        Novo_item(&other, counter);
        QCOMPARE(other.text(), QString("0014/14"));
    }

    void writeBack_data()
    {
        // clang-format off
        QTest::addColumn<QString>("ano");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QDate>("today");
        // processo packs the number times 100 plus the two-digit year, so 1426 is number 14 of
        // '26.
        QTest::addColumn<qint64>("processo");
        QTest::addColumn<QString>("anoAfter");
        QTest::addColumn<QString>("numberAfter");

        const QDate d(2026, 5, 5);
        QTest::newRow("next number") << "2026" << "0013" << d << qint64(1426) << "2026" << "0014";
        // 2026 is read as number 20 of '26, so the counter jumps to 0020.
        QTest::newRow("a jump forward") << "2026" << "0013" << d << qint64(2026) << "2026" << "0020";
        // A committed number lower than the file's leaves it as it is.
        QTest::newRow("never backwards") << "2026" << "0020" << d << qint64(1426) << "2026" << "0020";
        QTest::newRow("same number") << "2026" << "0014" << d << qint64(1426) << "2026" << "0014";
        // A non-numeric number counts as 0, so any valid commit replaces it.
        QTest::newRow("non-numeric number") << "2026" << "x" << d << qint64(1426) << "2026" << "0014";
        // A file still of 2025 is moved to 2026, and 126 (number 1 of '26) is written as 0001.
        QTest::newRow("counter still of last year") << "2025" << "0300" << d << qint64(126) << "2026" << "0001";
        // 99926 is number 999 of '26, a year older than the file's 2027, so the file is kept.
        QTest::newRow("counter already of the next year")
            << "2027" << "0003" << QDate(2027, 1, 1) << qint64(99926) << "2027" << "0003";
        // 999926 writes 9999, the last number a year allows.
        QTest::newRow("last number of the year") << "2026" << "9998" << d << qint64(999926) << "2026" << "9999";
        // clang-format on
    }
    void writeBack()
    {
        QFETCH(QString, ano);
        QFETCH(QString, number);
        QFETCH(QDate, today);
        QFETCH(qint64, processo);
        QFETCH(QString, anoAfter);
        QFETCH(QString, numberAfter);
        Clock::set(today);
        writeCounter(ano, number);
        // On failure the pending error's description is printed.
        QVERIFY2(Grava_Contador(processo, counter), qPrintable(Err::description()));
        QCOMPARE(read("ano"), anoAfter);
        QCOMPARE(read("number"), numberAfter);
        // A successful commit removes its lock file.
        QVERIFY(!QFile::exists(Contador::lockPath(counter)));
        // Grava_Contador reports only through Err and never shows a box.
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    void writeBackRefusesInvalidNumbers_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("processo");
        QTest::newRow("zero") << qint64(0);
        // 26 is number 0 of '26, and 1000026 is number 10000, which does not fit four digits.
        QTest::newRow("no sequence") << qint64(26);
        QTest::newRow("past 9999") << qint64(1000026);
        QTest::newRow("negative") << qint64(-1426);
        // clang-format on
    }
    void writeBackRefusesInvalidNumbers()
    {
        QFETCH(qint64, processo);
        writeCounter("2026", "0013");
        const QByteArray before = bytes();
        // A refusal leaves the file untouched and an error pending. The clear at the end keeps
        // that error from reaching the next slot.
        QVERIFY(!Grava_Contador(processo, counter));
        QVERIFY(Err::pending());
        QCOMPARE(bytes(), before);
        Err::clear();
    }

    void proposeThenCommitGoesOn()
    {
        // No clock is set here, so the expected year 26 rests on the environment's clock being in
        // 2026.
        writeCounter("2026", "0013");
        QLineEdit first;
        Novo_item(&first, counter);
        QCOMPARE(first.text(), QString("001426"));
        // processo is rebuilt from the proposal: "0014" gives 14 × 100 + 26 = 1426.
        QVERIFY(Grava_Contador(first.text().left(4).toLongLong() * 100 + 26, counter));
        QLineEdit next;
        Novo_item(&next, counter);
        // With 14 committed, the next proposal moves on to 15.
        QCOMPARE(next.text(), QString("001526"));
    }

    void heldLockIsWaitedForThenReported()
    {
        writeCounter("2026", "0013");
        const QByteArray before = bytes();
        QLockFile other(Contador::lockPath(counter));
        // A second QLockFile in this process holds the lock; tryLock(0) returns at once.
        QVERIFY(other.tryLock(0));

        QElapsedTimer t;
        t.start();
        QVERIFY(!Grava_Contador(1426, counter));
        // The commit waits out the lock timeout before failing; the 100 ms is slack for timer
        // granularity.
        QVERIFY(t.elapsed() >= Contador::LockTimeoutMs - 100);
        QCOMPARE(Err::number(), 70);
        QVERIFY(Err::description().contains("em uso"));
        QCOMPARE(bytes(), before);
        Err::clear();

        // Released: the commit goes through.
        other.unlock();
        // Once the lock is released the same commit succeeds, so the failed attempt left nothing
        // stuck.
        QVERIFY(Grava_Contador(1426, counter));
        QCOMPARE(read("number"), QString("0014"));
    }

    void newYearResetWaitsForTheLock()
    {
        // A 2025 file read under the 2026 clock needs a reset, and the reset needs the lock.
        writeCounter("2025", "0300");
        const QByteArray before = bytes();
        QLockFile other(Contador::lockPath(counter));
        QVERIFY(other.tryLock(0));
        QLineEdit target("antes");
        // With the lock held the reset cannot be written, so nothing is proposed.
        Novo_item(&target, counter);
        QCOMPARE(target.text(), QString("antes"));
        QVERIFY(env->dialogs.lastMessage().text.endsWith(" / Função Novo_item"));
        QCOMPARE(bytes(), before);
    }

    void unwritableCounterIsReported()
    {
        writeCounter("2026", "0013");
        // Owner-read only, so the file can be read but not written.
        QFile::setPermissions(counter, QFileDevice::ReadOwner);
        QVERIFY(!Grava_Contador(1426, counter));
        // The failed write keeps the old number.
        QCOMPARE(Err::number(), 75);
        QCOMPARE(read("number"), QString("0013"));
        Err::clear();

        // A new year whose reset cannot be written proposes nothing.
        Clock::set(QDate(2027, 1, 2));
        QLineEdit target("antes");
        Novo_item(&target, counter);
        QCOMPARE(target.text(), QString("antes"));
        QVERIFY(env->dialogs.lastMessage().text.endsWith(" / Função Novo_item"));
        // The unwritten reset leaves the year at 2026.
        QCOMPARE(read("ano"), QString("2026"));
    }

    // A lock that cannot be taken for a reason of the disk says which, in
    // the words every other file is told in: a full disk as "disco cheio"
    // (told as such, not as a folder to check), a read-only disk as
    // read-only, a folder that is gone as gone. Nothing is written and no
    // lock file stays.
    void lockRefusedByTheDiskSaysWhy_data()
    {
        // clang-format off
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("advice");
        QTest::newRow("full disk") << "cheio" << int(ErrorNumber::DiskFull) << "(disco cheio)"
                                   << "Libere espaço no disco";
        QTest::newRow("read-only disk") << "somente leitura" << int(ErrorNumber::PathFileAccess)
                                        << "(o disco é somente leitura)" << "montado só para leitura";
        QTest::newRow("folder gone") << "pasta" << int(ErrorNumber::PathFileAccess) << "(a pasta não existe)"
                                     << "Verifique se a pasta existe";
        // clang-format on
    }
    void lockRefusedByTheDiskSaysWhy()
    {
        QFETCH(QString, fault);
        QFETCH(int, number);
        QFETCH(QString, reason);
        QFETCH(QString, advice);
        // A small disk is mounted only for the two disk faults; the missing-folder case needs
        // none.
        std::unique_ptr<Faults::SmallDisk> disk;
        if (fault != "pasta") {
            disk = std::make_unique<Faults::SmallDisk>(QStringLiteral("256k"));
            // Rows are skipped where the small disk cannot be mounted, with its reason.
            if (!disk->mounted())
                QSKIP(qPrintable(disk->why()));
            counter = disk->file("Number.ini");
        } else {
            // The folder sumida is never created, so the counter's parent is missing.
            counter = env->file("sumida/Number.ini");
        }
        if (disk) {
            writeCounter("2026", "0013");
            // The counter is written first, while the disk still accepts it, and only then is the
            // disk filled or made read-only.
            QVERIFY(fault == "cheio" ? disk->fill(0) : disk->makeReadOnly());
        }
        // For the missing folder there is no file, so this holds the "<ausente>" marker.
        const QByteArray before = bytes();

        QVERIFY(!Grava_Contador(1426, counter));
        QCOMPARE(Err::number(), number);
        const QString d = Err::description();
        QVERIFY2(d.startsWith("Não foi possível bloquear o arquivo do contador " + QDir::toNativeSeparators(counter)
                              + " " + reason),
                 qPrintable(d));
        QVERIFY2(d.contains(advice), qPrintable(d));
        // The disk's own reason must not be replaced by a permission wording.
        QVERIFY2(!d.contains("sem permissão"), qPrintable(d));
        Err::clear();
        QCOMPARE(bytes(), before);
        // A lock that failed leaves no lock file behind.
        QVERIFY(!QFile::exists(Contador::lockPath(counter)));

        // The same at a new year's reset, in its window's box.
        Clock::set(QDate(2027, 1, 2));
        QLineEdit target("antes");
        // The file's 2026 under the 2027 clock forces a reset, which needs the lock.
        Novo_item(&target, counter);
        QCOMPARE(target.text(), QString("antes"));
        // With a missing folder there is no counter file, so Novo_item fails before taking any
        // lock and shows the missing-file box; only the disk faults check the reason.
        if (fault != "pasta")
            QVERIFY2(env->dialogs.lastMessage().text.contains(reason), qPrintable(env->dialogs.lastMessage().text));
        QCOMPARE(bytes(), before);
    }
};

QTEST_MAIN(TstContador)
#include "tst_contador.moc"
