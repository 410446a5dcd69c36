#pragma once

#include <QString>

class ListView;
class QWidget;

// What a user does with the controls of a window, by their given names.

// Shows a window and makes it the active one, as the user finds it.
void mostraAtiva(QWidget *janela);
template<class T>
T *mostra(T *janela)
{
    mostraAtiva(janela);
    return janela;
}

// Waits until the window's "Timer1" has run: what a window does a while
// after a typed change (the empenho typed, its advance then read).
void esperaTimer1(QWidget *janela);

// Clicks a button.
void clica(QWidget *janela, const QString &nome);

// Clicks the row `linha` (counted from 0) of a list, as a user does.
void clicaLinha(ListView *lista, int linha);

// Whether every row of a list's column shows its text whole: the column is
// as wide as the cells need, by the list's own measure of them.
bool colunaInteira(ListView *lista, int coluna);
// Whether a list's header shows its title whole in the column, as the
// list's style draws an unsorted header.
bool cabecalhoInteiro(ListView *lista, int coluna);

// Types a text into a line (through its mask or filter where it has one,
// as typed; otherwise set) or a box of several lines.
void escreve(QWidget *janela, const QString &nome, const QString &texto);

// Chooses the item of that text in a combo box as a user does: the list
// drops down (a list that refills itself as it drops down refills), then
// the item is clicked (its `activated` handlers run). False, with nothing
// chosen, when the list holds no such item.
bool escolheNaLista(QWidget *janela, const QString &nome, const QString &texto);

// The text a line, a box of several lines or a combo box shows.
QString texto(QWidget *janela, const QString &nome);
