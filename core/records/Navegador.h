#pragma once

#include "core/records/Registro.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QWidget;

// The record navigator: a record class whose window steps through the rows
// of its table one at a time, the newest (highest key) first, and stores
// and deletes them with the standard boxes. The goods and services
// requisitions and the transport sheets are such records.
//
//     class cServicos : public Navegador {
//     public:
//         cServicos() : Navegador(QStringLiteral("Servicos"), QStringLiteral("ITEM"))
//         { LigaChave(&Ordem); Liga(QStringLiteral("SERVICOS"), &Servicos); ... }
//         bool Save_servicos(QWidget *janela, Gravacao tipo) { return Grava(janela, tipo); }
//         bool Del_servicos(QWidget *janela) { return Exclui(janela); }
//     };
//
//     gServicos().Inicia_class();        // newest row into the members
//     gServicos().Move_anterior(this);   // one older ("Você chegou ao fim do arquivo" at the oldest)
//     gServicos().Move_proximo(this);    // one newer ("Você chegou no inicio do arquivo" at the newest)
//
// The operations that show a box take first the window that asked.
//
// Inicia_class reads the rows once, every bound column, and the steps go
// through what it read: rows that others add, change or delete meanwhile
// are seen at the next load. A save or a delete leaves the rows read
// before out of date; the next step then loads them again first, so it
// starts from the newest row, whichever row was shown.
//
// A record that steps through a part of its table only (the sheets of one
// advance) says which rows by overriding CondicaoNavegacao().
class Navegador : public Registro
{
public:
    // Loads the rows, newest first, and the newest into the members.
    // Reg_tem() tells whether there was one; without rows the members keep
    // what they held. False on a failure, pending in Err (nothing changed).
    bool Inicia_class();
    bool Reg_tem() const { return m_regTem; }

    // One row towards the newer ones, into the members. On the newest the
    // box "Você chegou no inicio do arquivo" tells it and nothing moves.
    void Move_proximo(QWidget *janela);
    // One row towards the older ones. On the oldest the box "Você chegou ao
    // fim do arquivo" tells it and nothing moves.
    void Move_anterior(QWidget *janela);

    // Forgets the rows read (the window closes).
    void Termina_class();

    // True while the rows read are those that the steps go through: after
    // Inicia_class, until a save or a delete changed the table or
    // Termina_class forgot them.
    bool Percorrendo() const { return m_percorrendo; }

    // Stores the members with the standard question and word (Inclui: a new
    // row, whose key the key member then holds; Altera: the row with the
    // key); false when the user said No or the store failed (told).
    bool Grava(QWidget *janela, Gravacao modo);
    // Deletes the row with the key, with the progress window and the
    // closing message; false when nothing was deleted (told). The caller
    // asks first.
    bool Exclui(QWidget *janela);

protected:
    Navegador(QString tabela, QString colunaChave, Numeracao numeracao = Numeracao::PeloBanco);

    // The rows to step through: a condition over the table's columns with
    // its bound values ("PROCESSO = ?", {empenho}); every row when empty.
    struct Condicao
    {
        QString sql;
        QVariantList valores;
    };
    virtual Condicao CondicaoNavegacao() const { return {}; }

private:
    void passo(QWidget *janela, int direcao, const QString &aviso, const QString &origem);
    void mostra(qsizetype linha);

    QStringList m_colunas;         // the columns read, the key first
    QList<QVariantList> m_linhas;  // their values, then their stored bytes (the key's aside), newest first
    qsizetype m_posicao = -1;      // the row in the members
    bool m_regTem = false;
    bool m_percorrendo = false;
};
