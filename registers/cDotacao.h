#pragma once

#include "registers/Cadastro.h"

class QComboBox;

// A budget allocation ("dotação") of an advance type for one year, table Dotacao.
class cDotacao : public Cadastro
{
public:
    cDotacao();

    qint64 Dotacao = 0;  // DOTACAO, the budget line; also the number searched by the list's mode 1
    qint64 Tipo = 0;     // IDTIPO (Tipos.SEQUENCIA)
    qint64 Orgao = 0;    // IDORGAO, the body of the type
    qint64 Ordem = 0;    // ID, the key
    qint64 Ano = 0;      // ANO
    QString Descricao;   // DESCRICAO

    bool Save_Dotacao(QWidget *janela, Gravacao op) { return Grava(janela, op); }
    bool Del_Dotacao(QWidget *janela) { return Exclui(janela); }
    // Over the saved query Sel_Dotacao; mode 1: the allocations whose number equals Dotacao.
    bool Lista_Dotacao(ListView *lista, ModoLista modo) { return Lista(lista, modo); }

    // Fills a combo box with the allocation numbers of one advance type in
    // one year, each number once, in ascending order, as texts ("118").
    static void Carrega_Fichas(QComboBox *combo, qint64 tipo, int ano);
};

cDotacao &gDotacao();
