/*
 * Builds the printable services sheet for one requisition. It looks up the row of table Servicos
 * with that key and hands it to the shared requisition head. It then adds a detail band with the
 * grey heading and the growing SERVICOS field. Last comes a report footer with the authorisation
 * date line and two signature lines.
 */
#include "requisitions/arServicos.h"

#include "core/documents/Assinatura.h"
#include "requisitions/FolhaPedido.h"

std::unique_ptr<Report> arServicos::criar(qint64 item)
{
    // An empty optional means the lookup did not produce data, so no sheet is built and nullptr
    // goes back to the caller.
    std::optional<ReportData> dados = FolhaPedido::consulta(QStringLiteral("Servicos"), item);
    if (!dados)
        return nullptr;
    std::unique_ptr<Report> r = FolhaPedido::cria(QStringLiteral("PRESTAÇÃO DE SERVIÇOS"), std::move(*dados));
    const int w = r->printableWidth();

    ReportBand &d = r->detail;
    d.addBox(QStringLiteral("Shape2"), QRect(0, 0, w, 330)).filled(QColor(210, 210, 210));
    d.addLabel(QStringLiteral("Label10"), QRect(0, 0, w, 330), QStringLiteral("DESCRIÇÃO DO SERVIÇO"))
        .bold()
        .alignment(Qt::AlignCenter);
    // The field starts at 420, below the 330-high heading box, and grows downward with the length
    // of the text.
    d.addField(QStringLiteral("Field4"), QRect(0, 420, w, 330), QStringLiteral("SERVICOS")).size(10).grow();
    d.height = 900;
    // A long description fills the page under the heading and goes on to
    // the next pages, rather than leaving this one blank.
    d.keepTogether = false;

    ReportBand &rf = r->reportFooter;
    rf.addLine(QStringLiteral("Line2"), 0, 100, w, 100);
    rf.addLabel(QStringLiteral("Label13"), QRect(0, 350, w, 330),
                QStringLiteral("Data da Autorização: __________/__________/__________"))
        .size(10);
    // Two equal signature columns with a 600-wide gap between them. For w = 10000, metade is 4700,
    // so the right column runs from 5300 to 10000.
    const int metade = (w - 600) / 2;
    Linha_Assinatura(rf, QStringLiteral("Label14"), QRect(0, 1500, metade, 600),
                     QStringLiteral("Assinatura do Requisitante"));
    Linha_Assinatura(rf, QStringLiteral("Label15"), QRect(metade + 600, 1500, metade, 600),
                     QStringLiteral("Ass. do Responsável pelo Almoxarifado, Frota, Suprimentos ou Manut. Geral"));
    rf.height = 2100;
    return r;
}
