#pragma once

#include "core/records/Navegador.h"

#include <QDate>
#include <QString>

// What the goods and the services requisitions share: a request dated and
// signed by a requester, for a place, with a justification. The key ITEM
// is numbered by the database. Each kind binds its own columns on top.
class cPedido : public Navegador
{
public:
    qint64 Ordem = 0;      // ITEM
    QDate Data;            // DATA
    QString Requisitante;  // REQUISITANTE
    QString Localidade;    // LOCAL
    QString Justifica;     // JUSTIFICATIVA

protected:
    explicit cPedido(const QString &tabela);
};
