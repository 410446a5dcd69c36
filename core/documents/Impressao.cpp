/*
 * Sends a laid-out document to the preview or the print dialog, chosen by the print settings, and
 * shows the printer error box on failure. Imprime_Folha prints a ready-made report after checking
 * that it exists and has rows.
 */
#include "core/documents/Impressao.h"

#include "core/platform/database/Err.h"
#include "core/platform/report/Report.h"
#include "core/platform/report/ReportEngine.h"
#include "core/records/GravaRegistro.h"
#include "core/routines/Avisos.h"
#include "core/routines/ConfigIni.h"
#include "core/routines/Rotinas.h"

bool Imprime_Documento(QWidget *janela, const ReportDocument &documento, bool *cancelado)
{
    QString erro;
    const Report::Outcome feito = ConfigIni::previewAntesDeImprimir()
        ? ReportEngine::preview(janela, documento, &erro)
        : ReportEngine::print(janela, documento, &erro);
    // Only a Cancelled outcome sets the flag; a success clears it.
    if (cancelado)
        *cancelado = feito == Report::Outcome::Cancelled;
    // Both Printed and Cancelled count as success here; only Failed reaches the error box.
    if (feito != Report::Outcome::Failed)
        return true;
    Mostra_Erro(janela, ErrorNumber::PrinterError, erro, QStringLiteral("Função imprimir"));
    return false;
}

void Imprime_Folha(QWidget *janela, std::unique_ptr<Report> folha, qint64 chave)
{
    if (!folha) {
        Mostra_Erro(janela, QStringLiteral("Função imprimir"));
        return;
    }
    // A report built for a record that returned no rows is reported as not found instead of
    // printing a blank sheet.
    if (folha->data.rowCount() == 0) {
        Avisa_Nao_Encontrado(janela, chave);
        return;
    }
    QString erro;
    if (folha->print(janela, &erro) == Report::Outcome::Failed)
        Mostra_Erro(janela, ErrorNumber::PrinterError, erro, QStringLiteral("Função imprimir"));
}
