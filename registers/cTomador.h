#pragma once

#include "registers/Cadastro.h"

class QComboBox;

// A responsible servant who takes advances, table Tomador. The requisition
// windows share the one instance gTomador with the register window: set
// Ordem, call CarregaList, read RG, CPF and Cargo.
class cTomador : public Cadastro
{
public:
    cTomador();

    qint64 Ordem = 0;    // ID, the key
    QString Nome;        // NOME1; also the search text of the list's mode 1
    QString RG;          // RG1
    QString CPF;         // CPF1, "000.000.000-00"
    QString Cargo;       // CARGO
    bool Ativo = false;  // ATIVO

    // Loads the servant whose key is Ordem. With no such row every member
    // but Ordem is emptied, the user is told and false returned.
    bool CarregaList(QWidget *janela);
    bool Save_Tomador(QWidget *janela, Gravacao op) { return Grava(janela, op); }
    bool Del_Tomador(QWidget *janela) { return Exclui(janela); }
    bool Lista_Tomador(ListView *lista, ModoLista modo) { return Lista(lista, modo); }

    // Fills a combo box with every servant, active or not, by name, each
    // with its key.
    static void Carrega_Combo(QComboBox *combo);
    // The same with the active servants only.
    static void Carrega_Ativos(QComboBox *combo);
};

cTomador &gTomador();
