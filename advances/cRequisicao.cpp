#include "advances/cRequisicao.h"

#include "core/AppContext.h"
#include "core/Processos.h"
#include "core/Rotinas.h"
#include "core/Status.h"
#include "core/platform/Database.h"

#include <QSqlQuery>

bool cRequisicao::Del_req()
{
    bool ok = false;
    {
        Transaction t;
        QSqlQuery q = Sql::query();
        ok = t.active()
            && Sql::exec(q, QStringLiteral("DELETE FROM Requisicao WHERE SEQ = ?"), {QVariant::fromValue<qint64>(Seq)})
            && t.commit();
    }
    if (!ok) {
        Mostra_Erro_Exclusao();
        return false;
    }
    Mostra_Exclusao();
    Mostra_Exclusao_Concluida();
    Processos::alterados();
    return true;
}

cRequisicao &gRequisicao()
{
    return AppContext::instance<cRequisicao>();
}
