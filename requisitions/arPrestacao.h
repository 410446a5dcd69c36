#pragma once

#include "core/platform/report/Report.h"

#include <memory>

// The goods sheet "DISPONIBILIDADE DE MERCADORIAS EM ESTOQUE": the head of
// the requisition, then a grid of its ten items (number, quantity,
// description, and "(    ) SIM  (    ) NÃO" for the storekeeper to tick),
// the verification date to fill in and the two signatures.
class arPrestacao
{
public:
    // The sheet of the goods requisition with that key; its data holds no
    // row when there is none. nullptr with the error pending in Err.
    static std::unique_ptr<Report> criar(qint64 item);
};
