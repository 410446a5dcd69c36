#include "core/AbreBD.h"
#include "core/frmCopiaArquivo.h"
#include "core/platform/Database.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {
const QString kExists = QStringLiteral("Arquivo já existe. Deseja sobrescrever o arquivo existente ?");
const QString kFailed = QStringLiteral("Erro durante a copia...!, Tente novamente...");

QByteArray pattern(qint64 size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        b[i] = char((i * 7 + i / 251) & 0xFF);
    return b;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}
} // namespace

class TstFrmCopiaArquivo : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    QPointer<frmCopiaArquivo> w;
    QList<int> progress;

    QLineEdit *text(const char *name) { return w->findChild<QLineEdit *>(name); }
    void click(const char *name) { w->findChild<QPushButton *>(name)->click(); }
    QString dir(const QString &name)
    {
        const QString d = env->file(name);
        QDir().mkpath(d);
        return d;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        w = new frmCopiaArquivo;
        w->show();
        progress.clear();
        connect(w->findChild<QProgressBar *>("pbCopiaArquivos"), &QProgressBar::valueChanged, this,
                [this](int v) { progress << v; });
    }
    void cleanup()
    {
        for (QWidget *t : QApplication::topLevelWidgets())
            delete t;
        env.reset();
    }

    void whileOpenTheConnectionIsClosed()
    {
        QCOMPARE(w->windowTitle(), QString("Copiando arquivos"));
        QCOMPARE(w->size(), QSize(322, 209));
        QVERIFY(!Database::isOpen());
        QCOMPARE(text("caminhoOrigem")->text(), QDir::toNativeSeparators(gCaminhoBanco));
        QVERIFY(!text("caminhoOrigem")->isEnabled());
        QVERIFY(!text("caminhoDestino")->isEnabled());
        QCOMPARE(w->findChild<QProgressBar *>("pbCopiaArquivos")->value(), 0);
        click("Encerra");
        QTRY_VERIFY(!w);
        QVERIFY(Database::isOpen());
        QCOMPARE(Database::path(), gCaminhoBanco);
    }

    void progressFigures_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QList<int>>("figures");
        QTest::newRow("2048 bytes") << qint64(2048) << QList<int>({50, 100, 0});
        QTest::newRow("1500 bytes") << qint64(1500) << QList<int>({69, 100, 0});
        QTest::newRow("3000 bytes") << qint64(3000) << QList<int>({35, 69, 100, 0});
        QTest::newRow("one chunk") << qint64(1024) << QList<int>({100, 0});
        QTest::newRow("one byte") << qint64(1) << QList<int>({100, 0});
        QTest::newRow("empty file") << qint64(0) << QList<int>({100, 0});
    }
    void progressFigures()
    {
        QFETCH(qint64, size);
        QFETCH(QList<int>, figures);
        const QString from = env->file("origem.bin");
        const QString to = QDir(dir("copias")).filePath("origem.bin");
        QVERIFY(writeFile(from, pattern(size)));
        QCOMPARE(w->CopiarArquivo(from, to), size);
        QCOMPARE(progress, figures);
        QCOMPARE(readFile(to), pattern(size));
        const auto box = env->dialogs.lastMessage();
        QCOMPARE(box.text, QString("Arquivo copiado com sucesso."));
        QCOMPARE(box.title, QString("Copia com sucesso"));
        QCOMPARE(box.flags, 64);
        QCOMPARE(QDir(env->file("copias")).entryList(QDir::Files), QStringList({"origem.bin"}));
    }

    void largeFileIsCopiedWhole()
    {
        const qint64 size = 5 * 1024 * 1024 + 123;
        const QString from = env->file("grande.bin");
        const QString to = QDir(dir("copias")).filePath("grande.bin");
        QVERIFY(writeFile(from, pattern(size)));
        QCOMPARE(w->CopiarArquivo(from, to), size);
        QCOMPARE(readFile(to), pattern(size));
        QCOMPARE(progress.size(), 101);
        QCOMPARE(progress.at(99), 100);
        QVERIFY(std::is_sorted(progress.begin(), progress.end() - 1));
        QCOMPARE(progress.last(), 0);
    }

    void overwriteQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Não") << int(Msg::No);
        QTest::newRow("Sim") << int(Msg::Yes);
    }
    void overwriteQuestion()
    {
        QFETCH(int, answer);
        const QString from = env->file("origem.bin");
        const QString to = QDir(dir("copias")).filePath("origem.bin");
        QVERIFY(writeFile(from, pattern(3000)));
        QVERIFY(writeFile(to, "copia anterior"));
        env->dialogs.answers << answer;
        const qint64 copied = w->CopiarArquivo(from, to);
        const auto question = env->dialogs.messages().first();
        QCOMPARE(question.text, QDir::toNativeSeparators(to) + "\n\n" + kExists);
        QCOMPARE(question.flags, Msg::YesNo | Msg::Question);
        QCOMPARE(question.title, Dialogs::programTitle());
        if (answer == Msg::No) {
            QCOMPARE(copied, qint64(0));
            QCOMPARE(readFile(to), QByteArray("copia anterior"));
            QCOMPARE(env->dialogs.messages().size(), 1);
            QVERIFY(progress.isEmpty());
        } else {
            QCOMPARE(copied, qint64(3000));
            QCOMPARE(readFile(to), pattern(3000));
        }
    }

    void theDatabaseItselfIsNeverTheDestination_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("same path") << "same";
        QTest::newRow("through ..") << "dotdot";
        QTest::newRow("through a link") << "link";
        QTest::newRow("its own folder chosen") << "folder";
    }
    void theDatabaseItselfIsNeverTheDestination()
    {
        QFETCH(QString, how);
        const QString db = gCaminhoBanco;
        const QByteArray before = readFile(db);
        QString to = db;
        if (how == "dotdot") {
            dir("sub");
            to = env->file("sub/../Verbalia.db");
        } else if (how == "link") {
            QVERIFY(QFile::link(env->folder(), env->file("atalho")));
            to = env->file("atalho/Verbalia.db");
        }
        if (how == "folder") {
            env->dialogs.files << env->folder();
            click("procuraDestino");
            QCOMPARE(text("caminhoDestino")->text(), QDir::toNativeSeparators(db));
            click("Copiar");
        } else {
            QCOMPARE(w->CopiarArquivo(db, to), qint64(0));
        }
        const auto msgs = env->dialogs.messages();
        QCOMPARE(msgs.size(), 1);
        QCOMPARE(msgs[0].title, QString("Aviso"));
        QVERIFY(msgs[0].text.contains("próprio banco de dados"));
        QCOMPARE(readFile(db), before);
        click("Encerra");
        QVERIFY(Database::isOpen());
    }

    void emptyFieldsAreRefused()
    {
        click("Copiar");
        const auto box = env->dialogs.lastMessage();
        QCOMPARE(box.text, QString("Você deve definir o nome e caminho do arquivo de destino."));
        QCOMPARE(box.flags, 16);
        QCOMPARE(box.title, Dialogs::programTitle());
        QVERIFY(progress.isEmpty());
    }

    void folderChoice_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a folder") << "/mnt/pendrive" << "/mnt/pendrive/Verbalia.db";
        QTest::newRow("trailing separator") << "/mnt/pendrive/" << "/mnt/pendrive/Verbalia.db";
        QTest::newRow("the root") << "/" << "/Verbalia.db";
    }
    void folderChoice()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, expected);
        env->dialogs.files << chosen;
        click("procuraDestino");
        QCOMPARE(env->dialogs.shown.last().kind, QString("folder"));
        QCOMPARE(env->dialogs.shown.last().text, QString("Procura destino..."));
        QCOMPARE(text("caminhoDestino")->text(), expected);
        // A cancelled choice keeps it.
        env->dialogs.files << QString();
        click("procuraDestino");
        QCOMPARE(text("caminhoDestino")->text(), expected);
    }

    void failedCopyLeavesNoFileBehind()
    {
        const QString from = env->file("origem.bin");
        QVERIFY(writeFile(from, pattern(2048)));
        const QString to = env->file("nao-existe/origem.bin");
        QCOMPARE(w->CopiarArquivo(from, to), qint64(0));
        const auto box = env->dialogs.lastMessage();
        QCOMPARE(box.text, kFailed);
        QCOMPARE(box.flags, 0);
        QCOMPARE(box.title, Dialogs::programTitle());
        QVERIFY(!QFile::exists(to));
        QCOMPARE(w->findChild<QProgressBar *>("pbCopiaArquivos")->value(), 0);
    }

    void failedCopyKeepsTheEarlierCopy()
    {
        // The destination is a folder: answering Yes must not destroy it.
        const QString from = env->file("origem.bin");
        QVERIFY(writeFile(from, pattern(2048)));
        const QString to = dir("copias/origem.bin");
        QVERIFY(writeFile(QDir(to).filePath("dentro.txt"), "x"));
        env->dialogs.answers << Msg::Yes;
        QCOMPARE(w->CopiarArquivo(from, to), qint64(0));
        QCOMPARE(env->dialogs.lastMessage().text, kFailed);
        QCOMPARE(readFile(QDir(to).filePath("dentro.txt")), QByteArray("x"));
        QCOMPARE(QDir(env->file("copias")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"origem.bin"}));
    }

    void afterwardsTheProgramWorksOnTheDatabaseOfTheLogin()
    {
        const QString db = gCaminhoBanco;
        env->dialogs.files << dir("copias");
        click("procuraDestino");
        click("Copiar");
        const QString copy = env->file("copias/Verbalia.db");
        QCOMPARE(env->dialogs.lastMessage().text, QString("Arquivo copiado com sucesso."));
        QCOMPARE(readFile(copy), readFile(db));
        click("Encerra");
        QTRY_VERIFY(!w);
        QCOMPARE(Database::path(), db);
        TestEnv::exec("INSERT INTO Finalidade (FINALIDADE) VALUES (?)", {"Depois da cópia"});
        QCOMPARE(TestEnv::scalar("SELECT COUNT(*) FROM Finalidade WHERE FINALIDADE = ?", {"Depois da cópia"}).toInt(),
                 1);
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "copia");
            other.setDatabaseName(copy);
            QVERIFY(other.open());
            QSqlQuery q(other);
            QVERIFY(q.exec("SELECT COUNT(*) FROM Finalidade WHERE FINALIDADE = 'Depois da cópia'"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 0);
        }
        QSqlDatabase::removeDatabase("copia");
    }

    void failedReopeningIsShown()
    {
        QVERIFY(QFile::rename(gCaminhoBanco, gCaminhoBanco + ".movido"));
        w->close();
        QTRY_VERIFY(!w);
        const auto box = env->dialogs.lastMessage();
        QVERIFY(box.text.startsWith("Houve um erro interno:\n\nNúmero do erro:3024\n"));
        QVERIFY(box.text.endsWith(" / Função Form_Unload"));
        QVERIFY(!Database::isOpen());
    }

    void extraiNome_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("windows path") << "C:\\Dados\\Banco.mdb" << "Banco.mdb";
        QTest::newRow("unix path") << "/home/tesouraria/Verbalia.db" << "Verbalia.db";
        QTest::newRow("ends with separator") << "C:\\Dados\\" << "";
        QTest::newRow("no separator") << "Banco.mdb" << "";
        QTest::newRow("empty") << "" << "";
    }
    void extraiNome()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(frmCopiaArquivo::ExtraiNome(path), name);
    }
};

QTEST_MAIN(TstFrmCopiaArquivo)
#include "tst_frmcopiaarquivo.moc"
