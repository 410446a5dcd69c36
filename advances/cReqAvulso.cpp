/*
 * Gives the single shared cReqAvulso, a DadosRequisicao named ReqAvulso and built with
 * Numeracao::PeloBanco.
 */
#include "advances/cReqAvulso.h"

#include "core/AppContext.h"

cReqAvulso::cReqAvulso()
    : DadosRequisicao(QStringLiteral("ReqAvulso"), Numeracao::PeloBanco)
{
}

cReqAvulso &gReqAvulso()
{
    return AppContext::instance<cReqAvulso>();
}
