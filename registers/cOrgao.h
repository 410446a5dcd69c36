#pragma once

#include "registers/Cadastro.h"

class QComboBox;

// A government body ("secretaria"), table Orgao.
class cOrgao : public Cadastro
{
public:
    cOrgao();

    qint64 ID = 0;  // IDORGAO
    QString Orgao;  // ORGAO; also the search text of the list's mode 1

    bool Save_Orgao(QWidget *janela, Gravacao op) { return Grava(janela, op); }
    bool Del_Orgao(QWidget *janela) { return Exclui(janela); }
    bool Lista_Orgao(ListView *lista, ModoLista modo) { return Lista(lista, modo); }
    // Loads the body with that key (Carrega): NaoEncontrado with the members
    // emptied when there is none. Shows nothing.
    Resultado Envia_dados(qint64 id) { return Carrega(id); }

    // Fills a combo box with every body, by name, each with its key.
    static void Carrega_Combo(QComboBox *combo);
};

cOrgao &gOrgao();
