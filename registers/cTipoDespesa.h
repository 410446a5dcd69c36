#pragma once

#include "registers/Cadastro.h"

// An expense purpose, table Finalidade. Advance types copy its text.
class cTipoDespesa : public Cadastro
{
public:
    cTipoDespesa();

    qint64 ID = 0;       // ID
    QString Finalidade;  // FINALIDADE; also the search text of the list's mode 1

    bool Save_Finalidade(int op) { return Grava(op); }
    bool Del_Finalidade() { return Exclui(); }
    bool Lista_Finalidade(ListView *lista, int modo) { return Lista(lista, modo); }
};

cTipoDespesa &gTipoDespesa();
