#pragma once

#include "core/platform/Money.h"
#include "core/platform/Report.h"
#include "core/platform/ReportData.h"

#include <memory>
#include <optional>

// The ledger of an advance's accounting, printed inside the accounting
// statement of the print wizard: under the heads "Data", "Documento",
// "Histórico", "Adiantamento R$" and "Despesas R$", the row "ADIANTAMENTO"
// with the advance's value in the fourth column, one row per expense line
// by date (lines of one date by key) with its amount in the fifth, and the
// row "TOTAIS" with the value beside the sum of the expenses. An advance
// without lines prints its value and a total of 0,00.
class srPrestacao
{
public:
    // The expense lines of the empenho by date, then key; columns DATA,
    // ORDEM, HISTORICO, DESPESAS. nullopt with the error pending in Err
    // when the statement fails.
    static std::optional<ReportData> consulta(qint64 empenho);

    // The ledger of these lines for an advance of `valor`, `largura`
    // twips wide.
    static std::shared_ptr<Report> criar(ReportData linhas, Money valor, int largura);
};
