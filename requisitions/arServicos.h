#pragma once

#include "core/platform/report/Report.h"

#include <memory>

// The services sheet "PRESTAÇÃO DE SERVIÇOS": the head of the requisition,
// then under a grey band "DESCRIÇÃO DO SERVIÇO" the services text, wrapped
// across the page and as long as it runs, then the authorisation date to
// fill in and the two signatures.
class arServicos
{
public:
    // The sheet of the services requisition with that key; its data holds
    // no row when there is none. nullptr with the error pending in Err.
    static std::unique_ptr<Report> criar(qint64 item);
};
