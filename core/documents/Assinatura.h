#pragma once

#include <QRect>
#include <QString>

class ReportBand;

// A place for a signature on a printed document: a rule across the top of
// `lugar`, and under it the caption, centred, on as many lines as it needs
// within `lugar`; with a `detalhe`, the caption takes one line and the
// detail, smaller, the lines under it ("Assinatura do Responsável" over
// "(Servidor Responsável pelo Empenho)"). The elements are named after
// `nome`: the rule nome + "Linha", the caption nome, the detail nome +
// "Legenda".
void Linha_Assinatura(ReportBand &banda, const QString &nome, const QRect &lugar, const QString &legenda,
                      const QString &detalhe = QString());
