#include "support/GerenciadorDeJanelas.h"

#include "support/TestEnv.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

GerenciadorDeJanelas::GerenciadorDeJanelas(TestEnv &env)
{
    env.dialogs.onMessage = [listas = m_listas](const ScriptedDialogs::Shown &m) {
        QWidget *janela = m.owner ? m.owner->window() : QApplication::activeWindow();
        // What the handler set up before the box settles first (a list
        // dropped down by a focus).
        QTest::qWait(20);
        if (QWidget *lista = QApplication::activePopupWidget()) {
            ++*listas;
            QTest::keyClick(lista, Qt::Key_Return);
        }
        QWidget caixa(janela, Qt::Dialog);
        caixa.setWindowModality(Qt::ApplicationModal);
        caixa.show();
        QApplication::setActiveWindow(&caixa);
        caixa.hide();
        // What the platform says of the box's window comes first.
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(nullptr);
    };
}

void GerenciadorDeJanelas::devolve(QWidget *janela)
{
    QApplication::setActiveWindow(janela);
    if (!QTest::qWaitForWindowActive(janela))
        qWarning("the window did not become active again");
    QTest::qWait(20);
}

void GerenciadorDeJanelas::saiParaOutroPrograma(QWidget *)
{
    QApplication::setActiveWindow(nullptr);
    QTest::qWait(20);
}
