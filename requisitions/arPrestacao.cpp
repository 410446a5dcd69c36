/*
 * Builds the goods availability sheet. FolhaPedido supplies the requisition's row and the sheet's
 * head, and this code lays out the detail band: a grey heading, one row per cProdutos::Itens item,
 * column rules and an outer frame, then a verification date and two signature lines. When the
 * query fails, nullptr is returned before any report is made.
 */
#include "requisitions/arPrestacao.h"

#include "core/documents/Assinatura.h"
#include "requisitions/FolhaPedido.h"
#include "requisitions/cProdutos.h"

std::unique_ptr<Report> arPrestacao::criar(qint64 item)
{
    std::optional<ReportData> dados = FolhaPedido::consulta(QStringLiteral("Produtos"), item);
    if (!dados)
        return nullptr;
    std::unique_ptr<Report> r =
        FolhaPedido::cria(QStringLiteral("DISPONIBILIDADE DE MERCADORIAS EM ESTOQUE"), std::move(*dados));
    const int w = r->printableWidth();

    // The grid: a grey heading band, then one row per item. A long
    // description takes more lines; its row, the rows under it and the
    // column rules grow with it.
    ReportBand &d = r->detail;
    const int cabeca = 330;
    const int linha = 330;
    const int numero = 450;
    const int quant = 900;
    const int disponivel = 2700;
    // The description takes whatever width the three fixed columns leave: with a printable width
    // of 10000, that is 10000 - 450 - 900 - 2700 = 5950.
    const int descricao = w - numero - quant - disponivel;
    const int xQuant = numero;
    const int xDescricao = xQuant + quant;
    const int xDisponivel = xDescricao + descricao;
    // fim is the grid's bottom edge: with cProdutos::Itens at 10, it is 330 + 330 * 10 = 3630.
    const int fim = cabeca + linha * cProdutos::Itens;

    d.addBox(QStringLiteral("Shape2"), QRect(0, 0, w, cabeca)).filled(QColor(210, 210, 210));
    d.addLabel(QStringLiteral("Label10"), QRect(xQuant, 0, quant, cabeca), QStringLiteral("QUANT"))
        .bold()
        .alignment(Qt::AlignCenter);
    d.addLabel(QStringLiteral("Label11"), QRect(xDescricao, 0, descricao, cabeca), QStringLiteral("DESCRIÇÃO"))
        .bold()
        .alignment(Qt::AlignCenter);
    d.addLabel(QStringLiteral("Label12"), QRect(xDisponivel, 0, disponivel, cabeca), QStringLiteral("DISPONÍVEL"))
        .bold()
        .alignment(Qt::AlignCenter);
    for (int i = 0; i < cProdutos::Itens; ++i) {
        const int y = cabeca + linha * i;
        // Each number is padded to two digits, so 1 becomes "01". It is used both as the printed
        // number and in the element names, keeping those names unique.
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        d.addLabel(QStringLiteral("Numero") + n, QRect(0, y, numero, linha), n)
            .bold()
            .alignment(Qt::AlignCenter);
        // Data columns are numbered from 1, QUANT1 and PRODUTO1 for row 0, matching the printed
        // number.
        d.addField(QStringLiteral("Quant") + n, QRect(xQuant, y, quant, linha), QStringLiteral("QUANT%1").arg(i + 1),
                   QStringLiteral("0000"))
            .alignment(Qt::AlignCenter);
        d.addField(QStringLiteral("Produto") + n, QRect(xDescricao, y, descricao, linha),
                   QStringLiteral("PRODUTO%1").arg(i + 1))
            .grow()
            .alignment(Qt::AlignLeft | Qt::AlignVCenter);  // a one-line description in the middle of its row
        d.addLabel(QStringLiteral("Disponivel") + n, QRect(xDisponivel, y, disponivel, linha),
                   QStringLiteral("(    ) SIM  (    ) NÃO"))
            .alignment(Qt::AlignCenter);
        // Row 0 sits directly under Line2, so separators start at the second row.
        if (i > 0)
            d.addLine(QStringLiteral("Linha") + n, 0, y, w, y).pen(8);
    }
    d.addLine(QStringLiteral("Line2"), 0, cabeca, w, cabeca);
    // Each column rule is named by its x position, which differs for each of the three.
    for (int x : {xQuant, xDescricao, xDisponivel})
        d.addLine(QStringLiteral("Coluna%1").arg(x), x, 0, x, fim).pen(8);
    d.addBox(QStringLiteral("Shape3"), QRect(0, 0, w, fim)).pen(15);

    d.addLabel(QStringLiteral("Label13"), QRect(0, fim + 350, w, 330),
               QStringLiteral("Data da Verificação: __________/__________/__________"))
        .size(10);
    // The two signature blocks share the width left after a 600 gap: with w = 10000, each is 4700
    // wide, and the second starts at 5300.
    const int metade = (w - 600) / 2;
    Linha_Assinatura(d, QStringLiteral("Label14"), QRect(0, fim + 1500, metade, 600),
                     QStringLiteral("Assinatura do Requisitante"));
    Linha_Assinatura(d, QStringLiteral("Label15"), QRect(metade + 600, fim + 1500, metade, 600),
                     QStringLiteral("Assinatura do Responsável do Almoxarifado"));
    // The signatures start at fim + 1500 and are 600 high, so they end exactly at the band's
    // height of fim + 2100.
    d.height = fim + 2100;
    return r;
}
