/*
 * Binds the stand-alone requisition to table ReqAvulso, with database numbering, reached through
 * AppContext.
 */
#include "advances/requisition/cReqAvulso.h"

#include "core/routines/AppContext.h"

cReqAvulso::cReqAvulso()
    : DadosRequisicao(QStringLiteral("ReqAvulso"), Numeracao::PeloBanco)
{
}

cReqAvulso &gReqAvulso()
{
    return AppContext::instance<cReqAvulso>();
}
