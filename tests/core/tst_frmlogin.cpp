/*
 * Qt Test cases for the frmLogin window, driven as a user would drive it: typing into txtPassword,
 * clicking cmdOk, cmdUp, cmdCancel and cmdParam, or pressing Enter and Esc. Each case opens a
 * fresh window with no database open and an empty Splash main-window factory. Before logging in, a
 * case sets up the password slots through PasswordFile, the Config.ini keys through Ler_INI and
 * Grava_INI, file permissions, locks or injected WholeFile write faults. Outcomes are read from
 * the environment's recorded dialogs and end requests, from Database state, and from whether the
 * Splash or frmParametros window is visible.
 */
#include "core/platform/base/Twips.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/files/WholeFile.h"
#include "core/routines/AbreBD.h"
#include "core/routines/PasswordFile.h"
#include "core/routines/ProgramFolder.h"
#include "core/routines/Rotinas.h"
#include "core/startup/Splash.h"
#include "core/startup/frmLogin.h"
#include "core/toolwindows/frmParametros.h"
#include "support/Faults.h"
#include "support/TesteDeJanela.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <cerrno>

class TstFrmLogin : public QObject, TesteDeJanela<frmLogin>
{
    Q_OBJECT

    QLineEdit *password() { return c<QLineEdit>("txtPassword"); }
    // Clears first so each call replaces the password instead of appending to it; keyClicks sends
    // real key events through the line edit.
    void type(const QString &text)
    {
        password()->clear();
        QTest::keyClicks(password(), text);
    }
    void entrar() { c<QPushButton>("cmdOk")->click(); }
    // Reads a key of the Diretorio section of Config.ini in the program folder; the tests treat
    // caminho and caminho2 as the two choices and caminhogeral as the one copied from the choice.
    static QString config(const QString &key) { return Ler_INI("Diretorio", key, ProgramFolder::configIni()); }
    static bool splashShown() { return Splash::current() && Splash::current()->isVisible(); }
    static bool pathsShown() { return frmParametros::current() && frmParametros::current()->isVisible(); }
    // Raw bytes, so a test can show the file was left byte for byte unchanged.
    static QByteArray configBytes() { return TestEnv::readBytes(ProgramFolder::configIni()); }

private slots:
    void init()
    {
        prepara({.openDatabase = false});
        // Cleared before the window opens; a successful login is then judged by the splash being
        // visible.
        Splash::setMainWindowFactory({});
        abre();
    }
    void cleanup() { encerra(); }

    void opensCollapsedOnTheLocalDatabase()
    {
        // Twips::toPixels turns the form's twip sizes into pixels, and the next line pins the
        // result at 397 by 217.
        QCOMPARE(w->size(), QSize(Twips::toPixels(5955), Twips::toPixels(3255)));
        QCOMPARE(w->size(), QSize(397, 217));
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        auto *combo = c<QComboBox>("Combo");
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QString("DESKTOP LOCAL"));
        QCOMPARE(combo->itemText(1), QString("DISPOSITIVO MÓVEL"));
        QVERIFY(!combo->isEditable());
        // Collapsed at first: the database combo stays hidden until cmdUp expands the panel.
        QVERIFY(!combo->isVisible());
        auto *text1 = c<QLineEdit>("Text1");
        QCOMPARE(text1->text(), QString("LBT"));
        QVERIFY(!text1->isEnabled());
        QCOMPARE(password()->echoMode(), QLineEdit::Password);
        QCOMPARE(password()->maxLength(), 15);
        // Focus starts in the password box, and cmdOk being the default button is what lets Enter
        // log in.
        QCOMPARE(w->focusWidget(), password());
        QVERIFY(c<QPushButton>("cmdOk")->isDefault());
        QCOMPARE(c<QPushButton>("cmdOk")->text(), QString("Entrar"));
        QCOMPARE(c<QPushButton>("cmdCancel")->text(), QString("Cancelar"));
        QCOMPARE(c<QPushButton>("cmdParam")->text(), QString("Parâmetros"));
        QStringList labels;
        // All the labels share the name Label, so they are compared as one list in child order.
        for (auto *l : w->findChildren<QLabel *>("Label"))
            labels << l->text();
        QCOMPARE(labels, QStringList({"Verbalia 2014", "Login", "Usuário:", "Senha:", "Banco de Dados"}));
    }

    void panelExpandsAndCollapses()
    {
        auto *up = c<QPushButton>("cmdUp");
        QCOMPARE(up->text(), QString(">>"));
        up->click();
        // Expanding grows the height from 3255 to 4335 twips and flips the button text; the width
        // is not checked.
        QCOMPARE(w->height(), Twips::toPixels(4335));
        QCOMPARE(up->text(), QString("<<"));
        QVERIFY(c<QComboBox>("Combo")->isVisible());
        up->click();
        QCOMPARE(w->height(), Twips::toPixels(3255));
        QCOMPARE(up->text(), QString(">>"));
    }

    void passwordBoxTurnsYellowWhileFocused()
    {
        // The application palette's base colour for the box is what it must return to on focus
        // out.
        const QColor normal = QApplication::palette(password()).color(QPalette::Base);
        // Focus events are sent straight to the box instead of moving real focus, so the check
        // does not depend on the window being active.
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(password(), &in);
        QCOMPARE(password()->palette().color(QPalette::Base), QColor(Qt::yellow));
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(password(), &out);
        QCOMPARE(password()->palette().color(QPalette::Base), normal);
    }

    void eachSlotAdmitsAndCaseCounts_data()
    {
        // clang-format off
        QTest::addColumn<int>("slot");
        // Each of the three slots is tried alone, and any of them must admit its password.
        QTest::newRow("valor1") << 1;
        QTest::newRow("valor2") << 2;
        QTest::newRow("valor3") << 3;
        // clang-format on
    }
    void eachSlotAdmitsAndCaseCounts()
    {
        QFETCH(int, slot);
        QVERIFY(PasswordFile::store(slot, "Segredo9"));

        // Lower case first: a password that differs only in case must be refused.
        type("segredo9");
        entrar();
        const auto box = env->dialogs.lastMessage();
        QCOMPARE(box.text, QString("Invalid Password, try again!"));
        QCOMPARE(box.title, QString("Login"));
        QCOMPARE(box.flags, Msg::OKOnly);
        // The wrong password is left selected, so the next typing replaces it.
        QCOMPARE(password()->selectedText(), QString("segredo9"));
        QVERIFY(w && w->isVisible());
        QVERIFY(!Database::isOpen());
        QVERIFY(!splashShown());

        type("Segredo9");
        entrar();
        // Still a single message, the earlier refusal: the right password adds none.
        QCOMPARE(env->dialogs.messages().size(), 1);
        QVERIFY(Database::isOpen());
        QVERIFY(splashShown());
        // On success the login window goes away without asking the program to end.
        QTRY_VERIFY(!w);
        QVERIFY(env->endRequests.isEmpty());
    }

    void emptyPasswordAndEnter()
    {
        // A fresh installation: every slot empty, Enter with an empty box admits.
        QTest::keyClick(password(), Qt::Key_Return);
        QVERIFY(env->dialogs.messages().isEmpty());
        QVERIFY(splashShown());
    }

    void emptyPasswordRefusedOnceOneIsSet()
    {
        QVERIFY(PasswordFile::store(2, "abc"));
        // Setting only slot 2 is enough to make the empty password wrong.
        QTest::keyClick(password(), Qt::Key_Return);
        QCOMPARE(env->dialogs.lastMessage().text, QString("Invalid Password, try again!"));
        QVERIFY(!splashShown());
    }

    void choiceIsCopiedIntoCaminhogeral_data()
    {
        // clang-format off
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::newRow("DESKTOP LOCAL") << 0 << "caminho";
        QTest::newRow("DISPOSITIVO MÓVEL") << 1 << "caminho2";
        // clang-format on
    }
    void choiceIsCopiedIntoCaminhogeral()
    {
        QFETCH(int, index);
        QFETCH(QString, key);
        // Creating the mobile database file means that either choice names a database that exists.
        QVERIFY(Database::create(env->file("Verbalia-movel.db")));
        // Edited by hand: overwritten by the choice.
        QVERIFY(Grava_INI("Diretorio", "caminhogeral", env->file("outro.db"), ProgramFolder::configIni()));
        // Read before login: the expected value is whatever the chosen entry's key already holds.
        const QString expected = config(key);
        QVERIFY(!expected.isEmpty());

        c<QPushButton>("cmdUp")->click();
        c<QComboBox>("Combo")->setCurrentIndex(index);
        entrar();
        // The choice reaches Config.ini, the global path and the opened database alike, replacing
        // the hand-edited value.
        QCOMPARE(config("caminhogeral"), expected);
        QCOMPARE(gCaminhoBanco(), expected);
        QCOMPARE(Database::path(), expected);
        QVERIFY(splashShown());
    }

    void escEndsTheProgram_data()
    {
        // clang-format off
        QTest::addColumn<bool>("expanded");
        QTest::newRow("collapsed") << false;
        QTest::newRow("expanded") << true;
        // clang-format on
    }
    void escEndsTheProgram()
    {
        QFETCH(bool, expanded);
        // Esc must end the program whether or not the panel is expanded.
        if (expanded)
            c<QPushButton>("cmdUp")->click();
        type("qualquer");
        // A snapshot taken after typing, to show that Esc writes nothing to Config.ini.
        const QByteArray before = configBytes();
        QTest::keyClick(password(), Qt::Key_Escape);
        // endRequests records the exit codes asked for; Esc and Cancel both ask for 0.
        QCOMPARE(env->endRequests, QList<int>({0}));
        QTRY_VERIFY(!w);
        QCOMPARE(configBytes(), before);
        QVERIFY(env->dialogs.shown.isEmpty());
        QVERIFY(!Database::isOpen());
    }

    void cancelEndsTheProgram()
    {
        c<QPushButton>("cmdCancel")->click();
        QCOMPARE(env->endRequests, QList<int>({0}));
        QTRY_VERIFY(!w);
    }

    void databaseNotFoundLeavesThePathsWindowAlone_data()
    {
        // clang-format off
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<int>("error");
        QTest::newRow("file missing") << "ausente.db" << 3024;
        QTest::newRow("folder missing") << "pasta/ausente.db" << 3044;
        QTest::newRow("empty path") << "" << 3044;
        QTest::newRow("the older program's path") << "C:\\Adiant\\dados.mdb" << 3024;
        // clang-format on
    }
    void databaseNotFoundLeavesThePathsWindowAlone()
    {
        QFETCH(QString, caminho);
        // The empty path and a path starting with C: are written unchanged; any other is placed in
        // the test environment folder.
        const QString path = caminho.isEmpty() || caminho.startsWith("C:") ? caminho : env->file(caminho);
        QVERIFY(Grava_INI("Diretorio", "caminho", path, ProgramFolder::configIni()));
        entrar();
        // Even a database that is not found is recorded as caminhogeral.
        QCOMPARE(config("caminhogeral"), path);
        QVERIFY(pathsShown());
        // It says in a line of its own which database was not found.
        auto *linha = controle<QLabel>(frmParametros::current(), "lblNaoEncontrado");
        QVERIFY(linha->isVisible());
        // An empty path is reported in its own words rather than as a blank name; other paths are
        // shown with native separators.
        QCOMPARE(linha->text(), QString("Banco de dados não encontrado: %1. Informe o caminho correto.").arg(path.isEmpty() ? "nenhum caminho informado" : QDir::toNativeSeparators(path)));
        QVERIFY(!splashShown());
        QTRY_VERIFY(!w);
        // No message box: the paths window's line is the only report, and no error number is left
        // behind.
        QVERIFY(env->dialogs.messages().isEmpty());
        QVERIFY(!Database::isOpen());
        QCOMPARE(Err::number(), 0);
        // Guards the premise: the path really does not exist.
        QVERIFY(!QFile::exists(path) || path.isEmpty());
        QVERIFY(env->endRequests.isEmpty());

        // Closing it, in any way, ends the program.
        frmParametros::current()->close();
        QCOMPARE(env->endRequests, QList<int>({0}));
    }

    void otherOpeningFailureIsShownThenEnds_data()
    {
        // clang-format off
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("words");
        QTest::newRow("not a database") << "texto" << 3343 << "Formato de banco de dados não reconhecido";
        // Named with the permission it lacks, not blamed on its folder or the network.
        QTest::newRow("no read permission") << "sem leitura" << 75
                                            << "existe, mas não pode ser lido (sem permissão de leitura)";
        // clang-format on
    }
    void otherOpeningFailureIsShownThenEnds()
    {
        QFETCH(QString, fault);
        QFETCH(int, number);
        QFETCH(QString, words);
        // Default target: a file of 200 repeated text lines that is not a database.
        QString bad = env->file("texto.db");
        if (fault == "texto") {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("isto não é um banco de dados\n").repeated(200));
        } else {
            bad = env->file("Verbalia.db");
            // Write-only owner permission leaves the real database present but unreadable.
            QVERIFY(QFile::setPermissions(bad, QFileDevice::WriteOwner));
        }
        QVERIFY(Grava_INI("Diretorio", "caminho", bad, ProgramFolder::configIni()));
        entrar();
        // Restored before any assertion can fail, so a failing check still leaves the file
        // readable for later cases.
        QFile::setPermissions(bad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(env->dialogs.messages().size(), 1);
        const auto box = env->dialogs.lastMessage();
        QVERIFY2(box.text.startsWith(QString("Houve um erro interno:\n\nNúmero do erro:%1\n").arg(number)),
                 qPrintable(box.text));
        // The message must name the file in native form and carry the row's words about why it
        // failed.
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(bad)) && box.text.contains(words), qPrintable(box.text));
        QVERIFY2(!box.text.contains("rede") && !box.text.contains("pasta dele pode"), qPrintable(box.text));
        QVERIFY(box.text.endsWith(" / Função Abre_Banco"));
        QCOMPARE(box.flags, Msg::Exclamation);
        // This failure ends the program with code 1, not 0, and shows neither the splash nor the
        // paths window.
        QCOMPARE(env->endRequests, QList<int>({1}));
        QVERIFY(!splashShown());
        QVERIFY(!pathsShown());
        QTRY_VERIFY(!w);
    }

    void failedWriteOfCaminhogeralOpensNothing()
    {
        // caminhogeral still names a good database: it must not be opened silently.
        QVERIFY(Database::create(env->file("Verbalia-movel.db")));
        // Precondition: caminhogeral already names the existing local database, which is why the
        // failed write must not fall back to it.
        QCOMPARE(config("caminhogeral"), env->file("Verbalia.db"));
        // Config.ini is made read-only, so writing the choice of index 1 fails.
        QFile::setPermissions(ProgramFolder::configIni(), QFileDevice::ReadOwner);
        c<QPushButton>("cmdUp")->click();
        c<QComboBox>("Combo")->setCurrentIndex(1);
        entrar();
        const auto box = env->dialogs.lastMessage();
        QVERIFY(box.text.startsWith("Houve um erro interno:"));
        QVERIFY(box.text.contains("Config.ini"));
        QVERIFY(box.text.endsWith(" / Função cmdOk_click"));
        QVERIFY(!Database::isOpen());
        QVERIFY(!splashShown());
        // The login stays open for another try, and nothing asks the program to end.
        QVERIFY(w && w->isVisible());
        QVERIFY(env->endRequests.isEmpty());
    }

    // The database chosen is the one caminhogeral already names: the key is
    // not written again, so a full disk or a Config.ini the clerk may not
    // write keeps nobody out; choosing the other database still needs the
    // write, and is refused with the file and why.
    void theSamePathEntersWhereConfigIniCannotBeWritten_data()
    {
        // clang-format off
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("why");  // as the refusal of the other database says
        QTest::newRow("full disk") << "disco cheio" << "(disco cheio)";
        QTest::newRow("Config.ini read-only") << "somente leitura" << "(sem permissão de gravação)";
        // clang-format on
    }
    void theSamePathEntersWhereConfigIniCannotBeWritten()
    {
        QFETCH(QString, fault);
        QFETCH(QString, why);
        QVERIFY(Database::create(env->file("Verbalia-movel.db")));
        // Both keys name the same database at the start, so choosing index 0 needs no write.
        QCOMPARE(config("caminhogeral"), config("caminho"));
        QStringList escritos;
        // The hook records every path WholeFile is asked to write; for the full-disk row it
        // returns ENOSPC, otherwise 0.
        WholeFile::setFault([&escritos, fault](const QString &path) {
            escritos << path;
            return fault == "disco cheio" ? ENOSPC : 0;
        });
        // The guard removes the hook however the test leaves, including through a failed check.
        const auto semFalha = qScopeGuard([] { WholeFile::setFault({}); });
        if (fault == "somente leitura")
            QVERIFY(QFile::setPermissions(ProgramFolder::configIni(), QFileDevice::ReadOwner));
        // Taken after the fault is in place, to show the second login leaves the file unchanged.
        const QByteArray before = configBytes();

        c<QPushButton>("cmdUp")->click();
        c<QComboBox>("Combo")->setCurrentIndex(1);
        entrar();
        QCOMPARE(env->dialogs.messages().size(), 1);
        const QString refused = env->dialogs.lastMessage().text;
        QVERIFY2(refused.contains(QDir::toNativeSeparators(ProgramFolder::configIni())) && refused.contains(why),
                 qPrintable(refused));
        QVERIFY(!Database::isOpen());
        QVERIFY(w && w->isVisible());

        // Cleared so that the second login is judged on its own.
        env->dialogs.clear();
        escritos.clear();
        c<QComboBox>("Combo")->setCurrentIndex(0);
        entrar();
        QVERIFY2(env->dialogs.messages().isEmpty(), qPrintable(env->dialogs.messageTexts().join("\n")));
        // For the unchanged choice no write is even attempted.
        QVERIFY(escritos.isEmpty());
        QCOMPARE(configBytes(), before);
        QCOMPARE(Database::path(), env->file("Verbalia.db"));
        QVERIFY(splashShown());
        QTRY_VERIFY(!w);
        QVERIFY(env->endRequests.isEmpty());
    }

    void unreadableSettingsFileRefusesEveryLogin_data()
    {
        // clang-format off
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("how");
        // Every way Faults knows to make a file unreadable is applied to both files.
        for (const QString file : {"Set.dat", "Config.ini"})
            for (const QString &how : Faults::unreadableWays())
                QTest::newRow(qPrintable(file + ", " + how)) << file << how;
        // A password file that is there but damaged (emptied by a full
        // disk, cut short, without its slots) is refused the same way; so
        // is one cut after its first slot, whose empty slots would
        // otherwise read as a new installation.
        for (const QString how : {"vazio", "só linhas em branco", "sem as senhas", "senha cortada", "só o usuário 1"})
            QTest::newRow(qPrintable("Set.dat, " + how)) << "Set.dat" << how;
        // clang-format on
    }
    void unreadableSettingsFileRefusesEveryLogin()
    {
        QFETCH(QString, file);
        QFETCH(QString, how);
        const QString path = env->file(file);
        // The empty password is always tried; with Set.dat the stored correct one is tried too, so
        // even the right password must be refused.
        QStringList typed{QString()};
        if (file == "Set.dat") {
            QVERIFY(PasswordFile::store(1, "Segredo9"));
            typed << "Segredo9";
        }
        const QByteArray whole = TestEnv::readBytes(path);
        // The damaged contents; for senha cortada the real file is kept up to 40 bytes past the
        // start of valor1=.
        const QMap<QString, QByteArray> damaged{{"vazio", QByteArray()},
                                                {"só linhas em branco", "\r\n  \r\n"},
                                                {"sem as senhas", "[Number]\r\n"},
                                                {"senha cortada", whole.left(whole.indexOf("valor1=") + 40)},
                                                {"só o usuário 1", "[Number]\nvalor1="}};
        if (damaged.contains(how)) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(damaged.value(how));
        } else if (!Faults::makeUnreadable(path, how)) {
            // Skipped where permissions do not stop the running user from reading the file.
            QSKIP("this user reads the file whatever its permissions");
        }
        for (const QString &t : typed) {
            env->dialogs.clear();
            type(t);
            entrar();
            const auto msgs = env->dialogs.messages();
            QCOMPARE(msgs.size(), 1);
            // Error 75 is expected for both a damaged file and an unreadable one.
            QVERIFY2(msgs[0].text.startsWith("Houve um erro interno:\n\nNúmero do erro:75\n"), qPrintable(msgs[0].text));
            // A file that cannot be read is told so; one that is read but
            // damaged is to be restored, whatever its permissions.
            if (damaged.contains(how)) {
                QVERIFY2(msgs[0].text.contains(QDir::toNativeSeparators(path)
                                               + " pode ser lido, mas está incompleto ou danificado"),
                         qPrintable(msgs[0].text));
                QVERIFY2(!msgs[0].text.contains("permissão"), qPrintable(msgs[0].text));
            } else {
                QVERIFY2(msgs[0].text.contains(QDir::toNativeSeparators(path) + " existe, mas não pode ser lido"),
                         qPrintable(msgs[0].text));
            }
            // The report names cmdOk_click, and the login stays open with no database, splash or
            // paths window.
            QVERIFY(msgs[0].text.endsWith(" / Função cmdOk_click"));
            QVERIFY(!Database::isOpen());
            QVERIFY(!splashShown());
            QVERIFY(!pathsShown());
            QVERIFY(w && w->isVisible());
            QVERIFY(env->endRequests.isEmpty());
        }
    }

    void legacyPasswordThatCannotBeProtectedIsTold()
    {
        // Plain text written straight into the slots, the form a legacy password file holds.
        QVERIFY(Grava_INI(PasswordFile::path(),
                          {{"Number", "valor1", "velha"}, {"Number", "valor2", ""}, {"Number", "valor3", ""}}));
        // Read-only, so the file cannot be rewritten once the password is accepted.
        QFile::setPermissions(PasswordFile::path(), QFileDevice::ReadOwner);
        type("velha");
        entrar();
        const auto msgs = env->dialogs.messages();
        QCOMPARE(msgs.size(), 1);
        QCOMPARE(msgs[0].title, QString("Aviso"));
        QCOMPARE(msgs[0].flags, Msg::Exclamation);
        QVERIFY(msgs[0].text.startsWith("A senha foi aceita, mas não pôde ser protegida"));
        QVERIFY(msgs[0].text.contains(QDir::toNativeSeparators(PasswordFile::path())));
        // A warning, not a refusal: the login still goes on.
        QVERIFY(Database::isOpen());
        QVERIFY(splashShown());
        // The slot keeps its plain value, since the file could not be rewritten.
        QCOMPARE(Ler_INI("Number", "valor1", PasswordFile::path()), QString("velha"));
    }

    void databaseInUseKeepsTheLoginOpen()
    {
        // A shortened busy timeout keeps the attempt against the locked file from waiting long.
        Database::setBusyTimeout(200);
        // Held through a unique_ptr so the lock can be released partway through the test with
        // reset.
        auto lock = std::make_unique<Faults::ExclusiveLock>(env->file("Verbalia.db"));
        QVERIFY(lock->held());
        entrar();
        const auto msgs = env->dialogs.messages();
        QCOMPARE(msgs.size(), 1);
        QCOMPARE(msgs[0].text, QString("O banco de dados está em uso por outro computador. Tente novamente em "
                                       "instantes."));
        QCOMPARE(msgs[0].title, QString("Aviso"));
        QCOMPARE(msgs[0].flags, Msg::Exclamation);
        QVERIFY(!Database::isOpen());
        QVERIFY(!splashShown());
        QVERIFY(!pathsShown());
        QVERIFY(w && w->isVisible());
        QVERIFY(env->endRequests.isEmpty());
        // The busy case leaves no error number set.
        QCOMPARE(Err::number(), 0);

        // Once the other computer is done, "Entrar" again opens it.
        lock.reset();
        entrar();
        // Still only the earlier warning: the second attempt adds no message.
        QCOMPARE(env->dialogs.messages().size(), 1);
        QVERIFY(Database::isOpen());
        QVERIFY(splashShown());
    }

    void readOnlyDatabaseIsToldThenOpensForConsultation_data()
    {
        // clang-format off
        QTest::addColumn<bool>("folder");
        QTest::newRow("read-only file") << false;
        QTest::newRow("read-only folder") << true;
        // clang-format on
    }
    void readOnlyDatabaseIsToldThenOpensForConsultation()
    {
        QFETCH(bool, folder);
        QVERIFY(QDir().mkpath(env->file("servidor")));
        const QString path = env->file("servidor/Verbalia.db");
        QVERIFY(Database::create(path));
        QVERIFY(Grava_INI("Diretorio", "caminho", path, ProgramFolder::configIni()));
        // Either the database file or its folder is made read-only, then restored right after
        // login so a failing check cannot leave it locked.
        const QString locked = folder ? env->file("servidor") : path;
        const QFile::Permissions before = QFile::permissions(locked);
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        entrar();
        QFile::setPermissions(locked, before);
        const auto msgs = env->dialogs.messages();
        QCOMPARE(msgs.size(), 1);
        QCOMPARE(msgs[0].title, QString("Aviso"));
        QCOMPARE(msgs[0].flags, Msg::Exclamation);
        QVERIFY(msgs[0].text.startsWith("O banco de dados " + QDir::toNativeSeparators(path) + " é somente leitura"));
        QVERIFY(msgs[0].text.endsWith("ele pode ser consultado, mas nada poderá ser gravado."));
        QVERIFY(Database::isOpen());
        // The database is opened, but only in read-only mode.
        QVERIFY(Database::isReadOnly());
        QVERIFY(splashShown());
    }

    void parametersOpenBesideTheLogin()
    {
        c<QPushButton>("cmdUp")->click();
        c<QPushButton>("cmdParam")->click();
        QVERIFY(pathsShown());
        // A second cmdParam click must bring back this same window, not open another.
        frmParametros *first = frmParametros::current();
        QVERIFY(controle<QLabel>(first, "lblNaoEncontrado")->isHidden());
        c<QPushButton>("cmdParam")->click();
        QCOMPARE(frmParametros::current(), first);
        QVERIFY(w->isVisible());
        // It stays when the login succeeds, and closing it then ends nothing.
        entrar();
        QVERIFY(splashShown());
        QVERIFY(pathsShown());
        first->close();
        // Unlike the not-found case, closing it after a successful login asks for no exit.
        QVERIFY(env->endRequests.isEmpty());
    }
};

QTEST_MAIN(TstFrmLogin)
#include "tst_frmlogin.moc"
