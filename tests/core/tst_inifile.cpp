/*
 * Checks Ler_INI and Grava_INI against files in one temporary folder that lives as long as the
 * test object. It covers reading from missing files, sections and keys, case-insensitive names,
 * the value length limit, and how a rewrite keeps the file's bytes. Tests compare raw bytes and
 * not only read-back values, because a rewrite must keep comments, blank lines, CR LF endings and
 * the Windows-1252 encoding of an existing file, and must switch to UTF-8 only when a character
 * has no Windows-1252 byte. writeBytes truncates, so a test that reuses a file name starts from
 * exactly the bytes it writes.
 */
#include "core/platform/files/IniFile.h"
#include "core/routines/Rotinas.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstIniFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A failed QVERIFY here only returns from this helper; the calling test records the failure
    // and carries on.
    static void writeBytes(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray readBytes(const QString &file) { return TestEnv::readBytes(file); }

private slots:
    void missingReadsEmpty()
    {
        const QString p = path("missing.ini");
        // A missing file reads empty, and so, once the file exists, do a missing section and a
        // missing key.
        QCOMPARE(Ler_INI("Diretorio", "caminho", p), QString());
        writeBytes(p, "[Diretorio]\r\ncaminho=C:\\dados\\a.mdb\r\n");
        QCOMPARE(Ler_INI("Outra", "caminho", p), QString());
        QCOMPARE(Ler_INI("Diretorio", "nada", p), QString());
    }

    void namesIgnoreCaseValuesKeptAsWritten()
    {
        const QString p = path("case.ini");
        QVERIFY(Grava_INI("Contador", "number", "12", p));
        QCOMPARE(Ler_INI("contador", "NUMBER", p), QString("12"));
        // Backslashes, a UNC prefix and a comma are stored and read back unchanged.
        const QString windowsPath = QStringLiteral("\\\\servidor\\dados\\Adiant,2026\\banco.mdb");
        QVERIFY(Grava_INI("Diretorio", "caminho", windowsPath, p));
        QCOMPARE(Ler_INI("DIRETORIO", "Caminho", p), windowsPath);
        const QString commas = QStringLiteral("Maria, José; e Ávila \"chefe\"");
        QVERIFY(Grava_INI("Financas", "nome", commas, p));
        QCOMPARE(Ler_INI("Financas", "nome", p), commas);
        // The same section is not made twice whatever the case of the writer.
        QVERIFY(Grava_INI("contador", "ano", "2026", p));
        // Counting "ontador]" matches both "[Contador]" and "[contador]", so a count of 1 proves
        // that the lowercase writer reused the existing section.
        QCOMPARE(readBytes(p).count("ontador]"), 1);
    }

    void longValueCutAt254()
    {
        const QString p = path("long.ini");
        // A 300-character value reads back as its first 254 characters.
        const QString v(300, QChar('x'));
        QVERIFY(Grava_INI("S", "k", v, p));
        QCOMPARE(Ler_INI("S", "k", p), v.left(254));
    }

    void windows1252RewrittenInPlace()
    {
        const QString p = path("Config.ini");
        // "Secretária" and "Finanças" in Windows-1252, CR LF endings, a comment.
        const QByteArray original = "; configuracao antiga\r\n[Secretaria]\r\nnome=Secret\xE1ria de Finan\xE7"
                                    "as\r\n\r\n[Diretorio]\r\ncaminho=C:\\Adiant\\banco.mdb\r\nnumber=C:\\Adiant\\Number.ini\r\n";
        writeBytes(p, original);
        QCOMPARE(Ler_INI("Secretaria", "nome", p), QStringLiteral("Secretária de Finanças"));
        // Only the caminho line changes, and ó is written as the single byte shown in the expected
        // bytes, so the file stays Windows-1252.
        QVERIFY(Grava_INI("Diretorio", "caminho", QStringLiteral("D:\\Móvel\\banco.mdb"), p));
        const QByteArray expected = "; configuracao antiga\r\n[Secretaria]\r\nnome=Secret\xE1ria de Finan\xE7"
                                    "as\r\n\r\n[Diretorio]\r\ncaminho=D:\\M\xF3vel\\banco.mdb\r\nnumber=C:\\Adiant\\Number.ini\r\n";
        QCOMPARE(readBytes(p), expected);
        // New key and new section are appended with the file's line ending.
        QVERIFY(Grava_INI("Secretaria", "cargo", "Secretário", p));
        QVERIFY(Grava_INI("FTP", "user", "ana", p));
        const QByteArray after = readBytes(p);
        QVERIFY(after.startsWith("; configuracao antiga\r\n[Secretaria]\r\nnome=Secret\xE1ria de Finan\xE7"
                                 "as\r\ncargo=Secret\xE1rio\r\n\r\n[Diretorio]"));
        QVERIFY(after.endsWith("[FTP]\r\nuser=ana\r\n"));
        QCOMPARE(Ler_INI("Secretaria", "cargo", p), QStringLiteral("Secretário"));
    }

    void characterOutsideWindows1252TurnsTheFileIntoUtf8()
    {
        const QString p = path("Config.ini");
        writeBytes(p, "[Secretaria]\r\nnome=Secret\xE1ria de Finan\xE7"
                      "as\r\n[Financas]\r\nnome=Jo\xE3o\r\n");
        // Polish and Vietnamese letters have no Windows-1252 byte; the euro sign has one.
        const QString nome = QStringLiteral("Łucja Nguyễn € Ávila");
        // One character without a Windows-1252 byte re-encodes the whole file, so the untouched
        // Secretaria line turns into UTF-8 as well.
        QVERIFY(Grava_INI("Financas", "nome", nome, p));
        QCOMPARE(Ler_INI("Financas", "nome", p), nome);
        QCOMPARE(Ler_INI("Secretaria", "nome", p), QStringLiteral("Secretária de Finanças"));
        QCOMPARE(readBytes(p), QStringLiteral("[Secretaria]\r\nnome=Secretária de Finanças\r\n[Financas]\r\nnome=").toUtf8() + nome.toUtf8() + "\r\n");
        // From then on it is a UTF-8 file.
        QVERIFY(Grava_INI("Secretaria", "nome", QStringLiteral("Célia"), p));
        QVERIFY(readBytes(p).startsWith(QStringLiteral("[Secretaria]\r\nnome=Célia\r\n").toUtf8()));
        QCOMPARE(Ler_INI("Financas", "nome", p), nome);
    }

    void newFilesAreUtf8()
    {
        const QString p = path("novo.ini");
        QVERIFY(Grava_INI("Financas", "nome", QStringLiteral("João Ávila"), p));
        // A file created from nothing is UTF-8 with LF line endings.
        QCOMPARE(readBytes(p), QStringLiteral("[Financas]\nnome=João Ávila\n").toUtf8());
    }

    void readOnlyFileReportsFailure()
    {
        const QString p = path("ro.ini");
        QVERIFY(Grava_INI("S", "k", "1", p));
        // A read-only file makes the write fail and keeps the old value, and a path under a
        // missing folder also fails.
        QFile::setPermissions(p, QFileDevice::ReadOwner);
        QVERIFY(!Grava_INI("S", "k", "2", p));
        QCOMPARE(Ler_INI("S", "k", p), QString("1"));
        QVERIFY(!Grava_INI("S", "k", "2", m_dir.filePath("no/such/folder/x.ini")));
    }

    void settingsFilesAreOwnerOnly()
    {
        const QString p = path("Set.dat");
        QVERIFY(Grava_INI("Number", "valor1", "x", p));
        // After a write, the group and other read bits must both be clear.
        QCOMPARE(QFile::permissions(p) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }
};

QTEST_MAIN(TstIniFile)
#include "tst_inifile.moc"
