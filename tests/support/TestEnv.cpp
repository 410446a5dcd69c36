/*
 * Sets up and tears down the shared state a test case runs in. The constructor resets the
 * program's singletons, points VERBALIA_HOME at a fresh temporary folder, and opens and optionally
 * seeds the database. The destructor undoes each of these changes. The static helpers run SQL on
 * the program's own connection.
 */
#include "support/TestEnv.h"

#include "core/platform/base/Clock.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/files/WholeFile.h"
#include "core/routines/AbreBD.h"
#include "core/routines/ProgramFolder.h"
#include "core/routines/Programa.h"
#include "core/startup/Inicio.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSqlError>
#include <QSqlRecord>
#include <QTest>
#include <QWidget>

TestEnv::TestEnv()
    : TestEnv(Options())
{
}

TestEnv::TestEnv(const Options &options)
    : m_dir(std::make_unique<QTemporaryDir>())
{
    Inicio::prepare();
    AbreBD::reset();
    Err::clear();
    Database::setBusyTimeout(Database::DefaultBusyTimeoutMs);
    Clock::set(options.today);
    // Exit requests become codes in endRequests instead of ending the process; a routine asking to
    // end with 1 leaves {1}.
    Programa::setEncerraHandler([this](int code) { endRequests << code; });
    // Set before preparaPasta, so the program folder is laid out inside the temporary folder;
    // qFatal stops the whole test program.
    qputenv("VERBALIA_HOME", m_dir->path().toUtf8());
    QString error;
    if (!Inicio::preparaPasta(&error))
        qFatal("program folder: %s", qPrintable(error));
    if (options.openDatabase && Abre_Banco() != 0)
        qFatal("database: %s", qPrintable(Err::description()));
    if (options.seed && !runScriptResource(QStringLiteral(":/seed.sql")))
        qFatal("seed failed");
}

TestEnv::~TestEnv()
{
    delete m_dono;
    AbreBD::reset();
    WholeFile::setFault({});
    Err::clear();
    Clock::reset();
    Programa::setEncerraHandler({});
    qunsetenv("VERBALIA_HOME");
}

QWidget *TestEnv::dono()
{
    if (!m_dono) {
        m_dono = new QWidget;
        m_dono->setObjectName(QStringLiteral("dono"));
    }
    return m_dono;
}

void TestEnv::ativaOutraJanela()
{
    dono()->show();
    QApplication::setActiveWindow(dono());
    if (!QTest::qWaitForWindowActive(dono()))
        qWarning("the other window did not become active");
}

QString TestEnv::folder() const
{
    return m_dir->path();
}

QString TestEnv::file(const QString &name) const
{
    return QDir(m_dir->path()).filePath(name);
}

QSqlQuery TestEnv::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(Database::connection());
    // A failure only logs a warning with the driver's error and the statement; values bind in list
    // order to the ? marks.
    if (!q.prepare(sql))
        qWarning("prepare failed: %s in %s", qPrintable(q.lastError().text()), qPrintable(sql));
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        qWarning("exec failed: %s in %s", qPrintable(q.lastError().text()), qPrintable(sql));
    return q;
}

QVariant TestEnv::scalar(const QString &sql, const QVariantList &values)
{
    QSqlQuery q = exec(sql, values);
    return q.next() ? q.value(0) : QVariant();
}

QStringList TestEnv::rows(const QString &sql, const QVariantList &values)
{
    QSqlQuery q = exec(sql, values);
    QStringList out;
    while (q.next()) {
        QStringList columns;
        // A row (1, NULL, 'A') gives "1||A", since a null value converts to an empty string.
        for (int i = 0; i < q.record().count(); ++i)
            columns << q.value(i).toString();
        out << columns.join(u'|');
    }
    return out;
}

bool TestEnv::runScriptResource(const QString &resource)
{
    QFile f(resource);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString error;
    // The script runs in one transaction: either all of it applies or, after the ROLLBACK below,
    // none does.
    const bool ok = Database::runScript(Database::connection(),
                                        QStringLiteral("BEGIN;\n") + QString::fromUtf8(f.readAll())
                                            + QStringLiteral("\nCOMMIT;"),
                                        &error);
    if (!ok) {
        qWarning("script %s: %s", qPrintable(resource), qPrintable(error));
        Database::runScript(Database::connection(), QStringLiteral("ROLLBACK;"));
    }
    return ok;
}

void TestEnv::deleteWindows()
{
    // Only parentless windows are taken, since a parented one goes with its parent; a QPointer
    // turns null when an earlier deletion takes its window, and deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows << w;
    qDeleteAll(windows);
}

QByteArray TestEnv::readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
