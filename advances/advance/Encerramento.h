#pragma once

#include "core/platform/base/Money.h"
#include "core/platform/report/ReportDocument.h"

#include <QDate>

#include <optional>

class QWidget;

// Closing and reopening an advance, as the requisition window's closing
// button does them. Both ask first and write the advance's three closing
// columns (Encerra_adiantamento), which announces the change: the process
// list follows at once. The window only keeps its own caption and list.
// Each takes first the window that asked: every box opens over it.
class Encerramento
{
public:
    struct Fechamento
    {
        bool encerrado = false;
        // Found closed already (on another computer): nothing was written.
        bool jaEncerrado = false;
        // The refund voucher, laid out before the closing was written, when
        // money is left; the caller prints it (Imprime_guia).
        std::optional<ReportDocument> guia;
        // The advance and its closing columns as they stood before, for Desfaz.
        qint64 empenho = 0;
        QDate fechamentoAntes;
        Money devolucaoAntes;
        QDate datadevAntes;
    };

    // Asks "Deseja Encerrar o Adiantamento agora?". With Yes: the closing
    // is today; the refund is the value of the advance (its requisition's
    // amount) less the total of its expense lines, refunded today, or 0,00
    // and no refund date when nothing is left (cAdiantamento::
    // Prepara_Encerramento). Lines that sum below zero would refund more
    // than was advanced, and a line or a value that is no amount (another
    // tool's text) cannot be counted: the advance stays open and the box
    // says why, naming the line. When money is left the voucher is made
    // first: a voucher that cannot be made leaves the advance open, after
    // saying why. Then writes the closing and tells "Empenho
    // Encerrado!!!". The advance is read after the question: one that is
    // closed already (on another computer) keeps its closing and refund,
    // and the box says when it was closed; one that is gone (deleted on
    // another computer, also while the voucher was being made) is told in
    // plain words (cAdiantamento::Texto_Nao_Encontrado).
    static Fechamento Encerra(QWidget *janela, qint64 empenho);

    // Asks "Deseja Reativar o Adiantamento agora?". With Yes empties the
    // closing and refund dates, sets the refund to 0,00 and tells
    // "Empenho Reativado!!!". An advance found open already (reopened in
    // another window or on another computer) is told and left as it is.
    // True when the advance is open afterwards.
    static bool Reativa(QWidget *janela, qint64 empenho);

    enum class Guia {
        Impressa,    // printed, from the print dialog or from the preview
        Cancelada,   // the user cancelled the print dialog, or closed the preview without printing;
                     // the advance stays closed
        NaoImpressa  // it could not be printed (the error box said why): undo the closing
    };
    // Prints the voucher of the closing `feito` as the print settings say.
    // A print dialog the user cancelled, or a preview closed without
    // printing, leaves the advance closed, and the box says so: the
    // voucher was not printed, and it is had again by reactivating the
    // advance and closing it again.
    static Guia Imprime_guia(QWidget *janela, const Fechamento &feito);

    // A closing whose voucher could not be printed (a PDF that could not be
    // written, a printer that failed) does not stand: puts the advance's
    // closing columns back as they were and says so. When even that fails
    // (its box shown), says that the advance stays closed and how to have
    // the voucher again. True when undone.
    static bool Desfaz(QWidget *janela, const Fechamento &feito);
};
