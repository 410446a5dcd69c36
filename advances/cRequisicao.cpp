#include "advances/cRequisicao.h"

#include "core/AppContext.h"
#include "core/Rotinas.h"
#include "core/platform/Database.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Err.h"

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
        Dialogs::message(QStringLiteral("Erro n°: %1 Descrição: %2").arg(Err::number()).arg(Err::description()),
                         Msg::OKOnly | Msg::Critical);
        Err::clear();
        return false;
    }
    Mostra_Exclusao();
    Dialogs::message(QStringLiteral("Se o registro não for excluido da listagem,\n"
                                    "será porque tem algum outro cadastro\n"
                                    "ligado a ele. Operação concluida !!!!!!"),
                     Msg::OKOnly | Msg::Information, QStringLiteral("Aviso"));
    return true;
}

cRequisicao &gRequisicao()
{
    return AppContext::instance<cRequisicao>();
}
