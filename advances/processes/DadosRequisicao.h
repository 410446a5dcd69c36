#pragma once

#include "core/platform/base/Money.h"
#include "core/records/Registro.h"

#include <QDate>
#include <QString>

// The fields of a requisition form, bound to the columns that the tables
// of requisitions (Requisicao) and of stand-alone requisitions (ReqAvulso)
// share: the record classes of both (cRequisicao, cReqAvulso) are this
// with their own table, numbering and rules, and the windows of both copy
// their fields in and out of it.
class DadosRequisicao : public Registro
{
public:
    qint64 Seq = 0;         // SEQ: the process number, or the stand-alone requisition's code (the key)
    QDate Data;             // DATA
    qint64 Orgao = 0;       // ORGAO: the expense authoriser, Executor.ORDEM
    qint64 Secretaria = 0;  // the authoriser's body, Executor.IDORGAO (read only, not stored)
    qint64 Tomador = 0;     // TOMADOR: the responsible servant, Tomador.ID
    Money Valor;            // VALOR
    qint64 Finalidade = 0;  // FINALIDADE: the advance type, Tipos.SEQUENCIA
    QString Justificativa;  // JUSTIFICATIVA
    QString Ficha;          // FICHA: the allocation number as text

    // Asks for confirmation, inserts (Inclui) or updates the row Seq
    // (Altera) and confirms ("Registro Salvo!" / "Registro Alterado!").
    // False when the user declined or the write failed (the "Erro n°" box:
    // a number that exists, a row that no longer does).
    bool Save_req(QWidget *janela, Gravacao tipo);

protected:
    DadosRequisicao(const QString &tabela, Numeracao numeracao);

    // The insertion of Save_req (Inclui): the row as it stands; true when
    // it went in, otherwise false with the error pending in Err.
    virtual bool Insere_Nova() { return Insere().has_value(); }
};
