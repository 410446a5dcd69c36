/*
 * Closes and reopens an advance through the shared cAdiantamento record from gAdiantamento(). Each
 * routine asks first, reads the record afresh and stops with a box at the first failure. Encerra
 * returns a Fechamento holding the closing date, refund and refund date from before the closing
 * and, when there is money to refund, the voucher report. Imprime_guia prints that voucher after
 * the closing has been written. Desfaz writes the saved values back for a Fechamento from an
 * Encerra that closed the advance.
 */
#include "advances/advance/Encerramento.h"

#include "advances/advance/arRequisicao.h"
#include "advances/advance/cAdiantamento.h"
#include "core/documents/Impressao.h"
#include "core/platform/base/Clock.h"
#include "core/platform/base/Formats.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/routines/Numeros.h"
#include "core/routines/Rotinas.h"

namespace {

const QString Aviso = QStringLiteral("Aviso");
// Passed to Mostra_Erro to name the routine when reading fails.
const QString Origem = QStringLiteral("Função cmdEncerrar_Click");

bool confirma(QWidget *janela, const QString &pergunta)
{
    return Dialogs::message(janela, pergunta, Msg::YesNo | Msg::Information, Aviso) == Msg::Yes;
}

void avisa(QWidget *janela, const QString &texto)
{
    Dialogs::message(janela, texto, Msg::OKOnly | Msg::Exclamation, Aviso);
}

// The advance as it stands now, read by the record that then writes it;
// false after the box saying why not. One deleted on another computer is
// no internal error: the box says so in plain words.
bool le(QWidget *janela, cAdiantamento &a, qint64 empenho)
{
    // Only Feito returns true. NaoEncontrado and Falhou both return false, with a plain box and
    // the error report respectively.
    const Resultado lido = a.Le(empenho);
    if (lido == Resultado::NaoEncontrado)
        avisa(janela, cAdiantamento::Texto_Nao_Encontrado(empenho));
    else if (lido == Resultado::Falhou)
        Mostra_Erro(janela, Origem);
    return lido == Resultado::Feito;
}

}  // namespace

Encerramento::Fechamento Encerramento::Encerra(QWidget *janela, qint64 empenho)
{
    // Every early return hands back this Fechamento with only the fields set before that point.
    Fechamento feito;
    if (!confirma(janela, QStringLiteral("Deseja Encerrar o Adiantamento agora?")))
        return feito;
    // Reading into the shared record overwrites whatever it held.
    cAdiantamento &a = gAdiantamento();
    // The value of the advance is its requisition's amount.
    if (!le(janela, a, empenho))
        return feito;
    // Closed meanwhile on another computer: its closing and refund stay.
    if (a.Fechamento.isValid()) {
        Dialogs::message(janela,
                         QStringLiteral("O empenho %1 já foi encerrado em %2.")
                             .arg(Formata_Empenho(empenho), Fmt::date(a.Fechamento)),
                         Msg::OKOnly | Msg::Information, Aviso);
        // Lets the caller tell an advance already closed apart from a failure.
        feito.jaEncerrado = true;
        return feito;
    }
    // Saved before Prepara_Encerramento changes the record, so Desfaz can write them back.
    feito.empenho = empenho;
    feito.fechamentoAntes = a.Fechamento;
    feito.devolucaoAntes = a.Devolucao;
    feito.datadevAntes = a.Datadev;
    // Any result but Feito stops the closing. Only NaoEncontrado gets a box here.
    const Resultado requisicao = a.Dados_Planilha(janela, a.processo);
    if (requisicao == Resultado::NaoEncontrado)
        avisa(janela, QStringLiteral("A requisição do empenho %1 não foi encontrada: ela pode ter sido excluída.").arg(Formata_Empenho(empenho)));
    if (requisicao != Resultado::Feito)
        return feito;
    const std::optional<Money> gasto = cAdiantamento::Soma_despesas(janela, empenho);
    if (!gasto)
        return feito;
    // Lines stored below zero would refund more than was advanced.
    if (!a.Prepara_Encerramento(Clock::today(), a.Valor, *gasto)) {
        avisa(janela, cAdiantamento::Texto_Encerramento_Recusado(empenho, a.Valor, *gasto));
        return feito;
    }
    // A refund above zero needs a voucher. It is built before anything is written, so a voucher
    // that cannot be built leaves the advance open.
    if (a.Devolucao > Money()) {
        bool semAdiantamento = false;
        feito.guia = arRequisicao::Monta_guia(janela, empenho, a.Devolucao, &semAdiantamento);
        if (!feito.guia && semAdiantamento)
            return feito;  // told as the other paths tell an advance that has gone
        if (!feito.guia) {
            Dialogs::message(janela,
                             QStringLiteral("O adiantamento não foi encerrado: a guia de devolução não pôde ser "
                                            "montada."),
                             Msg::OKOnly | Msg::Exclamation, Aviso);
            return feito;
        }
    }
    // If the write fails, the voucher is dropped, so the caller has nothing to print for a closing
    // that did not happen.
    if (!a.Encerra_adiantamento(janela)) {
        feito.guia.reset();
        return feito;
    }
    feito.encerrado = true;
    Dialogs::message(janela,
                     QStringLiteral("Empenho Encerrado!!!"), Msg::OKOnly | Msg::Information,
                     QStringLiteral("Finalizar Prestação de Contas"));
    return feito;
}

// Returns true when the advance ends open, including when it was reopened elsewhere. It returns
// false on "No", on a failed read or on a failed write.
bool Encerramento::Reativa(QWidget *janela, qint64 empenho)
{
    if (!confirma(janela, QStringLiteral("Deseja Reativar o Adiantamento agora?")))
        return false;
    cAdiantamento &a = gAdiantamento();
    if (!le(janela, a, empenho))
        return false;
    // Reopened meanwhile on another computer: nothing to write.
    if (!a.Fechamento.isValid()) {
        Dialogs::message(janela,
                         QStringLiteral("O empenho %1 já está aberto: ele foi reativado em outra janela ou em outro "
                                        "computador.")
                             .arg(Formata_Empenho(empenho)),
                         Msg::OKOnly | Msg::Information, Aviso);
        return true;
    }
    // Reopening is written by the same Encerra_adiantamento call used for closing.
    a.Prepara_Reativacao();
    if (!a.Encerra_adiantamento(janela))
        return false;
    Dialogs::message(janela,
                     QStringLiteral("Empenho Reativado!!!"), Msg::OKOnly | Msg::Information,
                     QStringLiteral("Reativar Prestação de Contas"));
    return true;
}

Encerramento::Guia Encerramento::Imprime_guia(QWidget *janela, const Fechamento &feito)
{
    // Without a voucher the closing counts as printed, so the caller needs no separate case for an
    // advance with nothing to refund.
    if (!feito.guia)
        return Guia::Impressa;  // nothing left to refund: no voucher
    bool cancelado = false;
    // A failed print returns NaoImpressa without a box here. The box comes from Desfaz.
    if (!Imprime_Documento(janela, *feito.guia, &cancelado))
        return Guia::NaoImpressa;
    if (!cancelado)
        return Guia::Impressa;
    // The print dialog cancelled, or the preview closed without printing:
    // the same words.
    avisa(janela, QStringLiteral("O adiantamento do empenho %1 está encerrado, mas a guia de devolução não foi "
                                 "impressa. Para imprimi-la, reative o adiantamento (\"Reativar Empenho\") e "
                                 "encerre-o de novo (\"Encerrar Empenho\").")
                      .arg(Formata_Empenho(feito.empenho)));
    return Guia::Cancelada;
}

bool Encerramento::Desfaz(QWidget *janela, const Fechamento &feito)
{
    cAdiantamento &a = gAdiantamento();
    // Every field that is written back is set here, including Empenho, because the shared record
    // may hold another advance by now.
    a.Empenho = feito.empenho;
    a.Fechamento = feito.fechamentoAntes;
    a.Devolucao = feito.devolucaoAntes;
    a.Datadev = feito.datadevAntes;
    const bool desfeito = a.Encerra_adiantamento(janela);
    // The box tells which way the undo went: open again, or still closed with the way to get the
    // voucher.
    const QString texto = desfeito
        ? QStringLiteral("A guia de devolução não foi impressa, por isso o encerramento foi desfeito: o adiantamento "
                         "do empenho %1 continua aberto. Encerre-o de novo quando a guia puder ser impressa.")
        : QStringLiteral("A guia de devolução não foi impressa e o encerramento não pôde ser desfeito: o adiantamento "
                         "do empenho %1 continua encerrado. Para ter a guia, reative o adiantamento e encerre-o de "
                         "novo.");
    Dialogs::message(janela, texto.arg(Formata_Empenho(feito.empenho)), Msg::OKOnly | Msg::Exclamation, Aviso);
    return desfeito;
}
