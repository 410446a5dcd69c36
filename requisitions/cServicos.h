#pragma once

#include "requisitions/cPedido.h"

// A services requisition (table Servicos): the services requested in one
// free text of several lines.
class cServicos : public cPedido
{
public:
    cServicos();

    QString Servicos;  // SERVICOS

    // Stores the requisition: Inclui a new one (Ordem then holds its key),
    // Altera the one with the key Ordem; asks first.
    bool Save_servicos(QWidget *janela, Gravacao tipo) { return Grava(janela, tipo); }
    // Deletes the requisition with the key Ordem.
    bool Del_servicos(QWidget *janela) { return Exclui(janela); }
};

cServicos &gServicos();
