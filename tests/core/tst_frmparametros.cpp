/*
 * Drives the paths window through its own controls and checks what it writes under the Diretorio
 * section of the program's configuration INI. Each test starts from an environment without a
 * database and opens the window through frmParametros::mostra, so w is the same single instance
 * the program would show, and cleanup closes it down. Values are read back either by key with
 * Ler_INI or as the file's raw bytes, so a test can tell a changed value from a file left
 * untouched byte for byte. Dialog answers are queued in env->dialogs.files, and the dialogs and
 * message boxes the window raises are read back from env->dialogs.
 */
#include "core/routines/ProgramFolder.h"
#include "core/routines/Rotinas.h"
#include "core/toolwindows/frmParametros.h"
#include "support/TesteDeJanela.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class TstFrmParametros : public QObject, TesteDeJanela<frmParametros>
{
    Q_OBJECT

    QLineEdit *text(const char *name) { return controle<QLineEdit>(w, name); }
    void click(const char *name) { controle<QPushButton>(w, name)->click(); }
    // Reads one key of the Diretorio section; a missing file, section or key reads as an empty
    // string.
    static QString config(const QString &key) { return Ler_INI("Diretorio", key, ProgramFolder::configIni()); }
    // Raw bytes let a test prove the file was not rewritten at all, not merely rewritten with
    // equal values.
    static QByteArray configBytes() { return TestEnv::readBytes(ProgramFolder::configIni()); }

private slots:
    void init()
    {
        prepara({.openDatabase = false});
        w = frmParametros::mostra();  // the one window of its kind, as the program opens it
    }
    void cleanup() { encerra(); }

    void showsTheThreePaths()
    {
        QCOMPARE(w->windowTitle(), QString("Configurações"));
        // As wide as its form; as tall as its three path boxes need, each
        // at least its own height, so no path is cut below the line.
        QCOMPARE(w->width(), 421);
        // QTRY_VERIFY2 retries until the layout has settled, and it reports the field's name when
        // a box stays too short.
        for (const char *nome : {"Text1", "Text2", "Text3"})
            QTRY_VERIFY2(text(nome)->height() >= text(nome)->minimumSizeHint().height(), nome);
        // With the default environment each field starts with the path that env->file gives for
        // its file name.
        QCOMPARE(text("Text1")->text(), env->file("Verbalia.db"));
        QCOMPARE(text("Text2")->text(), env->file("Verbalia-movel.db"));
        QCOMPARE(text("Text3")->text(), env->file("Number.ini"));
        QCOMPARE(w->focusWidget(), controle<QPushButton>(w, "cmdGravar"));
        QStringList frames;
        for (const char *name : {"Frame1", "Frame3", "Frame4"})
            frames << controle<QGroupBox>(w, name)->title();
        QCOMPARE(frames, QStringList({"Caminho para o Banco de Dados", "Caminho para o Banco de Dados (Backup)", "Caminho para o Arquivo Number.Ini"}));
    }

    void saveWritesTheFieldsAsTyped_data()
    {
        // clang-format off
        QTest::addColumn<QString>("t1");
        QTest::addColumn<QString>("t2");
        QTest::addColumn<QString>("t3");
        // Each row is stored verbatim: backslashes, a comma and a UNC prefix are not escaped, and
        // the empty row must still write empty values rather than skip the keys.
        QTest::newRow("typed by hand") << "/dados/escritorio" << "/media/pendrive/Verbalia.db" << "/rede/Number";
        QTest::newRow("Windows paths kept") << "C:\\Verbalia\\Banco.mdb" << "E:\\Banco, cópia.mdb"
                                            << "\\\\servidor\\pasta\\Number.ini";
        QTest::newRow("empty") << "" << "" << "";
        // clang-format on
    }
    void saveWritesTheFieldsAsTyped()
    {
        QFETCH(QString, t1);
        QFETCH(QString, t2);
        QFETCH(QString, t3);
        text("Text1")->setText(t1);
        text("Text2")->setText(t2);
        text("Text3")->setText(t3);
        click("cmdGravar");
        QCOMPARE(config("caminho"), t1);
        QCOMPARE(config("caminho2"), t2);
        QCOMPARE(config("number"), t3);
        // A successful save closes the window by itself; w reads as null once the window is gone.
        QTRY_VERIFY(!w);
        QVERIFY(env->endRequests.isEmpty());
    }

    void saveAtOnceCreatesMissingKeys()
    {
        // The open window is deleted first so that the reopened one reads a configuration file
        // that no longer exists.
        delete w;
        QVERIFY(QFile::remove(ProgramFolder::configIni()));
        w = frmParametros::mostra();
        // With no file every key reads empty, so the fields open blank.
        QCOMPARE(text("Text1")->text(), QString());
        click("cmdGravar");
        // Saving untouched blank fields must still create all three keys, each written as an empty
        // value.
        QVERIFY(configBytes().contains("caminho="));
        QVERIFY(configBytes().contains("caminho2="));
        QVERIFY(configBytes().contains("number="));
    }

    void cancelAndCloseBoxWriteNothing_data()
    {
        // clang-format off
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancelar") << false;
        QTest::newRow("close box") << true;
        // clang-format on
    }
    void cancelAndCloseBoxWriteNothing()
    {
        QFETCH(bool, closeBox);
        // The snapshot is taken before editing, so an edit that leaked into the file would show up
        // in the comparison.
        const QByteArray before = configBytes();
        text("Text1")->setText("/outro.db");
        if (closeBox)
            w->close();
        else
            click("cmdCancelar");
        QTRY_VERIFY(!w);
        QCOMPARE(configBytes(), before);
    }

    void browseFillsTheFieldAndCancelKeepsIt_data()
    {
        // clang-format off
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("filter");
        QTest::newRow("cmdCaminho") << "cmdCaminho" << "Text1" << "Banco de dados (*.db *.sqlite)";
        QTest::newRow("Command1") << "Command1" << "Text2" << "Banco de dados (*.db *.sqlite)";
        QTest::newRow("Command2") << "Command2" << "Text3" << "Arquivo do contador (*.ini)";
        // clang-format on
    }
    void browseFillsTheFieldAndCancelKeepsIt()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, filter);
        const QString before = text(qPrintable(field))->text();
        // An empty queued answer acts as a cancelled dialog, so the field must keep its earlier
        // text.
        env->dialogs.files << QString();
        click(qPrintable(button));
        QCOMPARE(text(qPrintable(field))->text(), before);
        QCOMPARE(env->dialogs.shown.last().kind, QString("openFile"));
        // The recorded title carries the file filter expected for this button.
        QCOMPARE(env->dialogs.shown.last().title, filter);

        // A non-empty answer fills the matching field, where Text1 maps to key caminho, Text2 to
        // caminho2 and Text3 to number.
        env->dialogs.files << "/mnt/escolhido/arquivo.x";
        click(qPrintable(button));
        QCOMPARE(text(qPrintable(field))->text(), QString("/mnt/escolhido/arquivo.x"));
        // Nothing is written before "Gravar".
        QCOMPARE(config(field == "Text1" ? "caminho" : field == "Text2" ? "caminho2"
                                                                        : "number"),
                 before);
    }

    void failedWriteIsReportedAndTheWindowStays()
    {
        // Leaving only the owner's read bit set makes the save fail.
        QFile::setPermissions(ProgramFolder::configIni(), QFileDevice::ReadOwner);
        text("Text1")->setText("/novo.db");
        click("cmdGravar");
        const auto box = env->dialogs.lastMessage();
        QCOMPARE(box.title, QString("Aviso"));
        QVERIFY(box.text.contains("Config.ini"));
        // On failure the window stays open and the stored caminho keeps its default value.
        QVERIFY(w && w->isVisible());
        QCOMPARE(config("caminho"), env->file("Verbalia.db"));
    }

    void oneWindowAtATime()
    {
        // A second call to mostra returns the open window instead of building another one.
        QCOMPARE(frmParametros::mostra(), w.data());
        QCOMPARE(frmParametros::current(), w.data());
        int count = 0;
        // Counting top-level frmParametros widgets proves that no hidden second instance exists.
        for (QWidget *t : QApplication::topLevelWidgets())
            count += qobject_cast<frmParametros *>(t) != nullptr;
        QCOMPARE(count, 1);
    }
};

QTEST_MAIN(TstFrmParametros)
#include "tst_frmparametros.moc"
