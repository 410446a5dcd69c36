#pragma once

#include "core/platform/report/Report.h"

#include <QDateTime>

#include <memory>

class QWidget;

// The accounting statement of an advance ("PRESTAÇÃO DE CONTAS DE
// ADIANTAMENTO"): the advance's identification, one line per expense with
// its running balance against the value of the advance, 41 lines a page,
// each page opening with the balance brought from the page before on its
// "ADIANTAMENTO" row, and on every page the amount not applied (in words
// when there is one) and the signature and control block.
class arPrestContas
{
public:
    static constexpr int LinhasPorPagina = 41;

    // The statement of the advance of the requisition `processo`, with its
    // lines by date and key, at `momento`. nullptr after the error box
    // ("Função imprimir"): the requisition has no advance, or it cannot be
    // read, or a balance overflowed; or after a box naming the value or
    // the line that is no amount ("A prestação de contas não foi impressa:
    // o valor do item 0012 ... não é uma quantia. ..."). The boxes open
    // over `janela`.
    static std::unique_ptr<Report> criar(QWidget *janela, qint64 processo, const QDateTime &momento);

    // Prints the statement of the requisition's advance now, as the print
    // settings say (Imprime_Documento). False after a box saying why it
    // was not printed.
    static bool Imprime_prestacao(QWidget *janela, qint64 processo);
};
