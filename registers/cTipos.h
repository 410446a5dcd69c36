#pragma once

#include "registers/Cadastro.h"

#include <QDate>

#include <optional>

class QComboBox;

// An advance type of a body, table Tipos: purpose, budget element, legal
// basis, materials and the accounting term. The register window shares
// the one instance gTipos: Envia_dados(key), then read Prazo ("30 dias");
// the deadline of an advance of the type is Fechar_Em.
class cTipos : public Cadastro
{
public:
    cTipos();

    QString Secretaria;    // not stored: the search text of the list's mode 1 (part of a body's name)
    bool Ativo = false;    // ATIVO
    QString Prazo;         // PRAZO, "05 dias"
    QString Materiais;     // MATERIAIS
    QString Lei;           // LEI
    QString Elemento;      // ELEMENTO
    qint64 Orgao = 0;      // IDORGAO
    qint64 Sequencia = 0;  // SEQUENCIA, the key
    QString Tipo;          // TIPO, a copy of an expense purpose's text

    bool Save_tipos(QWidget *janela, Gravacao op) { return Grava(janela, op); }
    bool Del_tipos(QWidget *janela) { return Exclui(janela); }
    bool Lista_Tipos(ListView *lista, ModoLista modo) { return Lista(lista, modo); }
    // Loads the type with that key (Carrega): NaoEncontrado with the stored
    // members emptied (Prazo too) when there is none. Shows nothing.
    Resultado Envia_dados(qint64 seq) { return Carrega(seq); }

    // The days of a term as stored: its leading whole number ("05 dias" is
    // 5, "120 dias" is 120), blanks before it allowed. nullopt for a term
    // that does not begin with a number of at most four digits.
    static std::optional<int> Dias_Prazo(const QString &prazo);
    // The accounting deadline of an advance withdrawn on `retirada` under a
    // type whose term is `prazo`: that day plus the term's days ("05 dias":
    // withdrawn 10/03/2014, due 15/03/2014). None (an invalid date) without
    // a withdrawal date, or for a term that does not begin with its days
    // (Dias_Prazo): the user then types the deadline.
    static QDate Fechar_Em(const QString &prazo, const QDate &retirada);

    // Fills a combo box with every type of every body, active or not, by
    // its text, each with its key.
    static void Carrega_Combo(QComboBox *combo);
    // Fills a combo box with the active types of one body, by text.
    static void Carrega_Ativos(QComboBox *combo, qint64 orgao);
    // Fills a combo box with every type of one body, active or not, by text.
    static void Carrega_DoOrgao(QComboBox *combo, qint64 orgao);
};

cTipos &gTipos();
