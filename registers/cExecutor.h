#pragma once

#include "registers/Cadastro.h"

class QComboBox;

// An expense authoriser ("Ordenador de Despesas") of a body, table Executor.
// The requisition windows share the one instance gExecutor with the register
// window: set Ordem, call CarregaList, read RG and CPF.
class cExecutor : public Cadastro
{
public:
    cExecutor();

    qint64 Ordem = 0;    // ORDEM, the key
    qint64 Orgao = 0;    // IDORGAO
    QString Nome;        // NOME; also the search text of the list's mode 1
    QString RG;          // RG
    QString CPF;         // CPF, "000.000.000-00"
    QString Funcao;      // FUNCAO
    bool Ativo = false;  // ATIVO

    // Loads the authoriser whose key is Ordem. With no such row every
    // member but Ordem is emptied, the user is told and false returned, so
    // no other person's numbers are left behind.
    bool CarregaList(QWidget *janela);
    bool Save_executor(QWidget *janela, Gravacao op) { return Grava(janela, op); }
    bool Del_executor(QWidget *janela) { return Exclui(janela); }
    bool Lista_Executor(ListView *lista, ModoLista modo) { return Lista(lista, modo); }

    // Fills a combo box with every authoriser, active or not, by name, each
    // with its key.
    static void Carrega_Combo(QComboBox *combo);
    // Fills a combo box with the authorisers of one body, by name; only the
    // active ones when `soAtivos`.
    static void Carrega_DoOrgao(QComboBox *combo, qint64 orgao, bool soAtivos);
};

cExecutor &gExecutor();
