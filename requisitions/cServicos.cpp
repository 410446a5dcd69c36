/*
 * Binds the SERVICOS column on top of the shared ones and returns the instance kept by AppContext.
 */
#include "requisitions/cServicos.h"

#include "core/routines/AppContext.h"

cServicos::cServicos()
    : cPedido(QStringLiteral("Servicos"))
{
    Liga(QStringLiteral("SERVICOS"), &Servicos);
}

cServicos &gServicos()
{
    return AppContext::instance<cServicos>();
}
