/*
 * Lays out a page foot with a thick rule and a right-aligned "Pag: x de N" built from page number
 * and page count fields.
 */
#include "core/documents/Paginacao.h"

#include "core/platform/report/ReportBand.h"

void Rodape_Paginas(ReportBand &banda, int largura, const NomesRodape &nomes)
{
    const int w = largura;
    banda.height = 460;
    banda.addLine(nomes.linha, 0, 60, w, 60).pen(8);
    // Example for `largura` 11000: "Pag:" 9200–9900, number 9900–10300, "de" 10300–10600, total
    // 10600–11000, ending flush with the right edge.
    banda.addLabel(nomes.pag, QRect(w - 1800, 130, 700, 300), QStringLiteral("Pag:"))
        .alignment(Qt::AlignRight | Qt::AlignVCenter);
    banda.addPageNumber(nomes.numero, QRect(w - 1100, 130, 400, 300)).alignment(Qt::AlignCenter);
    banda.addLabel(nomes.de, QRect(w - 700, 130, 300, 300), QStringLiteral("de")).alignment(Qt::AlignCenter);
    banda.addPageCount(nomes.total, QRect(w - 400, 130, 400, 300)).alignment(Qt::AlignCenter);
}
