/*
 * Carries out the shared requisition record's operations that reach beyond its own row: deletion
 * with its messages, the open-requisition check, loading with the authoriser's body, the advance's
 * opening date, and numbering. Insere_Nova retries the insert under the next free process number.
 * Proximo_Livre takes that number from both the table and the counter file. Stores and deletes are
 * announced through Alterado, which refills the process list.
 */
#include "advances/processes/cRequisicao.h"

#include "core/platform/base/Formats.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/records/GravaRegistro.h"
#include "core/records/Processos.h"
#include "core/routines/AbreBD.h"
#include "core/routines/AppContext.h"
#include "core/routines/Avisos.h"
#include "core/routines/Contador.h"
#include "core/routines/Numeros.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/Status.h"

#include <QSqlQuery>

#include <algorithm>

cRequisicao::cRequisicao()
    : DadosRequisicao(QStringLiteral("Requisicao"), Numeracao::Informada)
{
}

bool cRequisicao::Del_req(QWidget *janela)
{
    // Apaga's announcement and the one below make one refill of the process
    // list, after the closing message.
    Processos::Lote lote;
    // On failure only the error box is shown: there are no deletion messages and no announcement.
    if (Apaga() == Resultado::Falhou) {
        Mostra_Erro_Exclusao(janela);
        return false;
    }
    Mostra_Exclusao(janela);
    Mostra_Exclusao_Concluida(janela);
    // Also when another window or computer deleted it first.
    Alterado();
    return true;
}

std::optional<bool> cRequisicao::Verifica_registro() const
{
    // Without an advance (the left join finds none) the requisition is open too.
    QSqlQuery q = Sql::query();
    // LIMIT 1 stops at the first match, and q.next() is true exactly when one was found.
    if (!Sql::exec(q,
                   QStringLiteral("SELECT 1 FROM Requisicao "
                                  "LEFT JOIN Adiantamento ON Requisicao.SEQ = Adiantamento.PROCESSO "
                                  "WHERE Requisicao.TOMADOR = ? AND Requisicao.FINALIDADE = ? "
                                  "AND Adiantamento.FECHAMENTO IS NULL LIMIT 1"),
                   {Sql::numero(Tomador), Sql::numero(Finalidade)}))
        return std::nullopt;
    return q.next();
}

Resultado cRequisicao::Envia_dados(qint64 seq)
{
    const Resultado r = Le(seq);
    // Seq and Secretaria are reset here. There is no row, so there is no authoriser to look up.
    if (r == Resultado::NaoEncontrado) {
        Seq = 0;
        Secretaria = 0;
        return r;
    }
    if (r == Resultado::Falhou)
        return r;
    // The body is the authoriser's: none when the authoriser has gone.
    bool ok = false;
    const QVariant orgao =
        Sql::scalar(QStringLiteral("SELECT IDORGAO FROM Executor WHERE ORDEM = ?"), {Sql::numero(Orgao)}, &ok);
    // ok is false only when the statement fails. A missing Executor row gives a null value, which
    // becomes Secretaria 0.
    if (!ok)
        return Resultado::Falhou;
    Secretaria = orgao.isNull() ? 0 : orgao.toLongLong();
    return Resultado::Feito;
}

std::optional<QDate> cRequisicao::Abertura_Adiantamento(qint64 seq)
{
    bool ok = false;
    const QVariant abertura =
        Sql::scalar(QStringLiteral("SELECT ABERTURA FROM Adiantamento WHERE PROCESSO = ?"), {Sql::numero(seq)}, &ok);
    if (!ok)
        return std::nullopt;
    // Both a missing advance row and a null opening give a null value, which becomes an invalid
    // date.
    return abertura.isNull() ? QDate() : Fmt::fromIso(abertura.toString());
}

std::optional<qint64> cRequisicao::Proximo_Livre(qint64 seq, const QString &contador)
{
    // Process 1226 is sequence 12 of year 26, so yy is 26.
    const int yy = int(seq % 100);
    bool ok = false;
    // The highest stored sequence of that year, or 0 when the year has none.
    const QVariant maior = Sql::scalar(
        QStringLiteral("SELECT COALESCE(MAX(SEQ / 100), 0) FROM Requisicao WHERE SEQ % 100 = ?"), {yy}, &ok);
    if (!ok)
        return std::nullopt;
    // Example: with a stored maximum of 40 and a counter value of 42, usada is 42 and the result
    // is 43 * 100 + 26 = 4326.
    const qint64 usada = std::max(maior.toLongLong(), Ultima_Sequencia(yy, contador));
    return (usada + 1) * 100 + yy;
}

bool cRequisicao::Insere_Nova()
{
    // Each insert is atomic: the key refuses a number stored meanwhile,
    // and the next free one is tried; a few rounds cover any race.
    for (int tentativa = 0; tentativa < 10; ++tentativa) {
        // The first round tries the Seq the form was given.
        if (Insere())
            return true;
        // Existe separates a duplicate key, which is retried, from any other failure.
        const std::optional<bool> tomado = Existe(Seq);
        if (!tomado || !*tomado)
            return false;  // another failure, pending in Err
        // The duplicate is handled here, so its error must not stay pending into the next round.
        Err::clear();
        const std::optional<qint64> livre = Proximo_Livre(Seq, gCaminhoContador());
        if (!livre)
            return false;
        // Checked before Seq is changed, so on overflow Seq still holds the number that was
        // refused.
        if (*livre / 100 > Contador::MaxSequencia) {
            Err::raise(ErrorNumber::Overflow, Texto_Sem_Numero());
            return false;
        }
        Seq = *livre;
    }
    // Reached only when all ten rounds found their number taken.
    Err::raise(ErrorNumber::Overflow, QStringLiteral("Não foi possível numerar a requisição: tente gravá-la de novo."));
    return false;
}

QString cRequisicao::Texto_Nao_Encontrado(qint64 processo)
{
    return ::Texto_Nao_Encontrado(QStringLiteral("O processo ") + Formata_Processo(processo));
}

QString cRequisicao::Texto_Sem_Numero()
{
    return QStringLiteral("Não há mais números de processo neste ano: as %1 requisições do ano já foram numeradas.")
        .arg(Contador::MaxSequencia);
}

void cRequisicao::Alterado()
{
    Processos::alterados();
}

cRequisicao &gRequisicao()
{
    // Every caller gets the same instance from AppContext.
    return AppContext::instance<cRequisicao>();
}
