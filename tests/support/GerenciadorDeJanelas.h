#pragma once

#include <memory>

class QWidget;
class TestEnv;

// Boxes as a window manager shows them, for the tests of what a box leaves
// behind. The offscreen platform keeps the window active while its box is
// open, and hides what the order of activations does to the focus.
//
// Installed on a test's world, every message box takes the activation from
// its window while it is open; a list still dropped down over the window
// then gets the Enter that closes the box (as under X11, where it holds the
// keyboard), and is counted. Once the box is gone no window of the program
// is active: the test gives the activation back with devolve(), as the
// manager does after the handler that showed the box has returned.
class GerenciadorDeJanelas
{
public:
    explicit GerenciadorDeJanelas(TestEnv &env);

    // The window is active again, as when its box has closed or the user
    // comes back to it; its focus widget gets the focus back.
    static void devolve(QWidget *janela);

    // The window goes to the back for another program: no window of the
    // program is active.
    static void saiParaOutroPrograma(QWidget *janela);

    // Lists found dropped down while a box was open.
    int listasSobACaixa() const { return *m_listas; }

private:
    std::shared_ptr<int> m_listas = std::make_shared<int>(0);
};
