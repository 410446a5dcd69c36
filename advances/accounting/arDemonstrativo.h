#pragma once

#include "core/platform/report/Report.h"
#include "core/platform/report/ReportData.h"

#include <QString>

#include <memory>
#include <optional>

// The accounting statement of the print wizard: the advance (process,
// empenho, value, opening and withdrawal dates), its ledger (srPrestacao,
// the sub-report sr_Prestacao), the refund and its date, the moment, place
// and atypicality the wizard was given (Field23, Field24, Field25) and the
// signature of the requisition's expense authoriser with the post.
class arDemonstrativo
{
public:
    // What the wizard asks to print.
    struct Textos
    {
        QString momento;  // "dd/MM/yyyy - HH:mm:ss"
        QString local;
        QString atipicidade;
    };

    // The advance of the empenho with its requisition and authoriser:
    // columns VALOR, SEQ, EMPENHO, ABERTURA, RETIRADA, DATADEV, DEVOLUCAO,
    // NOME, FUNCAO; no row when there is no such advance. nullopt with the
    // error pending in Err when the statement fails.
    static std::optional<ReportData> consulta(qint64 empenho);

    // The statement ready to preview: nullptr with the error pending in Err
    // when a statement fails, or the value or a line is no amount
    // (ErrorNumber::TypeMismatch, told by cPrestContas::Avisa_Valor_Ilegivel);
    // a report without rows (Report::data) when there is no such advance.
    static std::unique_ptr<Report> criar(qint64 empenho, const Textos &textos);
};
