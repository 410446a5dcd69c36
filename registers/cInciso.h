#pragma once

#include "registers/Cadastro.h"

// A legal clause ("inciso") of an advance type, table Inciso.
class cInciso : public Cadastro
{
public:
    cInciso();

    qint64 ID = 0;       // ID, the key
    qint64 Tipo = 0;     // TIPO (Tipos.SEQUENCIA)
    QString Descricao;   // DESCRICAO
    qint64 Prazo = 0;    // PRAZO, days
    QString Categoria;   // CATEGORIA
    bool Ativo = false;  // ATIVO

    // True when the clause was stored.
    bool Save_inciso(QWidget *janela, Gravacao op) { return Grava(janela, op); }
    bool Del_inciso(QWidget *janela) { return Exclui(janela); }
    // Every clause whose type exists; there is no search.
    bool Lista_Inciso(ListView *lista) { return Lista(lista, ModoLista::Todos); }
    // Loads the clause whose key is ID; false (members emptied, the user
    // told) when there is none.
    bool Carrega_lista(QWidget *janela);
};

cInciso &gInciso();
