#pragma once

#include "support/ScriptedDialogs.h"

#include <QDate>
#include <QPointer>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
#include <QWidget>

#include <memory>

// One test case's world: a fresh temporary program folder laid out as at a
// first start (VERBALIA_HOME), the database created from the shipped
// schema and opened as the program's connection, the scripted dialogs
// installed and the clock fixed. Build one in init() and drop it in cleanup().
class TestEnv
{
public:
    struct Options
    {
        bool openDatabase = true;
        bool seed = false;  // load resources/seed.sql (the demo rows)
        QDate today = QDate(2026, 12, 12);
    };

    TestEnv();
    explicit TestEnv(const Options &options);
    ~TestEnv();

    QString folder() const;
    QString file(const QString &name) const;

    ScriptedDialogs dialogs;
    // A plain window (objectName "dono") that tests pass as the owner of a
    // routine they call without a window of the program around it.
    QWidget *dono();
    // Shows that plain window and makes it the active one, so that a box
    // given to the active window instead of its owner would show there.
    void ativaOutraJanela();
    // The exit codes with which the program asked to end (Programa::encerra);
    // the test's event loop keeps running.
    QList<int> endRequests;

    // Runs a statement with positional values, failing the test (with the
    // driver's error) when it does not run.
    static QSqlQuery exec(const QString &sql, const QVariantList &values = {});
    // The first column of the first row.
    static QVariant scalar(const QString &sql, const QVariantList &values = {});
    // Every row of a statement, its columns joined by "|" (NULL as "").
    static QStringList rows(const QString &sql, const QVariantList &values = {});
    static bool runScriptResource(const QString &resource);
    // The bytes of a file; empty when it cannot be read.
    static QByteArray readBytes(const QString &path);
    // Deletes every window without an owner (a window's menus go with it).
    static void deleteWindows();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QPointer<QWidget> m_dono;  // deleteWindows may delete it
};

// The control of a window by its given name (objectName). A control that is
// not there, or a window that is gone, stops the test program with the
// control's name, so a renamed control is told at once rather than as a
// crash.
template<class T = QWidget>
T *controle(const QObject *janela, const QString &nome)
{
    if (!janela)
        qFatal("control %s (%s) looked for in a window that is not there", qPrintable(nome),
               T::staticMetaObject.className());
    T *c = janela->findChild<T *>(nome);
    if (!c)
        qFatal("control %s (%s) not found in %s", qPrintable(nome), T::staticMetaObject.className(),
               qPrintable(janela->objectName()));
    return c;
}

// Fails the current test with the driver's message when a query did not run.
#define SQL_VERIFY(query, sql) \
    QVERIFY2((query).exec(sql), qPrintable((query).lastError().text() + QStringLiteral(" in ") + (sql)))
