/*
 * Exercises the users window, which keeps three passwords in the password file, one per numbered
 * slot, through PasswordFile. init stores a known password in each slot and opens the window, so
 * every test can check that the slots it did not touch keep their stored value. A change follows
 * one order: choose the slot's radio button, type into that slot's field, press Aplicar, then type
 * the confirmation into Text4 and submit it with Return. Only a matching confirmation writes
 * anything. Slots are read back raw under the Number section, and PasswordFile::verify and admits
 * check what the stored hashes accept.
 */
#include "core/routines/PasswordFile.h"
#include "core/routines/ProgramFolder.h"
#include "core/routines/Rotinas.h"
#include "core/toolwindows/frmUser.h"
#include "support/TesteDeJanela.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class TstFrmUser : public QObject, TesteDeJanela<frmUser>
{
    Q_OBJECT

    QLineEdit *text(int n) { return controle<QLineEdit>(w, QStringLiteral("Text%1").arg(n)); }
    QRadioButton *option(int n) { return controle<QRadioButton>(w, QStringLiteral("Option%1").arg(n)); }
    QPushButton *command1() { return controle<QPushButton>(w, "Command1"); }
    QFrame *frame3() { return controle<QFrame>(w, "Frame3"); }
    // Returns the stored value as it sits in the file, which is a hash and not the password
    // itself.
    static QString slot(int n) { return Ler_INI("Number", PasswordFile::keyOf(n), PasswordFile::path()); }

    void choose(int n) { option(n)->click(); }
    // Besides submitting, this checks the intermediate state, where Aplicar has turned into OK and
    // the confirmation frame is visible.
    void confirm(const QString &text)
    {
        command1()->click();  // "Aplicar"
        QCOMPARE(command1()->text(), QString("OK"));
        QVERIFY(frame3()->isVisible());
        // Clearing first keeps the text of an earlier failed try from being prefixed to the new
        // one.
        controle<QLineEdit>(w, "Text4")->clear();
        QTest::keyClicks(controle<QLineEdit>(w, "Text4"), text);
        QTest::keyClick(controle<QLineEdit>(w, "Text4"), Qt::Key_Return);  // the default button
    }

private slots:
    void init()
    {
        prepara({.openDatabase = false});
        // The three known passwords let tests check afterwards, through admits, which ones still
        // work.
        QVERIFY(PasswordFile::store(1, "um"));
        QVERIFY(PasswordFile::store(2, "dois"));
        QVERIFY(PasswordFile::store(3, "tres"));
        abre();
    }
    void cleanup() { encerra(); }

    void opensWithEverythingDisabledButCancel()
    {
        QCOMPARE(w->windowTitle(), QString("Usuários"));
        QCOMPARE(w->size(), QSize(286, 220));
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(!text(n)->isEnabled());
            QCOMPARE(text(n)->echoMode(), QLineEdit::Password);
            // Stored passwords are hashes: nothing of them is shown.
            QCOMPARE(text(n)->text(), QString());
            QCOMPARE(text(n)->maxLength(), 15);
            QVERIFY(!option(n)->isChecked());
            QCOMPARE(option(n)->text(), QStringLiteral("Usuário %1").arg(n));
        }
        QVERIFY(!command1()->isEnabled());
        QCOMPARE(command1()->text(), QString("Aplicar"));
        QVERIFY(!frame3()->isVisible());
        // Cancelling closes the window without writing, so the first password is still accepted.
        controle<QPushButton>(w, "Command2")->click();
        QTRY_VERIFY(!w);
        QVERIFY(PasswordFile::admits("um"));
    }

    void choosingASlotEnablesOnlyItsBox()
    {
        choose(2);
        QVERIFY(!text(1)->isEnabled());
        QVERIFY(text(2)->isEnabled());
        QVERIFY(!text(3)->isEnabled());
        // Choosing a slot alone does not enable Aplicar; only a key typed into that slot's box
        // does.
        QVERIFY(!command1()->isEnabled());
        // Backspace counts as a typed key.
        QTest::keyClick(text(2), Qt::Key_Backspace);
        QVERIFY(command1()->isEnabled());
    }

    void confirmedPasswordIsWrittenToItsSlotOnly_data()
    {
        // clang-format off
        QTest::addColumn<int>("n");
        QTest::newRow("Usuário 1") << 1;
        QTest::newRow("Usuário 2") << 2;
        QTest::newRow("Usuário 3") << 3;
        // clang-format on
    }
    void confirmedPasswordIsWrittenToItsSlotOnly()
    {
        QFETCH(int, n);
        // The snapshot of all three raw values lets the loop prove that only slot n changed.
        const QString before[] = {slot(1), slot(2), slot(3)};
        choose(n);
        QTest::keyClicks(text(n), "NovaSenha");
        confirm("NovaSenha");
        QTRY_VERIFY(!w);
        for (int i = 1; i <= 3; ++i) {
            if (i == n) {
                // The chosen slot now holds a hash that verifies against the new password.
                QVERIFY(PasswordFile::isHash(slot(i)));
                QVERIFY(PasswordFile::verify(slot(i), "NovaSenha"));
            } else {
                QCOMPARE(slot(i), before[i - 1]);
            }
        }
        QVERIFY(PasswordFile::admits("NovaSenha"));
    }

    void mismatchGoesBackToEditing_data()
    {
        // clang-format off
        QTest::addColumn<QString>("confirmation");
        // Each row must be rejected: the comparison is case-sensitive, a prefix is not enough, and
        // an empty confirmation does not match.
        QTest::newRow("case differs") << "novasenha";
        QTest::newRow("shorter") << "NovaSenh";
        QTest::newRow("empty") << "";
        // clang-format on
    }
    void mismatchGoesBackToEditing()
    {
        QFETCH(QString, confirmation);
        const QString before = slot(2);
        choose(2);
        QTest::keyClicks(text(2), "NovaSenha");
        confirm(confirmation);
        // A mismatch raises a critical warning and writes nothing. The window returns to Aplicar
        // with Text4 emptied and the typed password selected for retyping.
        const auto box = env->dialogs.lastMessage();
        QCOMPARE(box.text, QString("Senha não confere!!!"));
        QCOMPARE(box.title, QString("Aviso"));
        QCOMPARE(box.flags, Msg::Critical);
        QCOMPARE(slot(2), before);
        QVERIFY(w && w->isVisible());
        QCOMPARE(command1()->text(), QString("Aplicar"));
        QVERIFY(!frame3()->isVisible());
        QCOMPARE(controle<QLineEdit>(w, "Text4")->text(), QString());
        QCOMPARE(text(2)->selectedText(), QString("NovaSenha"));

        // A second try that matches is written.
        confirm("NovaSenha");
        QTRY_VERIFY(!w);
        QVERIFY(PasswordFile::verify(slot(2), "NovaSenha"));
    }

    void slotNotTypedIntoKeepsItsPassword()
    {
        const QString before[] = {slot(1), slot(2), slot(3)};
        // Text typed into slot 1 is dropped when slot 2 is chosen. Slot 2's field is still empty,
        // so an empty confirmation matches it, yet slot 2 was never typed into, so no slot
        // changes.
        choose(1);
        QTest::keyClicks(text(1), "digitada");
        choose(2);
        confirm(QString());
        QTRY_VERIFY(!w);
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(slot(i), before[i - 1]);
        QVERIFY(PasswordFile::admits("dois"));
    }

    void longPasswordIsCutToWhatCanBeConfirmed()
    {
        choose(3);
        // With maxLength 15, 20 typed letters become "abcdefghijklmno". The full 20-letter
        // confirmation is still accepted, and the stored hash verifies against the 15-letter text.
        QTest::keyClicks(text(3), "abcdefghijklmnopqrst");
        QCOMPARE(text(3)->text(), QString("abcdefghijklmno"));
        confirm("abcdefghijklmnopqrst");
        QTRY_VERIFY(!w);
        QVERIFY(PasswordFile::verify(slot(3), "abcdefghijklmno"));
    }

    void emptiedSlotIsWrittenEmpty()
    {
        choose(1);
        QTest::keyClicks(text(1), "x");
        // Typing and then erasing marks the slot as typed while leaving it empty. The empty
        // confirmation matches, so the slot is written as an empty string rather than a hash, and
        // "um" stops being accepted.
        QTest::keyClick(text(1), Qt::Key_Backspace);
        confirm(QString());
        QTRY_VERIFY(!w);
        QCOMPARE(slot(1), QString());
        QVERIFY(!PasswordFile::admits("um"));
    }

    void failedWriteIsReportedAndNothingCloses()
    {
        // With the file read-only, the message carries the file name and ends with the handler's
        // name. The window stays open and the old password still works.
        QFile::setPermissions(PasswordFile::path(), QFileDevice::ReadOwner);
        choose(1);
        QTest::keyClicks(text(1), "outra");
        confirm("outra");
        const auto box = env->dialogs.lastMessage();
        QVERIFY(box.text.startsWith("Houve um erro interno:"));
        QVERIFY(box.text.contains("Set.dat"));
        QVERIFY(box.text.endsWith(" / Função Command1_click"));
        QVERIFY(w && w->isVisible());
        QVERIFY(PasswordFile::admits("um"));
        QVERIFY(!PasswordFile::admits("outra"));
    }

    // The program's folder removed while the window is open: the change is
    // told as a file that could not be written, and no folder or file is
    // made in its place.
    void removedProgramFolderIsToldAndNotMadeAgain()
    {
        QVERIFY(QDir(ProgramFolder::path()).removeRecursively());
        choose(2);
        QTest::keyClicks(text(2), "outra");
        confirm("outra");
        const auto box = env->dialogs.lastMessage();
        // The expected path uses native separators because that is how the message shows it; the
        // box text is printed on failure.
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(PasswordFile::path()) + " (a pasta não existe)"),
                 qPrintable(box.text));
        QVERIFY(w && w->isVisible());
        // The failed write must not recreate the folder it needed.
        QVERIFY(!QFileInfo::exists(ProgramFolder::path()));
    }
};

QTEST_MAIN(TstFrmUser)
#include "tst_frmuser.moc"
