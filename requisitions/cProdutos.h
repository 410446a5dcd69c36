#pragma once

#include "requisitions/cPedido.h"

#include <array>

// A goods requisition (table Produtos): up to ten items, each a
// description and a quantity as typed (free text of up to four
// characters). An item row left blank is stored as two empty texts.
class cProdutos : public cPedido
{
public:
    static constexpr int Itens = 10;

    cProdutos();

    // Produto[0] and Quant[0] are item 1 (PRODUTO1, QUANT1), and so on.
    std::array<QString, Itens> Produto;
    std::array<QString, Itens> Quant;

    // Stores the requisition: Inclui a new one (Ordem then holds its key),
    // Altera the one with the key Ordem; asks first.
    bool Save_produtos(QWidget *janela, Gravacao tipo) { return Grava(janela, tipo); }
    // Deletes the requisition with the key Ordem.
    bool Del_produtos(QWidget *janela) { return Exclui(janela); }
};

cProdutos &gProdutos();
