#pragma once

#include "core/documents/Planilha.h"
#include "core/platform/base/Money.h"
#include "core/platform/report/Report.h"

#include <QList>

#include <memory>

// The ledger of an advance's accounting, printed inside the accounting
// statement of the print wizard: under the heads "Data", "Documento",
// "Histórico", "Adiantamento R$" and "Despesas R$", the row "ADIANTAMENTO"
// with the advance's value in the fourth column, one row per expense line
// with its amount in the fifth, and the
// row "TOTAIS" with the value beside the sum of the expenses. An advance
// without lines prints its value and a total of 0,00.
class srPrestacao
{
public:
    // The ledger of these lines, in the order given (the statement gives
    // cPrestContas::Linhas_Empenho: by date, lines of one date by key), for
    // an advance of `valor`, `largura` twips wide.
    static std::shared_ptr<Report> criar(const QList<LinhaPlanilha> &linhas, Money valor, int largura);
};
