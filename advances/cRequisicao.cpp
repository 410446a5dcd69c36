#include "advances/cRequisicao.h"

#include "core/AppContext.h"
#include "core/Rotinas.h"
#include "core/platform/Database.h"

#include <QSqlQuery>

bool cRequisicao::Del_req()
{
    const QVariant seq = QVariant::fromValue<qint64>(Seq);
    bool ok = false;
    {
        Transaction t;
        QSqlQuery q = Sql::query();
        // The expense lines point at the advance's empenho, the advance at the requisition.
        ok = t.active()
            && Sql::exec(q,
                         QStringLiteral("DELETE FROM PrestContas WHERE PROCESSO IN "
                                        "(SELECT EMPENHO FROM Adiantamento WHERE PROCESSO = ?)"),
                         {seq})
            && Sql::exec(q, QStringLiteral("DELETE FROM Adiantamento WHERE PROCESSO = ?"), {seq})
            && Sql::exec(q, QStringLiteral("DELETE FROM Requisicao WHERE SEQ = ?"), {seq})
            && t.commit();
    }
    if (!ok) {
        Mostra_Erro_Gravacao();
        return false;
    }
    Mostra_Exclusao();
    Mostra_Exclusao_Concluida();
    return true;
}

cRequisicao &gRequisicao()
{
    return AppContext::instance<cRequisicao>();
}
