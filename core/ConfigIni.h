#pragma once

#include <QString>

// Config.ini in the program's folder: the paths, the signers and the print
// options. Every value is read from the file when it is needed.
namespace ConfigIni {

QString path();
QString read(const QString &section, const QString &key);
bool write(const QString &section, const QString &key, const QString &value);

// [Requisicao] valor = 1: the printed requisition asks whether to show the
// process number and the opening date. Missing or not a number: no.
bool mostraProtocolo();

// [Requisicao] valor2 = 0: the accounting statement and the refund voucher
// go straight to the print dialog; any other value, missing or not a
// number: they are shown in the preview first.
bool previewAntesDeImprimir();

} // namespace ConfigIni
