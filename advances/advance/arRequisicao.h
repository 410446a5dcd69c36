#pragma once

#include "core/platform/base/Money.h"
#include "core/platform/report/Report.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

// The refund voucher ("GUIA DE ARRECADAÇÃO" of a "DEVOLUÇÃO DE
// ADIANTAMENTO"): what the responsible servant pays back of an advance
// closed with money left. Three copies of one voucher on one page, "Via
// Empenho", "Via Contribuinte" and the bank's copy with the 44-digit bar
// code (Interleaved 2 of 5), separated by cut lines.
class arRequisicao
{
public:
    // What the voucher tells.
    struct Guia
    {
        QString contribuinte;  // the responsible servant
        QString endereco;      // the government body
        QString finalidade;    // the advance type
        QDate vencimento;      // the due date: the advance's accounting deadline
        qint64 empenho = 0;
        qint64 op = 0;  // the payment order number
        Money valor;    // the amount not applied
    };

    // The voucher of the advance `empenho` for `valor`: its servant, body,
    // type, deadline and payment order. nullopt with the error pending in
    // Err when it cannot be read (an advance that is not there is one).
    static std::optional<Guia> consulta(qint64 empenho, Money valor);

    // The bar-code text: bank "000", currency "9", the amount in cents, the
    // due date and the free field "12", "1". Empty after Monta_barras told
    // why it cannot be made (over `janela`).
    static QString barras(QWidget *janela, const Guia &guia);

    // The voucher ready to print; nullptr when the bar code cannot be made
    // (Monta_barras has told why).
    static std::unique_ptr<Report> criar(QWidget *janela, const Guia &guia);

    // The voucher of the advance laid out into its page, ready to print:
    // nothing is printed yet. nullopt after a box that says why it cannot
    // be made ("Função imprimir", or the bar code's own box), shown over
    // `janela`. An advance that is not there (deleted on another computer)
    // is told in the plain words of cAdiantamento::Texto_Nao_Encontrado,
    // and sets `*semAdiantamento` (when given): the voucher's own failure
    // is not the cause then.
    static std::optional<ReportDocument> Monta_guia(QWidget *janela, qint64 empenho, Money valor,
                                                    bool *semAdiantamento = nullptr);
};
