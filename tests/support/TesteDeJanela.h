#pragma once

#include "support/TestEnv.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTest>

#include <memory>
#include <utility>

// What a test of one window holds: the test case's world (`env`) and the
// window under test (`w`), whose controls `c<T>("nome")` reaches by their
// given names. A test class takes it beside QObject:
//
//     class TstFrmLei : public QObject, TesteDeJanela<frmLei>
//
// and calls prepara() (then abre(), when every case starts with the window
// open) in init() and encerra() in cleanup().
template<class W>
class TesteDeJanela
{
protected:
    std::unique_ptr<TestEnv> env;
    QPointer<W> w;

    // A fresh world for the case: program folder, database, scripted
    // dialogs and the fixed clock.
    void prepara(const TestEnv::Options &opcoes = {}) { env = std::make_unique<TestEnv>(opcoes); }

    // Opens the window, built with these arguments, as the user finds it:
    // shown and active. A window the case opened before is closed first.
    template<class... A>
    void abre(A &&...argumentos)
    {
        delete w.data();
        w = new W(std::forward<A>(argumentos)...);
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    // The control of the window by its given name.
    template<class T = QWidget>
    T *c(const QString &nome) const
    {
        return controle<T>(w.data(), nome);
    }

    // Closes the window, every other window still open and the world.
    void encerra()
    {
        delete w.data();
        TestEnv::deleteWindows();
        env.reset();
    }
};
