#include "requisitions/cServicos.h"

#include "core/startup/AppContext.h"

cServicos::cServicos()
    : cPedido(QStringLiteral("Servicos"))
{
    Liga(QStringLiteral("SERVICOS"), &Servicos);
}

cServicos &gServicos()
{
    return AppContext::instance<cServicos>();
}
