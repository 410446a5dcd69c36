/*
 * Fills the item area of the shared requisition window with ten goods rows, and moves their texts
 * between those widgets and gProdutos() through the clear, show and copy hooks. The constructor
 * builds every row widget and the tab order before it calls Form_Load. Printing goes to the sheet
 * built by arPrestacao.
 */
#include "requisitions/frmProdutos.h"

#include "core/widgets/Janelas.h"
#include "requisitions/arPrestacao.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
constexpr int PorColuna = 5;
}

frmProdutos::frmProdutos(QWidget *parent)
    : JanelaPedido(gProdutos(), {QStringLiteral("frmProdutos"), QStringLiteral("Produtos"), 12300, 8400, 200}, parent)
{
    // Ten item rows in two columns of five: "01" to "05" at the left, "06" to "10" at the right.
    auto *g = new QGridLayout(areaItens());
    g->setContentsMargins(0, 6, 0, 0);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    for (int coluna = 0; coluna < 2; ++coluna) {
        // Each half uses four grid columns: number, description, quantity and a spacer. The right
        // half therefore starts at grid column 4.
        const int x = coluna * 4;
        g->addWidget(Cria_Rotulo(areaItens(), QString(), QStringLiteral("Descrição do itens solicitados:")), 0, x + 1);
        g->addWidget(Cria_Rotulo(areaItens(), QString(), QStringLiteral("Quant.")), 0, x + 2, Qt::AlignHCenter);
        g->setColumnStretch(x + 1, 1);
    }
    // Grid column 3 is the spacer that separates the left half from the right.
    g->setColumnMinimumWidth(3, 14);
    QList<QWidget *> ordem;
    for (int i = 0; i < cProdutos::Itens; ++i) {
        // Item i goes to row 1 + i mod 5 of half i / 5. For example, i = 7 (label "08") lands in
        // row 3 at grid column 4.
        const int linha = 1 + i % PorColuna;
        const int x = (i / PorColuna) * 4;
        QLabel *numero = Negrito(Cria_Rotulo(areaItens(), QStringLiteral("Label2_%1").arg(i),
                                             QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'))));
        QPlainTextEdit *descricao = Cria_Texto(areaItens(), QStringLiteral("Text2_%1").arg(i), 100, 0);
        descricao->setFixedHeight(44);
        QLineEdit *quant = Cria_Linha(areaItens(), QStringLiteral("Text3_%1").arg(i), 4);
        quant->setAlignment(Qt::AlignCenter);
        quant->setFixedWidth(56);
        g->addWidget(numero, linha, x);
        g->addWidget(descricao, linha, x + 1);
        g->addWidget(quant, linha, x + 2, Qt::AlignTop);
        m_text2[size_t(i)] = descricao;
        m_text3[size_t(i)] = quant;
        // Tab order runs description then quantity, item by item, down the left half and then down
        // the right.
        ordem << descricao << quant;
    }
    // The stretch below the last row keeps the five rows packed at the top of the area.
    g->setRowStretch(PorColuna + 1, 1);
    defineOrdemItens(ordem);
    Form_Load();
}

void frmProdutos::Limpa_itens()
{
    for (int i = 0; i < cProdutos::Itens; ++i) {
        m_text2[size_t(i)]->clear();
        m_text3[size_t(i)]->clear();
    }
}

void frmProdutos::Mostra_itens()
{
    const cProdutos &r = gProdutos();
    for (size_t i = 0; i < cProdutos::Itens; ++i) {
        m_text2[i]->setPlainText(r.Produto[i]);
        m_text3[i]->setText(r.Quant[i]);
    }
}

void frmProdutos::Copia_itens()
{
    cProdutos &r = gProdutos();
    for (size_t i = 0; i < cProdutos::Itens; ++i) {
        // Trimmed, so a description or quantity of only spaces is stored as empty text.
        r.Produto[i] = m_text2[i]->toPlainText().trimmed();
        r.Quant[i] = m_text3[i]->text().trimmed();
    }
}

std::unique_ptr<Report> frmProdutos::folha(qint64 item) const
{
    return arPrestacao::criar(item);
}
