/*
 * Binds the goods columns PRODUTO1 to PRODUTO10 and QUANT1 to QUANT10 on top of the shared ones,
 * and returns the instance kept by AppContext.
 */
#include "requisitions/cProdutos.h"

#include "core/routines/AppContext.h"

cProdutos::cProdutos()
    : cPedido(QStringLiteral("Produtos"))
{
    for (int i = 0; i < Itens; ++i) {
        Liga(QStringLiteral("PRODUTO%1").arg(i + 1), &Produto[size_t(i)]);
        Liga(QStringLiteral("QUANT%1").arg(i + 1), &Quant[size_t(i)]);
    }
}

cProdutos &gProdutos()
{
    return AppContext::instance<cProdutos>();
}
