#pragma once

#include "core/Registro.h"

#include <QDate>

// The dates of one advance that its accounting reads, table Adiantamento,
// by its empenho: read only.
class DatasAdiantamento : public Registro
{
public:
    DatasAdiantamento();

    qint64 Empenho = 0;  // EMPENHO, the key
    QDate Retirada;      // RETIRADA
    QDate Fechar;        // FECHAR_EM
    QDate Fechamento;    // FECHAMENTO: empty while the advance is open
};
