#pragma once

#include "advances/processes/DadosRequisicao.h"

#include <QDate>
#include <QString>

#include <optional>

// One requisition of an advance, table Requisicao. Its key, the process
// number, is the year's sequence times 100 plus the two-digit year, given
// by the program (Novo_item) rather than numbered by the database. The one
// instance gRequisicao() is shared by the windows: the requisition window
// copies its fields into it and saves, checks or loads through it; the
// main window sets Seq and deletes through it. The fields and Save_req
// are those of every requisition form (DadosRequisicao); the plain
// operations (Le, Insere, Atualiza, Apaga, Existe) come from the record
// layer.
class cRequisicao : public DadosRequisicao
{
public:
    cRequisicao();

    // Deletes the requisition row Seq alone (one statement). Its advance,
    // the advance's expense lines, trips and transport sheets are never
    // deleted with it: while an advance points at the requisition the
    // database refuses the delete and the "Erro n°" box explains that
    // another record is linked to it; false then. After a delete shows the
    // deletion progress and the closing message (also when there was no such
    // requisition) and announces the change (Processos). The caller asks for
    // confirmation.
    bool Del_req(QWidget *janela);

    // Whether the servant Tomador already has a requisition of the type
    // Finalidade whose advance is not closed, or that has no advance yet
    // (this requisition itself counts once it is stored). nullopt with the
    // error pending in Err when the database failed.
    std::optional<bool> Verifica_registro() const;

    // Loads the requisition `seq` into the fields, Secretaria (its
    // authoriser's body) included. A requisition whose authoriser row has
    // gone is loaded all the same, with Secretaria 0. With no such
    // requisition every field is emptied and Seq is 0 (NaoEncontrado), so
    // nothing of the requisition loaded before stays; a failure leaves the
    // error pending in Err (Falhou). Shows nothing.
    Resultado Envia_dados(qint64 seq);

    // The opening date of the advance of the requisition `seq`: an invalid
    // date when it has no advance or the advance has no opening date;
    // nullopt with the error pending in Err when the database failed.
    static std::optional<QDate> Abertura_Adiantamento(qint64 seq);

    // The first process number of the year of `seq` that no requisition
    // and no committed number of the counter file `contador` has used yet:
    // the highest sequence of that year, stored or committed, plus one (a
    // number given up by a deleted requisition is not handed out again).
    // It may pass the year's last sequence (Contador::MaxSequencia): the
    // caller checks. nullopt with the error pending in Err when the
    // database failed.
    static std::optional<qint64> Proximo_Livre(qint64 seq, const QString &contador);
    // "Não há mais números de processo neste ano: ..."
    static QString Texto_Sem_Numero();
    // The words of a requisition that was there and is gone (deleted on
    // another computer): "O processo 0012/26 não foi encontrado: ele pode
    // ter sido excluído."
    static QString Texto_Nao_Encontrado(qint64 processo);

protected:
    // A requisition stored or deleted: the process list follows.
    void Alterado() override;
    // A new requisition whose number another window or computer stored
    // after the check before the question (both confirming at once) takes
    // the next free number of the year (Proximo_Livre) and is inserted
    // under it, again until one is free; Seq then holds the number stored.
    // With no number left in the year nothing is stored (ErrorNumber::Overflow).
    bool Insere_Nova() override;
};

cRequisicao &gRequisicao();
