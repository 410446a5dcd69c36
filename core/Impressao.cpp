/*
 * Sends laid-out reports to the print dialog or the preview, and reports failures in the "Função
 * imprimir" error box.
 */
#include "core/Impressao.h"

#include "core/ConfigIni.h"
#include "core/GravaRegistro.h"
#include "core/Rotinas.h"
#include "core/platform/Err.h"
#include "core/platform/Report.h"
#include "core/platform/ReportEngine.h"

bool Imprime_Documento(const ReportDocument &documento, QWidget *parent)
{
    QString erro;
    const Report::Outcome feito = ConfigIni::previewAntesDeImprimir()
        ? ReportEngine::preview(documento, parent, &erro)
        : ReportEngine::print(documento, parent, &erro);
    // Every outcome except Failed returns true.
    if (feito != Report::Outcome::Failed)
        return true;
    Mostra_Erro(ErrorNumber::PrinterError, erro, QStringLiteral("Função imprimir"));
    return false;
}

// A null sheet means the report could not be built. A sheet built with no data rows means the
// record `chave` is gone, so the not-found warning is shown instead of printing an empty page.
void Imprime_Folha(std::unique_ptr<Report> folha, qint64 chave, QWidget *parent)
{
    if (!folha) {
        Mostra_Erro(QStringLiteral("Função imprimir"));
        return;
    }
    if (folha->data.rowCount() == 0) {
        Avisa_Nao_Encontrado(chave);
        return;
    }
    QString erro;
    if (folha->print(parent, &erro) == Report::Outcome::Failed)
        Mostra_Erro(ErrorNumber::PrinterError, erro, QStringLiteral("Função imprimir"));
}
