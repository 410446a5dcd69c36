/*
 * Reads and deletes the PrestContas rows whose PROCESSO is the given empenho, each through one
 * bound statement.
 */
#include "advances/LinhasEmpenho.h"

#include "core/platform/Database.h"
#include "core/platform/Formats.h"

std::optional<QList<LinhaPlanilha>> Linhas_Empenho(qint64 empenho)
{
    QSqlQuery q = Sql::query();
    if (!Sql::exec(q,
                   QStringLiteral("SELECT DATA, ORDEM, HISTORICO, DESPESAS FROM PrestContas "
                                  "WHERE PROCESSO = ? ORDER BY DATA, SEQ"),
                   {QVariant::fromValue<qint64>(empenho)}))
        return std::nullopt;
    QList<LinhaPlanilha> linhas;
    while (q.next())
        linhas.append({Fmt::fromIso(q.value(0).toString()), q.value(1).toString(), q.value(2).toString(),
                       Money::fromUnits(q.value(3).toLongLong())});
    // An empenho without rows gives an empty list, which is distinct from the nullopt of a failed
    // statement.
    return linhas;
}

bool Apaga_Linhas_Empenho(qint64 empenho)
{
    QSqlQuery q = Sql::query();
    return Sql::exec(q, QStringLiteral("DELETE FROM PrestContas WHERE PROCESSO = ?"),
                     {QVariant::fromValue<qint64>(empenho)});
}
