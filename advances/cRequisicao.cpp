/*
 * Binds each stored field of a requisition to its column of table Requisicao, with SEQ as the key,
 * and deletes one requisition inside its own transaction. The single instance comes from
 * AppContext through gRequisicao().
 */
#include "advances/cRequisicao.h"

#include "core/AppContext.h"
#include "core/Processos.h"
#include "core/Rotinas.h"
#include "core/Status.h"
#include "core/platform/Database.h"

#include <QSqlQuery>

cRequisicao::cRequisicao()
    : Registro(QStringLiteral("Requisicao"), QStringLiteral("SEQ"), Numeracao::Informada)
{
    // Secretaria gets no binding here, so the record layer does not store it.
    LigaChave(&Seq);
    Liga(QStringLiteral("DATA"), &Data);
    Liga(QStringLiteral("ORGAO"), &Orgao);
    Liga(QStringLiteral("TOMADOR"), &Tomador);
    Liga(QStringLiteral("VALOR"), &Valor);
    Liga(QStringLiteral("FINALIDADE"), &Finalidade);
    Liga(QStringLiteral("JUSTIFICATIVA"), &Justificativa);
    Liga(QStringLiteral("FICHA"), &Ficha);
}

bool cRequisicao::Del_req()
{
    bool ok = false;
    {
        Transaction t;
        QSqlQuery q = Sql::query();
        // The delete runs only if the transaction started, and ok becomes true only once the
        // commit succeeds; the inner block ends t before any message box opens.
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
    // The change is announced only after both messages, and only on success.
    Alterado();
    return true;
}

void cRequisicao::Alterado()
{
    Processos::alterados();
}

cRequisicao &gRequisicao()
{
    return AppContext::instance<cRequisicao>();
}
