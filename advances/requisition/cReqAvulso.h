#pragma once

#include "advances/processes/DadosRequisicao.h"

// A stand-alone requisition, table ReqAvulso: a requisition form entered
// and printed without opening a process. It takes no process number (its
// key, the code, is numbered by the database and read back into Seq by
// Save_req), is never listed in the process list and never gets an
// advance. Secretaria is not used. The one instance is gReqAvulso().
class cReqAvulso : public DadosRequisicao
{
public:
    cReqAvulso();
};

cReqAvulso &gReqAvulso();
