/*
 * Drives the start-up splash on its real timers and checks what it leaves behind. Each test gets a
 * fresh TestEnv, whose scripted dialogs record every box. Tests can install a main-window factory,
 * which the splash calls when it builds the main window; those factories capture the test's
 * locals. The Creation snapshot records the splash's state at the moment the factory runs. The
 * checks cover the splash's layout and timers, how it goes on when its picture is missing, when
 * the main window is built and when the splash closes, and that closing the main window closes the
 * remaining windows and the database.
 */
#include "advances/main/frmOficce.h"
#include "core/platform/base/Twips.h"
#include "core/platform/database/Database.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/routines/AbreBD.h"
#include "core/routines/ProgramFolder.h"
#include "core/startup/Splash.h"
#include "core/toolwindows/frmPDF.h"
#include "core/toolwindows/frmParametros.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

// The start-up timeline runs on real timers: each timeline test takes
// about four and a half seconds.
class TstSplash : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Filled inside a main-window factory, so it shows the splash exactly as it was when the main
    // window was built; an at of -1 means no factory call was recorded.
    struct Creation
    {
        qint64 at = -1;  // ms after the splash loaded
        bool splashVisible = false;
        bool splashOnTop = false;
        QString status;
        int imagePosition = 0;
    };

    // Shorthands that fix controle's type argument for the labels and timers the tests look up by
    // object name.
    static QLabel *label(QWidget *w, const char *name) { return controle<QLabel>(w, name); }
    static QTimer *timer(QWidget *w, const char *name) { return controle<QTimer>(w, name); }

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    // The factory is cleared first because the test factories capture stack locals by reference,
    // and a late tick would otherwise call into a finished test's frame.
    void cleanup()
    {
        Splash::setMainWindowFactory({});
        TestEnv::deleteWindows();
        // Qt stacks override cursors and each restore pops only one, so this loops until none is
        // left for the next test.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        env.reset();
    }

    void loadPlacesThePictureAndTheVersion()
    {
        QPointer<Splash> s = new Splash;
        s->show();
        QCOMPARE(s->size(), QSize(540, 299));
        QVERIFY(s->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(s->imagePosition(), Splash::ImageStart);
        auto *image = label(s, "Image1");
        // The picture starts left of its strip, at a negative twips offset converted to pixels;
        // each tick of Timer1 then adds ImageStep to its position.
        QCOMPARE(image->x(), Twips::toPixels(-10150));
        QCOMPARE(image->pixmap().size(), QSize(677, 5));
        QCOMPARE(controle<QWidget>(s, "Picture1")->geometry(), QRect(0, 240, 540, 5));
        QCOMPARE(label(s, "lblVersion")->text(), QString("Version 4.0.2"));
        QCOMPARE(label(s, "lblStatus")->text(), QString("Aguarde Carregando Controles..."));
        QStringList titles;
        for (auto *l : s->findChildren<QLabel *>("Label2"))
            titles << l->text();
        QCOMPARE(titles, QStringList({"Verbalia", "Verbalia"}));
        // The splash holds a wait cursor while loading; after close it must be gone, as the end of
        // this test checks.
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Timer1 moves the picture every 100 ms, and Timer2 ends the splash after 4000 ms. Timer3
        // stays idle until the first tick arms it for 3000 ms.
        QCOMPARE(timer(s, "Timer1")->interval(), 100);
        QCOMPARE(timer(s, "Timer2")->interval(), 4000);
        QCOMPARE(timer(s, "Timer3")->interval(), 3000);
        QVERIFY(timer(s, "Timer1")->isActive());
        QVERIFY(timer(s, "Timer2")->isActive());
        QVERIFY(!timer(s, "Timer3")->isActive());
        QVERIFY(env->dialogs.messages().isEmpty());

        // The first tick moves the picture and arms Timer3.
        QTRY_VERIFY_WITH_TIMEOUT(timer(s, "Timer3")->isActive(), 1000);
        QVERIFY(s->imagePosition() >= Splash::ImageStart + Splash::ImageStep);
        s->close();
        // The QPointer only becomes null once the splash is deleted, so closing must also destroy
        // it.
        QTRY_VERIFY(!s);
        QVERIFY(!QApplication::overrideCursor());
    }

    void missingPictureIsReportedAndTheSplashGoesOn()
    {
        // The picture is removed before construction, so the failure shows up as a box while the
        // constructor runs. The splash still starts its timers, but leaves the version label empty
        // and no wait cursor behind.
        QVERIFY(QFile::remove(ProgramFolder::file("progress.gif")));
        QPointer<Splash> s = new Splash;
        const auto box = env->dialogs.lastMessage();
        QVERIFY(box.text.startsWith("Houve um erro interno:\n\nNúmero do erro:53\n"));
        QVERIFY(box.text.endsWith(" / Função Load"));
        QCOMPARE(label(s, "lblVersion")->text(), QString());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(timer(s, "Timer1")->isActive());
        QVERIFY(timer(s, "Timer2")->isActive());
    }

    void timelineShowsTheMainWindowOnceThenCloses()
    {
        // Set to a value other than 1, so the reset the start-up makes can be seen at the end.
        gFiltroLista() = 3;
        QList<Creation> creations;
        QPointer<frmOficce> main;
        QElapsedTimer clock;
        Splash::setMainWindowFactory([&] {
            main = new frmOficce;
            Splash *s = Splash::current();
            creations << Creation{clock.elapsed(), s && s->isVisible(),
                                  s && (s->windowFlags() & Qt::WindowStaysOnTopHint),
                                  s ? label(s, "lblStatus")->text() : QString(), s ? s->imagePosition() : 0};
            return main.data();
        });
        clock.start();
        QPointer<Splash> s = new Splash;
        s->show();
        qint64 closedAt = -1;
        // Records the moment the splash is destroyed, to compare with the factory call.
        connect(s, &QObject::destroyed, this, [&] { closedAt = clock.elapsed(); });

        // A 7000 ms wait covers Timer2's 4000 ms with margin for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!s, 7000);
        QCOMPARE(creations.size(), 1);
        const Creation c = creations.first();
        // Timer3 is armed at the first 100 ms tick and fires 3000 ms later, so about 3100 ms. The
        // 3900 ceiling leaves room for a busy machine.
        QVERIFY2(c.at >= 3000 && c.at <= 3900, qPrintable(QString::number(c.at)));
        QVERIFY(c.splashVisible);
        QVERIFY(c.splashOnTop);
        QCOMPARE(c.status, QString("Finalizando o Processo..."));
        // About thirty ticks of 200 twips by then (fewer on a busy machine).
        QVERIFY2(c.imagePosition >= Splash::ImageStart + 20 * Splash::ImageStep
                     && c.imagePosition <= Splash::ImageStart + 32 * Splash::ImageStep,
                 qPrintable(QString::number(c.imagePosition)));
        // The splash must outlive the factory call and close near Timer2's 4000 ms, with up to one
        // extra second allowed.
        QVERIFY2(closedAt >= 3990 && closedAt <= 5000 && closedAt > c.at, qPrintable(QString::number(closedAt)));

        // The main window has no parent, so it survives the splash's deletion.
        QVERIFY(main && main->isVisible());
        QVERIFY(!main->parentWidget());
        QCOMPARE(gFiltroLista(), 1);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!Splash::current());
        QVERIFY(env->dialogs.messages().isEmpty());
    }

    // The factory runs around 3100 ms and sleeps 1500 ms, returning after 4000 ms. The sleep
    // blocks the event loop, so Timer2's end can only take effect once the factory returns, within
    // 400 ms of loadedAt.
    void slowMainWindowKeepsTheSplashInFrontUntilItHasLoaded()
    {
        QElapsedTimer clock;
        qint64 loadedAt = -1;
        int created = 0;
        bool onTopWhileLoading = false;
        Splash::setMainWindowFactory([&] {
            ++created;
            auto *main = new frmOficce;
            onTopWhileLoading = Splash::current() && Splash::current()->isVisible()
                && (Splash::current()->windowFlags() & Qt::WindowStaysOnTopHint);
            QThread::msleep(1500);  // a long loading, past the splash's four seconds
            loadedAt = clock.elapsed();
            return main;
        });
        clock.start();
        QPointer<Splash> s = new Splash;
        s->show();
        qint64 closedAt = -1;
        connect(s, &QObject::destroyed, this, [&] { closedAt = clock.elapsed(); });

        QTRY_VERIFY_WITH_TIMEOUT(!s, 8000);
        QCOMPARE(created, 1);
        QVERIFY(onTopWhileLoading);
        QVERIFY(loadedAt > 4000);
        QVERIFY2(closedAt >= loadedAt && closedAt - loadedAt < 400,
                 qPrintable(QStringLiteral("%1 %2").arg(loadedAt).arg(closedAt)));
    }

    // A main window that tells a failure while it loads (a damaged
    // database) keeps the program going when the splash closes behind the
    // box: the box is no window of its own, and the main window follows it.
    void aBoxOfTheMainWindowWhileItLoadsDoesNotEndTheProgram()
    {
        QPointer<QWidget> main;
        Splash::setMainWindowFactory([&] {
            main = new QWidget;
            main->setObjectName(QStringLiteral("principal"));
            Dialogs::message(main, QStringLiteral("O banco de dados está danificado."), Msg::OKOnly, QString());
            return main.data();
        });
        // The clerk reads the box past the splash's end.
        env->dialogs.onMessage = [](const ScriptedDialogs::Shown &) { QTest::qWait(1500); };
        QPointer<Splash> s = new Splash;
        s->show();
        // The program's own loop, which ends by itself when its last window
        // closes; here only when the main window has been up a while.
        QTimer::singleShot(7000, qApp, [] { QCoreApplication::exit(42); });
        // exec returns 42 only if nothing quit the loop before the 7000 ms timer. If the splash
        // closing behind the box had ended the program, exec would have returned earlier with
        // another code.
        QCOMPARE(QCoreApplication::exec(), 42);
        QVERIFY(!s);
        QCOMPARE(env->dialogs.messages().size(), 1);
        QVERIFY(main && main->isVisible());
        // The quit-on-last-window setting is still on, so the program did not survive by switching
        // it off.
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        delete main.data();
    }

    // All three windows must be destroyed, the database must end closed, and TestEnv must record
    // exactly one end request, with code 0.
    void closingTheMainWindowClosesEverythingAndEnds()
    {
        QVERIFY(Database::isOpen());
        QPointer<frmOficce> main = new frmOficce;
        main->show();
        QPointer<frmPDF> other = new frmPDF;
        other->show();
        QPointer<frmParametros> paths = frmParametros::mostra();
        main->close();
        QTRY_VERIFY(!main);
        QTRY_VERIFY(!other);
        QTRY_VERIFY(!paths);
        QVERIFY(!Database::isOpen());
        QCOMPARE(env->endRequests, QList<int>({0}));
    }
};

QTEST_MAIN(TstSplash)
#include "tst_splash.moc"
