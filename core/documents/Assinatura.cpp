/*
 * Draws a signature place on a report band: a rule, then a centred, wrapping caption and an
 * optional smaller detail below it. All positions and heights are in twips and derive from
 * `lugar`.
 */
#include "core/documents/Assinatura.h"

#include "core/platform/report/ReportBand.h"

namespace {
constexpr int Espaco = 40;          // between the rule and the caption, twips
constexpr int AlturaLegenda = 240;  // one line of the caption under a detail
}  // namespace

void Linha_Assinatura(ReportBand &banda, const QString &nome, const QRect &lugar, const QString &legenda,
                      const QString &detalhe)
{
    banda.addLine(nome + QStringLiteral("Linha"), lugar.x(), lugar.y(), lugar.x() + lugar.width(), lugar.y());
    const int topo = lugar.y() + Espaco;
    // Example: `lugar` 600 high, no detail: the caption gets 560. With a detail: the caption gets
    // 240 and the detail starts at y + 280 with 320.
    const int alturaLegenda = detalhe.isEmpty() ? lugar.height() - Espaco : AlturaLegenda;
    banda.addLabel(nome, QRect(lugar.x(), topo, lugar.width(), alturaLegenda), legenda)
        .alignment(Qt::AlignHCenter | Qt::AlignTop)
        .wrap();
    if (detalhe.isEmpty())
        return;
    banda.addLabel(nome + QStringLiteral("Legenda"),
                   QRect(lugar.x(), topo + alturaLegenda, lugar.width(), lugar.height() - Espaco - alturaLegenda),
                   detalhe)
        .size(7.5)
        .alignment(Qt::AlignHCenter | Qt::AlignTop)
        .wrap();
}
