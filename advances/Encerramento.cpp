/*
 * Closes and reopens an advance after a yes/no box. Each operation first re-reads the advance into
 * the shared gAdiantamento() record, so that a state changed elsewhere since the page was shown is
 * seen before anything is written. Encerra saves the closing date, refund and refund date as they
 * were, then prepares the closing, builds a refund slip when there is a refund, and writes. It
 * returns all of this in a Fechamento. Desfaz writes those saved values back when the slip could
 * not be printed. Every failing step shows its box, or leaves one to le or Mostra_Erro, and
 * returns early.
 */
#include "advances/Encerramento.h"

#include "advances/arRequisicao.h"
#include "advances/cAdiantamento.h"
#include "core/Impressao.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "core/platform/Clock.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Err.h"
#include "core/platform/Formats.h"

namespace {

const QString Aviso = QStringLiteral("Aviso");
// Names the routine in the error boxes of le and Encerra.
const QString Origem = QStringLiteral("Função cmdEncerrar_Click");

bool confirma(const QString &pergunta, QWidget *parent)
{
    // True only when the user answers Yes; closing the box counts as No.
    return Dialogs::message(pergunta, Msg::YesNo | Msg::Information, Aviso, parent) == Msg::Yes;
}

// The advance as it stands now, read by the record that then writes it;
// false after the box saying why not.
bool le(cAdiantamento &a, qint64 empenho)
{
    const Resultado lido = a.Le(empenho);
    // NaoEncontrado gets a message naming the empenho. Falhou shows the error already pending.
    // Only Feito lets the caller go on.
    if (lido == Resultado::NaoEncontrado)
        Mostra_Erro(ErrorNumber::NoCurrentRecord,
                    QStringLiteral("Não há adiantamento do empenho %1: ele pode ter sido excluído.")
                        .arg(Formata_Empenho(empenho)),
                    Origem);
    else if (lido == Resultado::Falhou)
        Mostra_Erro(Origem);
    return lido == Resultado::Feito;
}

} // namespace

Encerramento::Fechamento Encerramento::Encerra(qint64 empenho, QWidget *parent)
{
    // Returned as far as it was filled at each exit. The caller tells the outcomes apart by
    // encerrado, jaEncerrado and guia.
    Fechamento feito;
    if (!confirma(QStringLiteral("Deseja Encerrar o Adiantamento agora?"), parent))
        return feito;
    cAdiantamento &a = gAdiantamento();
    // The value of the advance is its requisition's amount.
    if (!le(a, empenho))
        return feito;
    // Closed meanwhile on another computer: its closing and refund stay.
    if (a.Fechamento.isValid()) {
        Dialogs::message(QStringLiteral("O empenho %1 já foi encerrado em %2.")
                             .arg(Formata_Empenho(empenho), Fmt::date(a.Fechamento)),
                         Msg::OKOnly | Msg::Information, Aviso, parent);
        feito.jaEncerrado = true;
        return feito;
    }
    // Saved before Prepara_Encerramento changes them, so that Desfaz can put the advance back as
    // it was. Fechamento is known to be empty here, since a valid one returned above.
    feito.empenho = empenho;
    feito.fechamentoAntes = a.Fechamento;
    feito.devolucaoAntes = a.Devolucao;
    feito.datadevAntes = a.Datadev;
    const Resultado requisicao = a.Dados_Planilha(a.processo);
    // Only NaoEncontrado gets a box here. Any result other than Feito stops before anything is
    // written, so the advance stays open.
    if (requisicao == Resultado::NaoEncontrado)
        Mostra_Erro(ErrorNumber::NoCurrentRecord,
                    QStringLiteral("A requisição do empenho %1 não foi encontrada.").arg(Formata_Empenho(empenho)),
                    Origem);
    if (requisicao != Resultado::Feito)
        return feito;
    const std::optional<Money> gasto = cAdiantamento::Soma_despesas(empenho);
    // nullopt when the expenses could not be summed; nothing has been written yet.
    if (!gasto)
        return feito;
    // After this call a.Devolucao holds the refund computed from the value a.Valor and the amount
    // spent. That refund decides below whether a slip is needed.
    a.Prepara_Encerramento(Clock::today(), a.Valor, *gasto);
    // Money() is zero, so a refund of zero or less builds no slip and the advance closes without
    // one.
    if (a.Devolucao > Money()) {
        feito.guia = arRequisicao::Monta_guia(empenho, a.Devolucao);
        // No slip means no write: the advance stays open, and the box says so.
        if (!feito.guia) {
            Dialogs::message(QStringLiteral("O adiantamento não foi encerrado: a guia de devolução não pôde ser "
                                            "montada."),
                             Msg::OKOnly | Msg::Exclamation, Aviso, parent);
            return feito;
        }
    }
    if (!a.Encerra_adiantamento()) {
        // The slip is dropped when the write fails. The caller then cannot print a refund for an
        // advance that is still open.
        feito.guia.reset();
        return feito;
    }
    // Set only after the write succeeded.
    feito.encerrado = true;
    Dialogs::message(QStringLiteral("Empenho Encerrado!!!"), Msg::OKOnly | Msg::Information,
                     QStringLiteral("Finalizar Prestação de Contas"), parent);
    return feito;
}

// True when the advance was reopened, and also when it was found already open. Either way it is
// open afterwards.
bool Encerramento::Reativa(qint64 empenho, QWidget *parent)
{
    if (!confirma(QStringLiteral("Deseja Reativar o Adiantamento agora?"), parent))
        return false;
    cAdiantamento &a = gAdiantamento();
    if (!le(a, empenho))
        return false;
    // Reopened meanwhile on another computer: nothing to write.
    if (!a.Fechamento.isValid()) {
        Dialogs::message(QStringLiteral("O empenho %1 já está aberto: ele foi reativado em outro computador.")
                             .arg(Formata_Empenho(empenho)),
                         Msg::OKOnly | Msg::Information, Aviso, parent);
        return true;
    }
    // Reopening is written by the same Encerra_adiantamento call as closing, with the values
    // Prepara_Reativacao sets.
    a.Prepara_Reativacao();
    if (!a.Encerra_adiantamento())
        return false;
    Dialogs::message(QStringLiteral("Empenho Reativado!!!"), Msg::OKOnly | Msg::Information,
                     QStringLiteral("Reativar Prestação de Contas"), parent);
    return true;
}

bool Encerramento::Imprime_guia(const ReportDocument &guia, QWidget *parent)
{
    return Imprime_Documento(guia, parent);
}

bool Encerramento::Desfaz(const Fechamento &feito, QWidget *parent)
{
    // Writes through the shared record without reading it again. Setting Empenho makes the write
    // target the advance that was closed, whatever the record held in between.
    cAdiantamento &a = gAdiantamento();
    a.Empenho = feito.empenho;
    a.Fechamento = feito.fechamentoAntes;
    a.Devolucao = feito.devolucaoAntes;
    a.Datadev = feito.datadevAntes;
    const bool desfeito = a.Encerra_adiantamento();
    // The result of the write decides which message follows: the advance open again, or still
    // closed with the way to get the slip.
    const QString texto = desfeito
        ? QStringLiteral("A guia de devolução não foi impressa, por isso o encerramento foi desfeito: o adiantamento "
                         "do empenho %1 continua aberto. Encerre-o de novo quando a guia puder ser impressa.")
        : QStringLiteral("A guia de devolução não foi impressa e o encerramento não pôde ser desfeito: o adiantamento "
                         "do empenho %1 continua encerrado. Para ter a guia, reative o adiantamento e encerre-o de "
                         "novo.");
    Dialogs::message(texto.arg(Formata_Empenho(feito.empenho)), Msg::OKOnly | Msg::Exclamation, Aviso, parent);
    return desfeito;
}
