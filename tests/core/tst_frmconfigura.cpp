/*
 * Drives the print settings window frmConfigura through TesteDeJanela: prepara builds the
 * environment, abre opens the window into w, and encerra tears it down. The window loads
 * Config.ini, and w is null again once it is gone. Tests seed Config.ini with Grava_INI, act on
 * the named controls, press OK (Command1) or close the window, and then read the file back with
 * Ler_INI or as raw bytes. The print flags under Requisicao valor and valor2 drive Check1 and
 * Check2. The FTP password is stored only as a PasswordFile hash, and a clear password already in
 * the file is left byte for byte.
 */
#include "core/routines/ConfigIni.h"
#include "core/routines/PasswordFile.h"
#include "core/routines/ProgramFolder.h"
#include "core/routines/Rotinas.h"
#include "core/toolwindows/frmConfigura.h"
#include "support/TesteDeJanela.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

class TstFrmConfigura : public QObject, TesteDeJanela<frmConfigura>
{
    Q_OBJECT

    QLineEdit *text(const char *name) { return controle<QLineEdit>(w, name); }
    // controle finds a child of w by object name and type, so a renamed control shows up here as a
    // test failure.
    QCheckBox *check(const char *name) { return controle<QCheckBox>(w, name); }
    void ok() { controle<QPushButton>(w, "Command1")->click(); }
    static QString ini(const QString &section, const QString &key)
    {
        // Every read and write goes to the program's own Config.ini, the file the window itself
        // uses.
        return Ler_INI(section, key, ProgramFolder::configIni());
    }
    static void set(const QString &section, const QString &key, const QString &value)
    {
        QVERIFY(Grava_INI(section, key, value, ProgramFolder::configIni()));
    }
    // Raw bytes catch any rewrite of the file, including encoding, line endings or the order of
    // keys, which a read through Ler_INI would hide.
    static QByteArray configBytes() { return TestEnv::readBytes(ProgramFolder::configIni()); }
    // Seeds every text box of the window with a value carrying accents, so the round trip of
    // non-ASCII text is also checked.
    void fill()
    {
        set("Secretaria", "nome", "Maria Secretária");
        set("Financas", "nome", "José da Conceição");
        set("Financas", "cargo", "Diretor de Finanças");
        set("FTP", "endereco", "ftp.prefeitura.example");
        set("FTP", "user", "tesouraria");
    }

private slots:
    // The window needs only Config.ini, so no database is opened.
    void init() { prepara({.openDatabase = false}); }
    void cleanup() { encerra(); }

    void loadsEveryValue()
    {
        fill();
        set("Requisicao", "valor", "1");
        set("Requisicao", "valor2", "0");
        abre();
        QCOMPARE(w->windowTitle(), QString("Configurações de Impressão"));
        // Fixed window size of 507 by 418.
        QCOMPARE(w->size(), QSize(507, 418));
        auto *tab = controle<QTabWidget>(w, "SSTab");
        QCOMPARE(tab->currentIndex(), 0);
        QCOMPARE(tab->tabText(0), QString("Impressão"));
        QCOMPARE(tab->tabText(1), QString("FTP"));
        QCOMPARE(text("txtSec")->text(), QString("Maria Secretária"));
        QCOMPARE(text("txtFinancas")->text(), QString("José da Conceição"));
        QCOMPARE(text("txtCargo")->text(), QString("Diretor de Finanças"));
        QCOMPARE(text("txtEndereco")->text(), QString("ftp.prefeitura.example"));
        QCOMPARE(text("txtUser")->text(), QString("tesouraria"));
        QVERIFY(check("Check1")->isChecked());
        QVERIFY(!check("Check2")->isChecked());
        QCOMPARE(check("Check1")->text(), QString("Exibe numero de protocolo e data?"));
        QCOMPARE(check("Check2")->text(), QString("Exibe relatório antes de imprimir"));
    }

    // OK with nothing edited must write the file back to the very same bytes the seeding produced.
    void okWithoutChangesWritesTheSameValues()
    {
        fill();
        set("Requisicao", "valor", "1");
        set("Requisicao", "valor2", "0");
        const QByteArray before = configBytes();
        abre();
        ok();
        // The window goes away after a successful OK; QTRY_VERIFY waits until w is cleared.
        QTRY_VERIFY(!w);
        QCOMPARE(configBytes(), before);
    }

    void roundTripOfEditedValues()
    {
        abre();
        text("txtSec")->setText("Ana Lúcia");
        text("txtFinancas")->setText("Pedro Álvares");
        text("txtCargo")->setText("Secretário, Fazenda");
        text("txtEndereco")->setText("ftp://10.0.0.1");
        // An empty user is written as an empty value and read back as an empty string.
        text("txtUser")->setText("");
        check("Check1")->setChecked(true);
        check("Check2")->setChecked(false);
        ok();
        QCOMPARE(ini("Secretaria", "nome"), QString("Ana Lúcia"));
        QCOMPARE(ini("Financas", "nome"), QString("Pedro Álvares"));
        QCOMPARE(ini("Financas", "cargo"), QString("Secretário, Fazenda"));
        QCOMPARE(ini("FTP", "endereco"), QString("ftp://10.0.0.1"));
        QCOMPARE(ini("FTP", "user"), QString());
        QCOMPARE(ini("Requisicao", "valor"), QString("1"));
        QCOMPARE(ini("Requisicao", "valor2"), QString("0"));

        // Reopening reads the values just written, showing the window loads what OK stored.
        abre();
        QCOMPARE(text("txtSec")->text(), QString("Ana Lúcia"));
        QCOMPARE(text("txtCargo")->text(), QString("Secretário, Fazenda"));
        QVERIFY(check("Check1")->isChecked());
        QVERIFY(!check("Check2")->isChecked());
    }

    void printOptionsShowWhatThePrintsDo_data()
    {
        // clang-format off
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("check1");
        QTest::addColumn<bool>("check2");
        // valor = 1 asks for the number and date; valor2 = 0 prints without a preview.
        QTest::newRow("missing") << "<sem chave>" << false << true;
        QTest::newRow("empty") << "" << false << true;
        // A non-numeric value such as "sim" unchecks Check1 but leaves Check2 checked, because
        // only an exact "0" turns the preview off.
        QTest::newRow("text") << "sim" << false << true;
        QTest::newRow("two") << "2" << false << true;
        QTest::newRow("one") << "1" << true << true;
        QTest::newRow("zero") << "0" << false << false;
        // clang-format on
    }
    void printOptionsShowWhatThePrintsDo()
    {
        QFETCH(QString, value);
        QFETCH(bool, check1);
        QFETCH(bool, check2);
        // Removing the file first makes the "missing" row truly have no Requisicao keys.
        QFile::remove(ProgramFolder::configIni());
        if (value != "<sem chave>") {
            set("Requisicao", "valor", value);
            set("Requisicao", "valor2", value);
        }
        // ConfigIni reads the flags the same way the window does, so the prints follow what the
        // boxes show.
        QCOMPARE(ConfigIni::mostraProtocolo(), check1);
        QCOMPARE(ConfigIni::previewAntesDeImprimir(), check2);
        abre();
        QCOMPARE(check("Check1")->isChecked(), check1);
        QCOMPARE(check("Check2")->isChecked(), check2);
        // An OK without changes leaves the prints as they were.
        ok();
        // After OK every value is written back as "1" or "0": the "sim" row writes valor as "0"
        // and valor2 as "1", so later reads agree with the boxes.
        QCOMPARE(ini("Requisicao", "valor"), QString(check1 ? "1" : "0"));
        QCOMPARE(ini("Requisicao", "valor2"), QString(check2 ? "1" : "0"));
        QCOMPARE(ConfigIni::mostraProtocolo(), check1);
        QCOMPARE(ConfigIni::previewAntesDeImprimir(), check2);
    }

    void closeBoxSavesNothing()
    {
        fill();
        const QByteArray before = configBytes();
        abre();
        text("txtSec")->setText("Outra");
        check("Check1")->setChecked(true);
        // A typed password is discarded along with the other edits when the window is closed.
        text("txtSenha")->setText("x");
        w->close();
        QTRY_VERIFY(!w);
        QCOMPARE(configBytes(), before);
    }

    void serverPasswordIsNeverShownNorStoredInTheClear()
    {
        abre();
        QCOMPARE(text("txtSenha")->echoMode(), QLineEdit::Password);
        // The password is typed key by key, as a clerk would type it, instead of being set with
        // setText.
        QTest::keyClicks(text("txtSenha"), "Ftp#2026");
        ok();
        const QString stored = ini("FTP", "senha");
        // What is stored is a PasswordFile hash that still verifies against the typed text.
        QVERIFY(PasswordFile::isHash(stored));
        QVERIFY(PasswordFile::verify(stored, "Ftp#2026"));
        // The clear text appears nowhere in the file's raw bytes.
        QVERIFY(!configBytes().contains("Ftp#2026"));

        // Opened again: the box is empty and says a password is kept; OK keeps it.
        abre();
        QCOMPARE(text("txtSenha")->text(), QString());
        // The box stays empty, and its placeholder is what tells that a password is kept.
        QVERIFY(!text("txtSenha")->placeholderText().isEmpty());
        text("txtSec")->setText("mudou");
        ok();
        QCOMPARE(ini("FTP", "senha"), stored);

        // Emptied on purpose: removed.
        abre();
        // Typing a character and then erasing it leaves the box empty but edited, and that removes
        // the stored password; an untouched empty box keeps it, as the block above shows.
        QTest::keyClicks(text("txtSenha"), "a");
        QTest::keyClick(text("txtSenha"), Qt::Key_Backspace);
        ok();
        QCOMPARE(ini("FTP", "senha"), QString());
    }

    void storedPasswordIsKeptAsItIs()
    {
        // A Config.ini of the older program, in Windows-1252, with the
        // server password in the clear: the office's only copy of it.
        const QByteArray legacy = "[Secretaria]\r\nnome=Maria Secret\xE1ria\r\n[Financas]\r\nnome=Jos\xE9\r\n"
                                  "cargo=Diretor\r\n[FTP]\r\nendereco=ftp.prefeitura.example\r\nuser=tesouraria\r\n"
                                  "senha= antiga123\r\n[Requisicao]\r\nvalor=1\r\nvalor2=0\r\n";
        QFile f(ProgramFolder::configIni());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(legacy);
        f.close();
        abre();
        QCOMPARE(text("txtSenha")->text(), QString());
        QVERIFY(!text("txtSenha")->placeholderText().isEmpty());
        ok();
        QTRY_VERIFY(!w);
        // An OK with no edits writes the legacy file back unchanged, keeping its encoding, line
        // endings and clear password.
        QCOMPARE(configBytes(), legacy);

        // Other changes leave the line as it is too.
        abre();
        text("txtSec")->setText("Ana");
        ok();
        // After another key is changed, the password line keeps its bytes, including the leading
        // blank.
        QVERIFY(configBytes().contains("\r\nsenha= antiga123\r\n"));
        QCOMPARE(ini("Secretaria", "nome"), QString("Ana"));
    }

    void failedWriteIsReportedAndTheWindowStays()
    {
        // The owner may only read the file, so the write on OK fails.
        QFile::setPermissions(ProgramFolder::configIni(), QFileDevice::ReadOwner);
        abre();
        text("txtSec")->setText("Nova");
        ok();
        // The failure is reported under the title "Aviso" and names Config.ini; the window stays
        // open so the clerk can try again.
        QCOMPARE(env->dialogs.lastMessage().title, QString("Aviso"));
        QVERIFY(env->dialogs.lastMessage().text.contains("Config.ini"));
        QVERIFY(w && w->isVisible());
        // The edited value never reached the file, so the key still reads empty.
        QCOMPARE(ini("Secretaria", "nome"), QString());
    }
};

QTEST_MAIN(TstFrmConfigura)
#include "tst_frmconfigura.moc"
