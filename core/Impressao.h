#pragma once

#include "core/platform/ReportDocument.h"

class QWidget;

// Prints a laid-out document the way the print settings say: with
// Config.ini [Requisicao] valor2 = 0 straight through the print dialog,
// otherwise (also when the key is missing or not a number) in the preview,
// from which the user prints. False after the error box ("Função imprimir")
// when it could not be printed; a print dialog the user cancelled is no
// failure.
bool Imprime_Documento(const ReportDocument &documento, QWidget *parent = nullptr);
