#include "core/routines/ProgramFolder.h"
#include "core/routines/Timbre.h"
#include "core/startup/Inicio.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QImage>
#include <QTest>

// The arms printed on the documents: a file of the program's folder that
// the office may replace, with the shipped neutral arms in its place
// while it is missing or unreadable.
class TstReportLetterhead : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    static QByteArray contents(const QString &path) { return TestEnv::readBytes(path); }

private slots:
    void init() { env = std::make_unique<TestEnv>(TestEnv::Options{.openDatabase = false}); }
    void cleanup() { env.reset(); }

    void firstStartLaysOutTheArms()
    {
        QCOMPARE(Timbre::arquivoBrasao(), env->file("brasao.png"));
        const QImage laid(env->file("brasao.png"));
        QVERIFY(!laid.isNull());
        QCOMPARE(laid, QImage(":/programfolder/brasao.png"));
    }

    void armsToPrint_data()
    {
        // clang-format off
        QTest::addColumn<QString>("file");  // what the folder holds under brasao.png
        QTest::addColumn<QSize>("size");
        const QSize shipped = QImage(":/programfolder/brasao.png").size();
        QTest::newRow("the office's own picture") << "own" << QSize(120, 150);
        QTest::newRow("a JPEG under the name") << "jpeg" << QSize(90, 100);
        QTest::newRow("missing") << "missing" << shipped;
        QTest::newRow("not a picture") << "broken" << shipped;
        // clang-format on
    }
    void armsToPrint()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        const QString path = env->file("brasao.png");
        QVERIFY(QFile::remove(path));
        if (file == "own" || file == "jpeg") {
            QImage own(file == "own" ? QSize(120, 150) : QSize(90, 100), QImage::Format_RGB32);
            own.fill(Qt::darkGreen);
            QVERIFY(own.save(path, file == "own" ? "PNG" : "JPEG"));
        } else if (file == "broken") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("isto não é uma figura");
        }
        const QImage arms = Timbre::brasao();
        QVERIFY(!arms.isNull());
        QCOMPARE(arms.size(), size);

        // The next start puts back a missing picture and keeps the office's.
        const QByteArray before = contents(path);
        QVERIFY(Inicio::preparaPasta());
        QVERIFY(QFile::exists(path));
        if (file != "missing")
            QCOMPARE(contents(path), before);
    }
};

QTEST_MAIN(TstReportLetterhead)
#include "tst_reportletterhead.moc"
