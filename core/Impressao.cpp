#include "core/Impressao.h"

#include "core/ConfigIni.h"
#include "core/Rotinas.h"
#include "core/platform/Err.h"
#include "core/platform/ReportEngine.h"

bool Imprime_Documento(const ReportDocument &documento, QWidget *parent)
{
    QString erro;
    const Report::Outcome feito = ConfigIni::previewAntesDeImprimir()
        ? ReportEngine::preview(documento, parent, &erro)
        : ReportEngine::print(documento, parent, &erro);
    if (feito != Report::Outcome::Failed)
        return true;
    Mostra_Erro(ErrorNumber::PrinterError, erro, QStringLiteral("Função imprimir"));
    return false;
}
