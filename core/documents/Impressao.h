#pragma once

#include "core/platform/report/ReportDocument.h"

#include <memory>

class QWidget;
class Report;

// Prints a laid-out document the way the print settings say: with
// Config.ini [Requisicao] valor2 = 0 straight through the print dialog,
// otherwise (also when the key is missing or not a number) in the preview,
// from which the user prints. False after the error box ("Função imprimir")
// when it could not be printed; a print dialog the user cancelled, and a
// preview closed without printing, are no failure, and set `*cancelado`
// (when given) for a caller to whom a paper not printed matters. The preview, the print dialog and the boxes open
// over `janela`, the window that prints.
bool Imprime_Documento(QWidget *janela, const ReportDocument &documento, bool *cancelado = nullptr);

// Prints the sheet of the record `chave` through the print dialog. A sheet
// that could not be made (nullptr, the error pending in Err) or printed
// shows the error box ("Função imprimir"); a sheet without rows (the
// record is no longer there) is told (Avisa_Nao_Encontrado).
void Imprime_Folha(QWidget *janela, std::unique_ptr<Report> folha, qint64 chave);
