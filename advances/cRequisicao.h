#pragma once

#include "core/Registro.h"
#include "core/platform/Money.h"

#include <QDate>
#include <QString>

// One requisition of an advance, table Requisicao. Its key, the process
// number, is the year's sequence times 100 plus the two-digit year, given
// by the program (Novo_item) rather than numbered by the database. The one
// instance gRequisicao() is shared by the windows: the main window sets Seq
// and deletes through it. The plain operations (Le, Insere, Atualiza,
// Apaga, Existe) come from the record layer.
class cRequisicao : public Registro
{
public:
    cRequisicao();

    qint64 Seq = 0;          // SEQ, the process number (the key)
    QDate Data;              // DATA
    qint64 Orgao = 0;        // ORGAO: the expense authoriser, Executor.ORDEM
    qint64 Secretaria = 0;   // the authoriser's body, Executor.IDORGAO (read only, not stored)
    qint64 Tomador = 0;      // TOMADOR: the responsible servant, Tomador.ID
    Money Valor;             // VALOR
    qint64 Finalidade = 0;   // FINALIDADE: the advance type, Tipos.SEQUENCIA
    QString Justificativa;   // JUSTIFICATIVA
    QString Ficha;           // FICHA: the allocation number as text

    // Deletes the requisition row Seq alone, in a transaction. Its advance,
    // the advance's expense lines, trips and transport sheets are never
    // deleted with it: while an advance points at the requisition the
    // database refuses the delete, the transaction rolls back and the
    // "Erro n°" box explains that another record is linked to it; false
    // then. After a delete shows the deletion progress and the closing
    // message (also when there was no such requisition) and announces the
    // change (Processos). The caller asks for confirmation.
    bool Del_req();

protected:
    // A requisition stored or deleted: the process list follows.
    void Alterado() override;
};

cRequisicao &gRequisicao();
