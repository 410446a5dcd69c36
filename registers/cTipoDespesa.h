#pragma once

#include "registers/Cadastro.h"

class QComboBox;

// An expense purpose, table Finalidade. Advance types copy its text.
class cTipoDespesa : public Cadastro
{
public:
    cTipoDespesa();

    qint64 ID = 0;       // ID
    QString Finalidade;  // FINALIDADE; also the search text of the list's mode 1

    bool Save_Finalidade(QWidget *janela, Gravacao op) { return Grava(janela, op); }
    bool Del_Finalidade(QWidget *janela) { return Exclui(janela); }
    bool Lista_Finalidade(ListView *lista, ModoLista modo) { return Lista(lista, modo); }

    // Fills a combo box with every purpose, by text, each with its key.
    static void Carrega_Combo(QComboBox *combo);
};

cTipoDespesa &gTipoDespesa();
