#pragma once

#include "registers/Cadastro.h"

// An expense authoriser ("Ordenador de Despesas") of a body, table Executor.
// The requisition windows share the one instance gExecutor with the register
// window: set Ordem, call CarregaList, read RG and CPF.
class cExecutor : public Cadastro
{
public:
    cExecutor();

    qint64 Ordem = 0;  // ORDEM, the key
    qint64 Orgao = 0;  // IDORGAO
    QString Nome;      // NOME; also the search text of the list's mode 1
    QString RG;        // RG
    QString CPF;       // CPF, "000.000.000-00"
    QString Funcao;    // FUNCAO
    bool Ativo = false;  // ATIVO

    // Loads the authoriser whose key is Ordem. With no such row every
    // member but Ordem is emptied, the user is told and false returned, so
    // no other person's numbers are left behind.
    bool CarregaList();
    bool Save_executor(Gravacao op) { return Grava(op); }
    bool Del_executor() { return Exclui(); }
    bool Lista_Executor(ListView *lista, ModoLista modo) { return Lista(lista, modo); }
};

cExecutor &gExecutor();
