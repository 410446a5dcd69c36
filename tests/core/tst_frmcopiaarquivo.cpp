/*
 * Tests frmCopiaArquivo, the window that copies a SQLite database file page by page. While the
 * window is open the program's own database connection is closed; it is reopened on the login
 * database when the window closes. CopiarArquivo(from, to) returns the size of the copy, or 0 when
 * nothing was copied. It moves the pbCopiaArquivos bar, whose every value the test records, and
 * reports through the recorded dialogs. Conexao stands for another computer with its own sqlite3
 * connection, makeDatabase builds files with a known number of pages, and contents renders a
 * database as text so that a copy and its source can be compared.
 */
#include "core/platform/database/Database.h"
#include "core/routines/AbreBD.h"
#include "core/toolwindows/frmCopiaArquivo.h"
#include "support/Faults.h"
#include "support/TesteDeJanela.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

namespace {
// These message texts are compared exactly or used as prefixes, so the window's wording must match
// them character for character.
const QString kExists = QStringLiteral("Arquivo já existe. Deseja sobrescrever o arquivo existente ?");
const QString kFailed = QStringLiteral("Erro durante a copia...!, Tente novamente...");

// True only if the file opened and every byte was written; empty bytes give an empty file, since
// writing 0 bytes returns 0.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing file yields a marker instead of empty bytes, so it still compares unequal to an
    // empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// A connection of the test's own to a database file (another computer).
struct Conexao
{
    sqlite3 *db = nullptr;
    explicit Conexao(const QString &path)
    {
        // The flags create the file if it is absent, which is how makeDatabase starts a new
        // database.
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr);
    }
    // sqlite3_close accepts a null handle, so destruction is harmless even if the open never
    // produced one.
    ~Conexao() { sqlite3_close(db); }
    // True only when sqlite3_exec returns SQLITE_OK for the whole text; no rows or error message
    // are kept.
    bool run(const QString &sql) { return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK; }
    QStringList rows(const QString &sql)
    {
        QStringList out;
        sqlite3_stmt *st = nullptr;
        // A statement that does not prepare gives a single "<erro: ...>" row, so a comparison
        // fails with SQLite's message in plain view.
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            return {QStringLiteral("<erro: %1>").arg(QString::fromUtf8(sqlite3_errmsg(db)))};
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            QStringList cols;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                cols << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
            // Each row becomes one string, its columns joined by '|'.
            out << cols.join(u'|');
        }
        // An error during stepping is appended after the rows already read, keeping the partial
        // result.
        if (rc != SQLITE_DONE)
            out << QStringLiteral("<erro: %1>").arg(QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_finalize(st);
        return out;
    }
};

// A database of `tables` tables of `rows` rows of 1,000 characters each
// (4 KB pages: an empty table is one page beside the schema's).
void makeDatabase(const QString &path, int tables, int rows = 0)
{
    Conexao c(path);
    // The page size is set before anything is created, so it takes effect, and page counts in the
    // tests are in 4096-byte units.
    c.run("PRAGMA page_size = 4096");
    // A single transaction around all inserts avoids one commit per row.
    c.run("BEGIN");
    for (int t = 1; t <= tables; ++t) {
        c.run(QString("CREATE TABLE T%1 (ID INTEGER PRIMARY KEY, TEXTO TEXT)").arg(t));
        for (int r = 0; r < rows; ++r)
            c.run(QString("INSERT INTO T%1 (TEXTO) VALUES (printf('%2-%.995d', %3))").arg(t).arg(r % 10).arg(r));
    }
    c.run("COMMIT");
}

// What a database holds, as text: every row of every table, and its integrity check.
QStringList contents(const QString &path)
{
    Conexao c(path);
    // The integrity check comes first, so a damaged copy differs even where its rows read the
    // same.
    QStringList out = c.rows("PRAGMA integrity_check");
    for (const QString &t : c.rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
        out << t << c.rows(QString("SELECT * FROM %1 ORDER BY 1").arg(t));
    return out;
}
}  // namespace

class TstFrmCopiaArquivo : public QObject, TesteDeJanela<frmCopiaArquivo>
{
    Q_OBJECT
    QList<int> progress;

    QLineEdit *text(const char *name) { return controle<QLineEdit>(w, name); }
    void click(const char *name) { controle<QPushButton>(w, name)->click(); }
    QString dir(const QString &name)
    {
        const QString d = env->file(name);
        QDir().mkpath(d);
        return d;
    }

private slots:
    void init()
    {
        prepara();
        abre();
        progress.clear();
        // Connected after abre, so the bar's starting 0 is not recorded, and a trailing 0 means
        // the bar was reset after the copy.
        connect(controle<QProgressBar>(w, "pbCopiaArquivos"), &QProgressBar::valueChanged, this,
                [this](int v) { progress << v; });
    }
    void cleanup() { encerra(); }

    void whileOpenTheConnectionIsClosed()
    {
        QCOMPARE(w->windowTitle(), QString("Copiando arquivos"));
        QCOMPARE(w->size(), QSize(322, 209));
        // The window closed the program's database while it is open; Encerra reopens it on
        // gCaminhoBanco.
        QVERIFY(!Database::isOpen());
        QCOMPARE(text("caminhoOrigem")->text(), QDir::toNativeSeparators(gCaminhoBanco()));
        QVERIFY(!text("caminhoOrigem")->isEnabled());
        QVERIFY(!text("caminhoDestino")->isEnabled());
        QCOMPARE(controle<QProgressBar>(w, "pbCopiaArquivos")->value(), 0);
        click("Encerra");
        QTRY_VERIFY(!w);
        QVERIFY(Database::isOpen());
        QCOMPARE(Database::path(), gCaminhoBanco());
    }

    void progressFollowsThePages_data()
    {
        // clang-format off
        QTest::addColumn<int>("tables");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QList<int>>("figures");
        // The bar shows the share of pages copied, rounded up: with three pages, 1/3 gives 34 and
        // 2/3 gives 67, then 100 and a reset to 0. The returned size is pages times 4096.
        QTest::newRow("two pages") << 1 << qint64(2 * 4096) << QList<int>({50, 100, 0});
        QTest::newRow("three pages") << 2 << qint64(3 * 4096) << QList<int>({34, 67, 100, 0});
        // With no tables, writing user_version alone makes a one-page database.
        QTest::newRow("one page") << 0 << qint64(4096) << QList<int>({100, 0});
        // SQLite takes an empty file for an empty database; its copy is one page.
        QTest::newRow("empty file") << -1 << qint64(4096) << QList<int>({100, 0});
        // clang-format on
    }
    void progressFollowsThePages()
    {
        QFETCH(int, tables);
        QFETCH(qint64, size);
        QFETCH(QList<int>, figures);
        const QString from = env->file("origem.db");
        const QString to = QDir(dir("copias")).filePath("origem.db");
        if (tables < 0)
            QVERIFY(writeFile(from, {}));
        else if (tables == 0)
            QVERIFY(Conexao(from).run("PRAGMA user_version = 7"));
        else
            makeDatabase(from, tables);
        // The returned size is that of the copy, which is whole pages.
        QCOMPARE(w->CopiarArquivo(from, to), size);
        QCOMPARE(progress, figures);
        QCOMPARE(contents(to), contents(from));
        const auto box = env->dialogs.lastMessage();
        QCOMPARE(box.text, QString("Arquivo copiado com sucesso."));
        QCOMPARE(box.title, QString("Copia com sucesso"));
        QCOMPARE(box.flags, Msg::Information);
        // Only the copy is left in the folder, with no hidden temporary beside it.
        QCOMPARE(QDir(env->file("copias")).entryList(QDir::Files | QDir::Hidden), QStringList({"origem.db"}));
    }

    void largeDatabaseIsCopiedWhole()
    {
        const QString from = env->file("grande.db");
        const QString to = QDir(dir("copias")).filePath("grande.db");
        makeDatabase(from, 3, 2000);
        // More than 5 MiB, so the copy takes many steps.
        QVERIFY(QFileInfo(from).size() > 5 * 1024 * 1024);
        QCOMPARE(w->CopiarArquivo(from, to), QFileInfo(from).size());
        QCOMPARE(contents(to), contents(from));
        // valueChanged fires only when the value changes, so each percentage appears at most once:
        // at most 100 values plus the final 0.
        QVERIFY(progress.size() > 50 && progress.size() <= 101);
        QCOMPARE(progress.at(progress.size() - 2), 100);
        // Every value except the final reset is non-decreasing.
        QVERIFY(std::is_sorted(progress.begin(), progress.end() - 1));
        QCOMPARE(progress.last(), 0);
    }

    void copyIsSoundWhileAnotherComputerWrites()
    {
        // Each of the other computer's transactions adds and removes lines
        // and keeps their count beside them; a copy of one moment agrees
        // with itself, a copy torn between transactions does not.
        const QString from = env->file("compartilhado.db");
        const QString to = QDir(dir("copias")).filePath("compartilhado.db");
        makeDatabase(from, 1, 3000);
        // The other connection stays open through the copy, as a second computer would keep its
        // own.
        Conexao other(from);
        QVERIFY(other.run("CREATE TABLE Contagem (N INTEGER)")
                && other.run("INSERT INTO Contagem SELECT count(*) FROM T1"));
        int tentativas = 0;
        int gravadas = 0;
        auto grava = [&] {
            ++tentativas;
            // BEGIN IMMEDIATE takes the write lock at once. If the copy holds the file, a step
            // fails and the transaction is rolled back, so attempts count separately from
            // successful writes.
            const bool ok = other.run("BEGIN IMMEDIATE")
                && other.run("INSERT INTO T1 (TEXTO) SELECT printf('novo-%.994d', ID) FROM T1 ORDER BY random() LIMIT 40")
                && other.run("DELETE FROM T1 WHERE ID IN (SELECT ID FROM T1 ORDER BY random() LIMIT 25)")
                && other.run("UPDATE Contagem SET N = (SELECT count(*) FROM T1)") && other.run("COMMIT");
            if (ok)
                ++gravadas;
            else
                other.run("ROLLBACK");
        };
        grava();
        QCOMPARE(gravadas, 1);
        // It writes whenever the copy lets other work through.
        QTimer loop;
        loop.setInterval(0);
        connect(&loop, &QTimer::timeout, this, grava);
        loop.start();
        const qint64 copied = w->CopiarArquivo(from, to);
        loop.stop();
        // More than ten attempts show that the copy ran the event loop many times while it worked.
        QVERIFY(tentativas > 10);
        QCOMPARE(env->dialogs.lastMessage().text, QString("Arquivo copiado com sucesso."));
        QCOMPARE(copied, QFileInfo(to).size());

        Conexao copy(to);
        QCOMPARE(copy.rows("PRAGMA integrity_check"), QStringList({"ok"}));
        // The copy's stored count matches its own rows, so it is one moment of the source and not
        // pages from different transactions.
        QCOMPARE(copy.rows("SELECT N = (SELECT count(*) FROM T1) FROM Contagem"), QStringList({"1"}));
        // The copy holds nothing back: the other computer writes on.
        const int antes = gravadas;
        // A write after the copy succeeds, showing the copy left no lock behind.
        grava();
        QCOMPARE(gravadas, antes + 1);
    }

    void overwriteQuestion_data()
    {
        // clang-format off
        QTest::addColumn<int>("answer");
        QTest::newRow("Não") << int(Msg::No);
        QTest::newRow("Sim") << int(Msg::Yes);
        // clang-format on
    }
    void overwriteQuestion()
    {
        QFETCH(int, answer);
        const QString from = env->file("origem.db");
        const QString to = QDir(dir("copias")).filePath("origem.db");
        makeDatabase(from, 2);
        QVERIFY(writeFile(to, "copia anterior"));
        // The queued answer is what the overwrite question receives.
        env->dialogs.answers << answer;
        const qint64 copied = w->CopiarArquivo(from, to);
        const auto question = env->dialogs.messages().first();
        // The question shows the native path, a blank line, and then kExists.
        QCOMPARE(question.text, QDir::toNativeSeparators(to) + "\n\n" + kExists);
        QCOMPARE(question.flags, Msg::YesNo | Msg::Question);
        QCOMPARE(question.title, Dialogs::programTitle());
        if (answer == Msg::No) {
            // Answering No copies nothing: the result is 0, the earlier file is untouched, no
            // other box is shown and the bar never moves.
            QCOMPARE(copied, qint64(0));
            QCOMPARE(readFile(to), QByteArray("copia anterior"));
            QCOMPARE(env->dialogs.messages().size(), 1);
            QVERIFY(progress.isEmpty());
        } else {
            // Two tables make three pages.
            QCOMPARE(copied, qint64(3 * 4096));
            QCOMPARE(contents(to), contents(from));
        }
    }

    void theDatabaseItselfIsNeverTheDestination_data()
    {
        // clang-format off
        QTest::addColumn<QString>("how");
        QTest::newRow("same path") << "same";
        QTest::newRow("through ..") << "dotdot";
        QTest::newRow("through a link") << "link";
        QTest::newRow("its own folder chosen") << "folder";
        // clang-format on
    }
    void theDatabaseItselfIsNeverTheDestination()
    {
        QFETCH(QString, how);
        // Each row reaches the open database file by a different path, and each must be refused
        // the same way.
        const QString db = gCaminhoBanco();
        const QByteArray before = readFile(db);
        QString to = db;
        if (how == "dotdot") {
            dir("sub");
            // The ".." path resolves back to the database, which sits in the environment folder as
            // Verbalia.db.
            to = env->file("sub/../Verbalia.db");
        } else if (how == "link") {
            // A symbolic link to the environment folder gives another path to the same file.
            QVERIFY(QFile::link(env->folder(), env->file("atalho")));
            to = env->file("atalho/Verbalia.db");
        }
        if (how == "folder") {
            env->dialogs.files << env->folder();
            click("procuraDestino");
            // Choosing the database's own folder fills the destination with the database's own
            // path; the refusal then comes from Copiar.
            QCOMPARE(text("caminhoDestino")->text(), QDir::toNativeSeparators(db));
            click("Copiar");
        } else {
            QCOMPARE(w->CopiarArquivo(db, to), qint64(0));
        }
        const auto msgs = env->dialogs.messages();
        // Exactly one warning, titled "Aviso", is shown, and the database's bytes are unchanged.
        QCOMPARE(msgs.size(), 1);
        QCOMPARE(msgs[0].title, QString("Aviso"));
        QVERIFY(msgs[0].text.contains("próprio banco de dados"));
        QCOMPARE(readFile(db), before);
        click("Encerra");
        // Encerra still reopens the database after a refusal.
        QVERIFY(Database::isOpen());
    }

    void emptyFieldsAreRefused()
    {
        click("Copiar");
        const auto box = env->dialogs.lastMessage();
        QCOMPARE(box.text, QString("Você deve definir o nome e caminho do arquivo de destino."));
        QCOMPARE(box.flags, Msg::Critical);
        QCOMPARE(box.title, Dialogs::programTitle());
        // The refusal comes before any copying, so the bar never moves.
        QVERIFY(progress.isEmpty());
    }

    void folderChoice_data()
    {
        // clang-format off
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("expected");
        // The database's file name is added to the chosen folder; a trailing separator is not
        // doubled, and the root gives "/Verbalia.db".
        QTest::newRow("a folder") << "/mnt/pendrive" << "/mnt/pendrive/Verbalia.db";
        QTest::newRow("trailing separator") << "/mnt/pendrive/" << "/mnt/pendrive/Verbalia.db";
        QTest::newRow("the root") << "/" << "/Verbalia.db";
        // clang-format on
    }
    void folderChoice()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, expected);
        env->dialogs.files << chosen;
        click("procuraDestino");
        // The dialog asked for a folder and was titled "Procura destino...".
        QCOMPARE(env->dialogs.shown.last().kind, QString("folder"));
        QCOMPARE(env->dialogs.shown.last().text, QString("Procura destino..."));
        QCOMPARE(text("caminhoDestino")->text(), expected);
        // A cancelled choice keeps it.
        env->dialogs.files << QString();
        click("procuraDestino");
        QCOMPARE(text("caminhoDestino")->text(), expected);
    }

    void failedCopyLeavesNoFileBehind_data()
    {
        // clang-format off
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("why");
        // The failure message gives the reason after kExists, a blank line and the path.
        QTest::newRow("missing folder") << "origem.db" << "nao-existe/origem.db" << "(a pasta não existe)";
        QTest::newRow("missing source") << "ausente.db" << "copias/ausente.db" << "(não foi possível abri-lo)";
        // clang-format on
    }
    void failedCopyLeavesNoFileBehind()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, why);
        makeDatabase(env->file("origem.db"), 1);
        QVERIFY(writeFile(env->file("texto.db"), QByteArray("isto não é um banco de dados\n").repeated(300)));
        dir("copias");
        const QString to = env->file(target);
        QCOMPARE(w->CopiarArquivo(env->file(source), to), qint64(0));
        const auto box = env->dialogs.lastMessage();
        QVERIFY2(box.text.startsWith(kFailed + "\n\n") && box.text.contains(why), qPrintable(box.text));
        QCOMPARE(box.flags, Msg::OKOnly);
        QCOMPARE(box.title, Dialogs::programTitle());
        // A failed copy leaves neither the target nor a temporary in the copies folder, and the
        // bar is back at 0.
        QVERIFY(!QFile::exists(to));
        QCOMPARE(QDir(env->file("copias")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(controle<QProgressBar>(w, "pbCopiaArquivos")->value(), 0);
        // Trying to copy a missing source must not create it.
        QVERIFY(!QFile::exists(env->file("ausente.db")));
    }

    // A damaged database is not copied over the earlier copy, and the box
    // says so in the words of every damaged database, which advise
    // restoring the last backup copy, not trying again.
    void aDamagedDatabaseIsToldAsSuch_data()
    {
        // clang-format off
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("words");
        // A file that is not a database, and one overwritten entirely, are both told as "no longer
        // a database"; damaged pages are told as damaged.
        QTest::newRow("a text file in its place") << "texto" << "não é mais um banco de dados";
        QTest::newRow("garbage over the whole file") << "lixo" << "não é mais um banco de dados";
        QTest::newRow("damaged pages") << "paginas" << "está danificado";
        // clang-format on
    }
    void aDamagedDatabaseIsToldAsSuch()
    {
        QFETCH(QString, fault);
        QFETCH(QString, words);
        const QString from = env->file("origem.db");
        makeDatabase(from, 3, 20);
        if (fault == "texto") {
            QVERIFY(writeFile(from, QByteArray("isto não é um banco de dados\n").repeated(300)));
        } else if (fault == "lixo") {
            // Garbage is repeated to about the database's former length, in 16-byte strings.
            QVERIFY(writeFile(from, QByteArray("BANCO ESTRAGADO ").repeated(int(QFileInfo(from).size() / 16))));
        } else {
            QVERIFY(Faults::damageDatabase(from));
        }
        const QString to = QDir(dir("copias")).filePath("origem.db");
        // An earlier copy that has to survive the refused copy unchanged.
        makeDatabase(to, 1, 1);
        const QByteArray antes = readFile(to);
        // Yes is queued for the overwrite question.
        env->dialogs.answers << Msg::Yes;  // over the earlier copy

        QCOMPARE(w->CopiarArquivo(from, to), qint64(0));

        const auto box = env->dialogs.lastMessage();
        // A damaged source is not reported with the generic "try again" message.
        QVERIFY2(!box.text.contains(kFailed), qPrintable(box.text));
        QVERIFY2(box.text.startsWith("A cópia " + QDir::toNativeSeparators(to) + " não foi feita. "),
                 qPrintable(box.text));
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(from)) && box.text.contains(words), qPrintable(box.text));
        QVERIFY2(box.text.endsWith("Peça a todos que saiam do programa e restaure a última cópia de segurança do "
                                   "banco de dados (\"Backup de Dados\")."),
                 qPrintable(box.text));
        QCOMPARE(box.title, QString("Aviso"));
        // The earlier copy keeps its bytes, and it is the only entry in the folder.
        QCOMPARE(readFile(to), antes);
        QCOMPARE(QDir(env->file("copias")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"origem.db"}));
        QCOMPARE(controle<QProgressBar>(w, "pbCopiaArquivos")->value(), 0);
    }

    void failedCopyKeepsTheEarlierCopy()
    {
        // The destination is a folder: answering Yes must not destroy it.
        const QString from = env->file("origem.db");
        makeDatabase(from, 1);
        // The destination path is an existing folder named like the database, with a file inside
        // it.
        const QString to = dir("copias/origem.db");
        QVERIFY(writeFile(QDir(to).filePath("dentro.txt"), "x"));
        env->dialogs.answers << Msg::Yes;
        QCOMPARE(w->CopiarArquivo(from, to), qint64(0));
        // The copy fails with the generic message, and the folder and its file survive.
        QVERIFY(env->dialogs.lastMessage().text.startsWith(kFailed));
        QCOMPARE(readFile(QDir(to).filePath("dentro.txt")), QByteArray("x"));
        QCOMPARE(QDir(env->file("copias")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"origem.db"}));
    }

    // The temporaries that earlier copies left beside the target when the
    // program was killed during them go at the next copy; nothing else of
    // the folder goes (files that rsync or a person named alike, a whole
    // database among them), nor the temporary of a copy still being made
    // there.
    void leftoversOfInterruptedCopiesAreRemoved()
    {
        const QString from = env->file("origem.db");
        makeDatabase(from, 2, 5);
        const QString folder = dir("copias");
        const QString to = QDir(folder).filePath("origem.db");
        // A leftover is named with a dot, the target's name, ".verbalia-", six letters or digits,
        // and an optional "-journal" suffix. All four of these rows must go.
        const QStringList interrupted{".origem.db.verbalia-Ab3xYz", ".origem.db.verbalia-Ab3xYz-journal",
                                      ".origem.db.verbalia-QQ0099", ".origem.db.verbalia-zz11AA-journal"};
        // Each of these differs from that name: no leading dot, five characters, an extra suffix,
        // another target, or another middle part. All must stay with their bytes intact.
        const QStringList others{"origem.db.verbalia-Ab3xYz", ".origem.db.verbalia-Ab3xY",
                                 ".origem.db.verbalia-Ab3xYz.bak", ".outro.db.verbalia-Ab3xYz",
                                 "notas.txt", ".origem.db.parcial",
                                 ".origem.db.Ab3xYz", ".origem.db.backup"};
        for (const QString &name : interrupted + others)
            QVERIFY(writeFile(QDir(folder).filePath(name), QByteArray(4096, 'p')));
        makeDatabase(QDir(folder).filePath(".origem.db.verbalia-QQ0099"), 3, 2);  // a copy cut short after its pages
        // A whole database another person copied there, under a name of six letters.
        const QString ontem = QDir(folder).filePath(".origem.db.ontem1");
        // A real database whose name also ends in six characters, but without ".verbalia-", must
        // stay with its rows.
        makeDatabase(ontem, 1, 3);
        const QStringList deOntem = contents(ontem);
        // Another copy under way: its temporary is held by its write transaction.
        const QString underWay = QDir(folder).filePath(".origem.db.verbalia-EmUso1");
        makeDatabase(underWay, 1);
        Conexao other(underWay);
        // While the other connection's write transaction is open, its temporary and its journal
        // exist, and the copy must leave both.
        QVERIFY(other.run("BEGIN IMMEDIATE"));
        QVERIFY(other.run("INSERT INTO T1 (TEXTO) VALUES ('pela metade')"));

        QVERIFY(w->CopiarArquivo(from, to) > 0);
        QCOMPARE(contents(to), contents(from));
        // The expected folder holds the untouched names, the new copy, the other person's
        // database, and the temporary in use with its journal.
        QStringList expected = others
            + QStringList{"origem.db", ".origem.db.ontem1", ".origem.db.verbalia-EmUso1",
                          ".origem.db.verbalia-EmUso1-journal"};
        expected.sort();
        QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        left.sort();
        QCOMPARE(left, expected);
        for (const QString &name : others)
            QCOMPARE(readFile(QDir(folder).filePath(name)), QByteArray(4096, 'p'));
        QCOMPARE(contents(ontem), deOntem);
        // The commit still succeeds, so the copy neither took nor deleted that file; it then holds
        // its single row.
        QVERIFY(other.run("COMMIT"));
        QCOMPARE(other.rows("SELECT COUNT(*) FROM T1"), QStringList{"1"});
    }

    void afterwardsTheProgramWorksOnTheDatabaseOfTheLogin()
    {
        const QString db = gCaminhoBanco();
        // The chosen folder becomes the destination with the database's name, and the copy is of
        // the login database.
        env->dialogs.files << dir("copias");
        click("procuraDestino");
        click("Copiar");
        const QString copy = env->file("copias/Verbalia.db");
        QCOMPARE(env->dialogs.lastMessage().text, QString("Arquivo copiado com sucesso."));
        QCOMPARE(contents(copy), contents(db));
        click("Encerra");
        QTRY_VERIFY(!w);
        // After Encerra the program works on the login database again, not on the copy.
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
            // The row inserted after the copy is absent from the copy, so the two files are
            // separate.
            QCOMPARE(q.value(0).toInt(), 0);
        }
        // removeDatabase is called after the QSqlDatabase and the query have left scope, so no
        // object still uses the connection.
        QSqlDatabase::removeDatabase("copia");
    }

    void failedReopeningIsShown()
    {
        // With the database moved away, reopening when the window closes fails.
        QVERIFY(QFile::rename(gCaminhoBanco(), gCaminhoBanco() + ".movido"));
        w->close();
        QTRY_VERIFY(!w);
        const auto box = env->dialogs.lastMessage();
        // The failure shows the internal error box with number 3024 and names Form_Unload; the
        // database stays closed.
        QVERIFY(box.text.startsWith("Houve um erro interno:\n\nNúmero do erro:3024\n"));
        QVERIFY(box.text.endsWith(" / Função Form_Unload"));
        QVERIFY(!Database::isOpen());
    }

    void extraiNome_data()
    {
        // clang-format off
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        // ExtraiNome returns the text after the last separator, and both "\" and "/" count as
        // separators.
        QTest::newRow("windows path") << "C:\\Dados\\Banco.mdb" << "Banco.mdb";
        QTest::newRow("unix path") << "/home/tesouraria/Verbalia.db" << "Verbalia.db";
        // A path that ends in a separator gives an empty name.
        QTest::newRow("ends with separator") << "C:\\Dados\\" << "";
        // With no separator at all the result is empty, not the whole text.
        QTest::newRow("no separator") << "Banco.mdb" << "";
        QTest::newRow("empty") << "" << "";
        // clang-format on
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
