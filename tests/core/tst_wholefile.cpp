#include "core/platform/database/Err.h"
#include "core/platform/files/IniFile.h"
#include "core/platform/files/WholeFile.h"
#include "core/routines/PasswordFile.h"
#include "support/Faults.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cerrno>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Every name in a folder, hidden ones too.
QStringList names(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class TstWholeFile : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    QString dir;

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>(TestEnv::Options{.openDatabase = false});
        dir = env->file("saida");
        QVERIFY(QDir().mkpath(dir));
    }
    void cleanup() { env.reset(); }

    // A new file, then the same file replaced: its permissions stay, a
    // link is followed, and nothing is left beside it.
    void writesAndReplaces()
    {
        const QString path = QDir(dir).filePath("Config.ini");
        QVERIFY(WholeFile::write(path, "primeiro\n"));
        QCOMPARE(TestEnv::readBytes(path), QByteArray("primeiro\n"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        QVERIFY(WholeFile::write(path, "segundo\n"));
        QCOMPARE(TestEnv::readBytes(path), QByteArray("segundo\n"));
        QCOMPARE(QFile::permissions(path) & 0x7077,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);

        WholeFile::Options privado;
        privado.newFile = WholeFile::NewFile::OwnerOnly;
        const QString set = QDir(dir).filePath("Set.dat");
        QVERIFY(WholeFile::write(set, "[Number]\n", nullptr, privado));
        QCOMPARE(QFile::permissions(set) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        const QString link = QDir(dir).filePath("atalho.ini");
        QVERIFY(QFile::link(path, link));
        QVERIFY(WholeFile::write(link, "terceiro\n"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(TestEnv::readBytes(path), QByteArray("terceiro\n"));
        QCOMPARE(names(dir), (QStringList{"Config.ini", "Set.dat", "atalho.ini"}));
    }

    // What must not be replaced is not, and the reason is told in words.
    void refusesWhatItMustNotReplace_data()
    {
        // clang-format off
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only file") << "readonly" << "sem permissão de gravação";
        QTest::newRow("a folder in its place") << "folder" << "há uma pasta com esse nome";
        QTest::newRow("a new file's name taken") << "refuse" << "já existe um arquivo com esse nome";
        QTest::newRow("missing folder") << "missing" << "a pasta não existe";
        // clang-format on
    }
    void refusesWhatItMustNotReplace()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        QString path = QDir(dir).filePath("arquivo.txt");
        WholeFile::Options options;
        if (how == "readonly") {
            QVERIFY(writeFile(path, "antigo"));
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        } else if (how == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (how == "refuse") {
            QVERIFY(writeFile(path, "antigo"));
            options.existing = WholeFile::Existing::Refuse;
        } else {
            path = QDir(dir).filePath("nao-existe/arquivo.txt");
        }
        WholeFile::Failure failure;
        QVERIFY(!WholeFile::write(path, "novo", &failure, options));
        QCOMPARE(failure.reason, reason);
        QVERIFY2(failure.text.startsWith(QStringLiteral("Não foi possível gravar o arquivo %1 (%2)").arg(path, reason)),
                 qPrintable(failure.text));
        if (how == "readonly" || how == "refuse") {
            QCOMPARE(TestEnv::readBytes(path), QByteArray("antigo"));
            QVERIFY(failure.text.contains("ele continua como estava"));
        }
        QCOMPARE(names(dir), how == "missing" ? QStringList() : QStringList{"arquivo.txt"});
    }

    // A write that fails at the disk (the seam of the tests, as a full
    // disk fails at the flush): the old bytes stay, the temporary goes,
    // and the failure says "disco cheio" and what to do.
    void aFailedWriteKeepsTheOldBytes()
    {
        const QString path = QDir(dir).filePath("Number.ini");
        QVERIFY(writeFile(path, "[Contador]\nano=2025\nnumber=0042\n"));
        WholeFile::setFault([](const QString &) { return ENOSPC; });
        WholeFile::Failure failure;
        QVERIFY(!WholeFile::write(path, "[Contador]\nano=2026\nnumber=0\n", &failure));
        QVERIFY(failure.diskFull());
        QCOMPARE(failure.text, QStringLiteral("Não foi possível gravar o arquivo %1 (disco cheio): ele continua como "
                                              "estava. Libere espaço no disco e tente novamente.")
                                   .arg(path));
        QCOMPARE(TestEnv::readBytes(path), QByteArray("[Contador]\nano=2025\nnumber=0042\n"));
        QCOMPARE(names(dir), QStringList{"Number.ini"});
        failure.raise();
        QCOMPARE(Err::number(), int(ErrorNumber::DiskFull));
        QCOMPARE(Err::description(), failure.text);

        // A file written in parts by another writer is checked the same way.
        WholeFile::Temporary temp(path);
        QVERIFY(temp.isOpen());
        QVERIFY(writeFile(temp.path(), "escrito por outro"));
        QVERIFY(!temp.commit());
        QVERIFY(temp.failure().diskFull());
        QCOMPARE(TestEnv::readBytes(path), QByteArray("[Contador]\nano=2025\nnumber=0042\n"));
        QCOMPARE(names(dir), QStringList{"Number.ini"});
    }

    // The same on a real full disk: a small tmpfs, filled.
    void aFullDiskKeepsTheOldBytes()
    {
        Faults::SmallDisk disk(QStringLiteral("256k"));
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QString ini = disk.file("Config.ini");
        const QByteArray old = "[Diretorio]\ncaminho=/srv/verbalia/Verbalia.db\n[Secretaria]\nnome=Maria\n";
        QVERIFY(writeFile(ini, old));
        const QString texto = disk.file("prestacao.txt");
        QVERIFY(writeFile(texto, QByteArray("0025;00783/26;03/11/2026;NF 3110;INSTITUTO;890,00\r\n").repeated(20)));
        QVERIFY(disk.fill(1024));

        // Qt's own buffered write would report success here and leave an empty file.
        WholeFile::Failure failure;
        QVERIFY(!WholeFile::write(texto, QByteArray(64 * 1024, 'z'), &failure));
        QVERIFY(failure.diskFull());
        QCOMPARE(TestEnv::readBytes(texto).size(), 20 * 51);

        WholeFile::Failure iniFailure;
        QVERIFY(!IniFile::write(ini, "Secretaria", "nome", QString(8000, u'J'), IniFile::NewFile::Shared,
                                &iniFailure));
        QCOMPARE(iniFailure.reason, QStringLiteral("disco cheio"));
        QCOMPARE(TestEnv::readBytes(ini), old);
        QCOMPARE(names(disk.path()), (QStringList{"Config.ini", "enchimento", "prestacao.txt"}));

        // With room again, the same write goes through.
        QVERIFY(QFile::remove(disk.file("enchimento")));
        QVERIFY(IniFile::write(ini, "Secretaria", "nome", QString(8000, u'J')));
        QCOMPARE(IniFile::read(ini, "Diretorio", "caminho"), QString("/srv/verbalia/Verbalia.db"));
    }

    // The temporaries an interrupted write leaves carry the program's own
    // mark; names that other tools and people give (rsync's six letters,
    // a ".backup") are not theirs.
    void leftoversAreOnlyThoseOfTheRoutine()
    {
        const QString target = QDir(dir).filePath("Verbalia.db");
        const QStringList ours{".Verbalia.db.verbalia-AbC123", ".Verbalia.db.verbalia-x9Z0qQ-journal"};
        const QStringList others{"Verbalia.db",
                                 ".Verbalia.db.AbC123",
                                 ".Verbalia.db.backup",
                                 ".Verbalia.db.ontem1",
                                 ".Verbalia.db.verbalia-AbC12",
                                 ".Verbalia.db.verbalia-AbC1234",
                                 "Verbalia.db.verbalia-AbC123",
                                 ".Verbalia.db.verbalia-AbC12_",
                                 ".Verbalia.db.verbalia-AbC123.bak",
                                 ".Verbalia.dbXverbalia-AbC123",
                                 ".Outro.db.verbalia-AbC123",
                                 ".Verbalia.db.verbalia-AbC123-wal"};
        for (const QString &name : ours + others)
            QVERIFY(writeFile(QDir(dir).filePath(name), "x"));
        QVERIFY(QDir().mkpath(QDir(dir).filePath(".Verbalia.db.verbalia-Pasta1")));
        QStringList found;
        for (const QString &path : WholeFile::leftovers(target))
            found << QFileInfo(path).fileName();
        found.sort();
        QCOMPARE(found, ours);
    }

    // Every write of a file first removes what earlier writes of it left
    // when the program was killed (their temporaries and journals), but
    // nothing another tool or person put beside it, nor the temporary of
    // a write still under way.
    void aWriteRemovesOnlyTheLeftoversOfItsFile_data()
    {
        // clang-format off
        QTest::addColumn<QString>("writer");
        QTest::newRow("a password changed (Set.dat)") << "senha";
        QTest::newRow("a setting (Config.ini)") << "ini";
        QTest::newRow("an export") << "texto";
        // clang-format on
    }
    void aWriteRemovesOnlyTheLeftoversOfItsFile()
    {
        QFETCH(QString, writer);
        const QString target = writer == "senha" ? PasswordFile::path()
            : writer == "ini"                    ? QDir(dir).filePath("Config.ini")
                                                 : QDir(dir).filePath("prestacao.txt");
        const QString folder = QFileInfo(target).absolutePath();
        const QString name = QFileInfo(target).fileName();
        const auto at = [&](const QString &suffix) { return QDir(folder).filePath("." + name + suffix); };
        const QStringList killed{at(".verbalia-Ab3xYz"), at(".verbalia-Ab3xYz-journal"), at(".verbalia-zz11AA-journal")};
        const QStringList foreign{at(".Ab3xYz"), at(".backup"), at(".ontem1"), at(".verbalia-velho.bak")};
        for (const QString &path : killed + foreign)
            QVERIFY(writeFile(path, "deixado"));
        WholeFile::Temporary underWay(target);
        QVERIFY(underWay.isOpen());
        QVERIFY(underWay.write("pela metade"));

        if (writer == "senha")
            QVERIFY(PasswordFile::store(1, "nova"));
        else if (writer == "ini")
            QVERIFY(IniFile::write(target, "Secretaria", "nome", "Maria"));
        else
            QVERIFY(WholeFile::write(target, "0025;00783/26\r\n"));

        for (const QString &path : killed)
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        for (const QString &path : foreign)
            QCOMPARE(TestEnv::readBytes(path), QByteArray("deixado"));
        QCOMPARE(TestEnv::readBytes(underWay.path()), QByteArray("pela metade"));
        // The write under way goes on to its end, over the one made meanwhile.
        QVERIFY(underWay.commit());
        QCOMPARE(TestEnv::readBytes(target), QByteArray("pela metade"));
    }
};

QTEST_MAIN(TstWholeFile)
#include "tst_wholefile.moc"
