#include "advances/processes/cTodos.h"

#include "advances/processes/LinhasProcesso.h"
#include "advances/processes/LinhasProcura.h"
#include "core/platform/base/Clock.h"
#include "core/platform/base/Formats.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/StatusBar.h"
#include "core/platform/lists/ListView.h"
#include "core/routines/AppContext.h"
#include "core/routines/Numeros.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/CursorEspera.h"

#include <optional>

namespace {

LinhasProcesso::Ordem ordemDe(int opcao)
{
    switch (opcao) {
    case cTodos::Todos: return LinhasProcesso::Ordem::AberturaDesc;
    case cTodos::NaoEncerradosDoAno:
    case cTodos::SoRequisicaoDoAno: return LinhasProcesso::Ordem::SeqDesc;
    default: return LinhasProcesso::Ordem::Data;
    }
}

}  // namespace

// The order must follow the Coluna enum: 12 titles for NumColunas 12, from "N°." at ColProcesso to
// "DIAS" at ColDias.
QStringList cTodos::titulos()
{
    return {QStringLiteral("N°."), QStringLiteral("EMPENHO"), QStringLiteral("DATA"),
            QStringLiteral("SECRETARIA"), QStringLiteral("RESPONSAVEL"), QStringLiteral("VALOR"),
            QStringLiteral("TIPO"), QStringLiteral("ABERTURA"), QStringLiteral("RETIRADA"),
            QStringLiteral("FECHAR EM"), QStringLiteral("FECHAMENTO"), QStringLiteral("DIAS")};
}

bool cTodos::Instrucao(const Busca &busca, QString *sql, QVariantList *valores)
{
    const QString left = QStringLiteral("SELECT * FROM Sel_Req_left");
    const QString inner = QStringLiteral("SELECT * FROM Sel_Req_inner");
    // "Of this year": the requisition's date falls in the current year.
    const int ano = Clock::today().year();
    // A half-open range: for year Y, from Y-01-01 up to but not including (Y+1)-01-01, so the
    // year's last day is always inside.
    const QString doAno = QStringLiteral("DATA >= ? AND DATA < ?");
    const QVariantList ano2 = {Fmt::isoDate(QDate(ano, 1, 1)), Fmt::isoDate(QDate(ano + 1, 1, 1))};
    // The servants whose name holds the text are found first (a few
    // thousand names), then their requisitions by number: the name is not
    // folded once per process of the view.
    const QString nome = QStringLiteral("SEQ IN (SELECT SEQ FROM Requisicao WHERE TOMADOR IN "
                                        "(SELECT ID FROM Tomador WHERE sem_acento(NOME1) LIKE ? ESCAPE '\\'))");
    // Built even for the options that do not use it. The pattern is bound as a value and never
    // spliced into the statement.
    const QVariant padrao = Database::likeContains(busca.nome.trimmed());

    // Cleared first, so the options without placeholders bind nothing and an unknown option
    // returns an empty list.
    valores->clear();
    switch (busca.opcao) {
    case Todos:
        *sql = left;
        break;
    case NaoEncerradosDoAno:
        *sql = left + QStringLiteral(" WHERE FECHAMENTO IS NULL AND ") + doAno;
        *valores = ano2;
        break;
    // Under the left form a requisition with no advance also has FECHAMENTO NULL, so the inner
    // form is used to keep only those with an advance.
    case Abertos:
        *sql = inner + QStringLiteral(" WHERE FECHAMENTO IS NULL");
        break;
    case EncerradosDoAno:
        *sql = left + QStringLiteral(" WHERE FECHAMENTO IS NOT NULL AND ") + doAno;
        *valores = ano2;
        break;
    case SoRequisicaoDoAno:
        *sql = left + QStringLiteral(" WHERE ABERTURA IS NULL AND ") + doAno;
        *valores = ano2;
        break;
    case NomeTodos:
        *sql = left + QStringLiteral(" WHERE ") + nome;
        *valores = {padrao};
        break;
    case PorProcesso:
        *sql = left + QStringLiteral(" WHERE SEQ = ?");
        *valores = {QVariant::fromValue<qint64>(busca.seq)};
        break;
    // The pattern comes first and the two year bounds after it, matching the placeholders left to
    // right.
    case NomeNaoEncerradosDoAno:
        *sql = left + QStringLiteral(" WHERE ") + nome + QStringLiteral(" AND FECHAMENTO IS NULL AND ") + doAno;
        *valores = QVariantList{padrao} + ano2;
        break;
    case NomeAbertos:
        *sql = inner + QStringLiteral(" WHERE ") + nome + QStringLiteral(" AND FECHAMENTO IS NULL");
        *valores = {padrao};
        break;
    case NomeEncerrados:
        *sql = left + QStringLiteral(" WHERE ") + nome + QStringLiteral(" AND FECHAMENTO IS NOT NULL");
        *valores = {padrao};
        break;
    default:
        sql->clear();
        return false;
    }
    return true;
}

int cTodos::Lista_Movimento(ListView *lista, const Busca &busca, StatusBar *barra)
{
    const int opcao = busca.opcao;
    QString sql;
    QVariantList valores;
    const bool conhecida = Instrucao(busca, &sql, &valores);

    // Held in an optional so it can be dropped before the error box appears.
    std::optional<CursorEspera> espera(std::in_place);
    auto linhas = std::make_unique<LinhasProcesso>();
    // Starts as conhecida, so an unknown option counts as a failure without reading anything.
    bool ok = conhecida;
    if (!conhecida)
        Err::raise(ErrorNumber::InvalidCall,
                   QStringLiteral("Chamada de procedimento ou argumento inválido (opção %1).").arg(opcao));
    else if (opcao == Todos)
        ok = linhas->LeTodas();
    else
        ok = linhas->Le(sql, valores);
    // The rows are put in order here rather than by the database, which
    // would sort the whole joined rows.
    linhas->Ordena(ordemDe(opcao));
    // Read before the move, because linhas is null afterwards.
    const int total = linhas->count();
    // The list keeps showing its rows until these replace them, in order
    // (and sorted, when the user sorted it): it is never seen empty between.
    lista->setRows(std::move(linhas));
    // The bar may be null, and it is written only on success.
    if (ok && barra)
        barra->setPanelText(1, QStringLiteral("Total: %1 Registros Localizados....").arg(total));
    // The wait cursor ends before the error box, so the box is not shown under it.
    espera.reset();
    if (!ok)
        Mostra_Erro(lista, QStringLiteral("Função Lista_Movimento"));
    emit listaPreenchida(lista);
    return ok ? total : -1;
}

FormaLista cTodos::formaAviso()
{
    // PROC. is the row's key, shown through Formata_Processo.
    return {{ColunaLista::chave(QStringLiteral("PROC."), 80, QStringLiteral("SEQ"), &Formata_Processo),
             ColunaLista::texto(QStringLiteral("NOME"), 230, QStringLiteral("NOME")),
             ColunaLista::texto(QStringLiteral("FINALIDADE"), 140, QStringLiteral("TIPO")),
             ColunaLista::data(QStringLiteral("FECHAR EM"), 90, QStringLiteral("FECHAR_EM")).alinhada(Qt::AlignCenter)},
            QString()};
}

QString cTodos::InstrucaoAviso()
{
    // The one placeholder is the last due deadline. The LEFT JOINs keep an advance whose
    // authoriser or type row is gone; its NOME or TIPO is then NULL.
    return QStringLiteral("SELECT Requisicao.SEQ AS SEQ, Executor.NOME AS NOME, Tipos.TIPO AS TIPO, "
                          "Adiantamento.FECHAR_EM AS FECHAR_EM "
                          "FROM Adiantamento "
                          "INNER JOIN Requisicao ON Requisicao.SEQ = Adiantamento.PROCESSO "
                          "LEFT JOIN Executor ON Executor.ORDEM = Requisicao.ORGAO "
                          "LEFT JOIN Tipos ON Tipos.SEQUENCIA = Requisicao.FINALIDADE "
                          "WHERE Adiantamento.FECHAMENTO IS NULL AND Adiantamento.FECHAR_EM <= ? "
                          "ORDER BY Adiantamento.FECHAR_EM, Requisicao.SEQ");
}

QDate cTodos::Ultimo_Prazo(const QDateTime &agora)
{
    // Example: at 10:00 on day D, limite is 10:00 on D+6, so D+6 is due. At exactly midnight
    // starting D, limite is midnight of D+6, so the result is D+5.
    const QDateTime limite = agora.addDays(6);
    // Midnight of the sixth day is not earlier than itself.
    return limite.time() > QTime(0, 0) ? limite.date() : limite.date().addDays(-1);
}

bool cTodos::Lista_Aviso(ListView *lista, const QDate &ultimoPrazo)
{
    // Returns Preenche_Lista's own result.
    return Preenche_Lista(lista, formaAviso(), InstrucaoAviso(), {Fmt::isoDate(ultimoPrazo)});
}

FormaLista cTodos::formaProcura()
{
    const Qt::Alignment centro = Qt::AlignCenter;
    // EMPENHO is the row's key, shown through Formata_Empenho.
    return {{ColunaLista::chave(QStringLiteral("EMPENHO"), 75, QStringLiteral("EMPENHO"), &Formata_Empenho),
             ColunaLista::texto(QStringLiteral("NOME"), 180, QStringLiteral("NOME1")),
             ColunaLista::texto(QStringLiteral("TIPO"), 105, QStringLiteral("TIPO")),
             ColunaLista::dinheiro(QStringLiteral("VALOR"), 85, QStringLiteral("VALOR")),
             ColunaLista::data(QStringLiteral("RETIRADA"), 80, QStringLiteral("RETIRADA")).alinhada(centro),
             ColunaLista::data(QStringLiteral("FECHAR EM"), 80, QStringLiteral("FECHAR_EM")).alinhada(centro),
             ColunaLista::data(QStringLiteral("ABERTURA"), 80, QStringLiteral("ABERTURA")).alinhada(centro),
             ColunaLista::texto(QStringLiteral("FUNÇÃO"), 125, QStringLiteral("CARGO")),
             ColunaLista::numero(QStringLiteral("PROCESSO"), 70, QStringLiteral("PROCESSO"), &Formata_Processo)},
            QString()};
}

QString cTodos::InstrucaoProcura(int opcao, const QString &texto, QVariantList *valores)
{
    QString sql = QStringLiteral(
        "SELECT Adiantamento.EMPENHO AS EMPENHO, Tomador.NOME1 AS NOME1, Tipos.TIPO AS TIPO, "
        "Requisicao.VALOR AS VALOR, Adiantamento.RETIRADA AS RETIRADA, Adiantamento.FECHAR_EM AS FECHAR_EM, "
        "Adiantamento.ABERTURA AS ABERTURA, Tomador.CARGO AS CARGO, Adiantamento.PROCESSO AS PROCESSO "
        "FROM Adiantamento "
        "INNER JOIN Requisicao ON Requisicao.SEQ = Adiantamento.PROCESSO "
        "INNER JOIN Tipos ON Tipos.SEQUENCIA = Requisicao.FINALIDADE "
        "INNER JOIN Tomador ON Tomador.ID = Requisicao.TOMADOR");
    // Cleared first. Only ProcuraNome and ProcuraTipo add a value, one for their single
    // placeholder.
    valores->clear();
    switch (opcao) {
    case ProcuraRetirados:
        sql += QStringLiteral(" WHERE Adiantamento.RETIRADA IS NOT NULL AND Adiantamento.FECHAMENTO IS NULL");
        break;
    case ProcuraNome:
        // The column is folded by sem_acento before LIKE, so a name containing the text is found
        // whatever its accents.
        sql += QStringLiteral(" WHERE sem_acento(Tomador.NOME1) LIKE ? ESCAPE '\\' AND Adiantamento.FECHAMENTO IS NULL");
        *valores << Database::likeContains(texto);
        break;
    case ProcuraTipo:
        sql += QStringLiteral(" WHERE sem_acento(Tipos.TIPO) LIKE ? ESCAPE '\\' AND Adiantamento.FECHAMENTO IS NULL");
        *valores << Database::likeContains(texto);
        break;
    case ProcuraEncerrados:
        sql += QStringLiteral(" WHERE Adiantamento.FECHAMENTO IS NOT NULL");
        break;
    // Any other option adds no WHERE, so every advance is listed, closed or not.
    default:
        break;
    }
    return sql;
}

void cTodos::Lista_Procura(ListView *lista, int opcao, const QString &texto)
{
    QVariantList valores;
    const QString sql = InstrucaoProcura(opcao, texto, &valores);
    // Held in an optional so it can end before the error box, as in Lista_Movimento.
    std::optional<CursorEspera> espera(std::in_place);
    auto linhas = std::make_unique<LinhasProcura>();
    // Put in the picker's order (by name, then empenho) here rather than by the database.
    const bool ok = linhas->Le(sql, valores);
    // Handed over whether or not the read succeeded, so a failure still leaves the rows read so
    // far.
    lista->setRows(std::move(linhas));
    espera.reset();
    // The main list's origin, not this routine's name: kept on purpose.
    if (!ok)
        Mostra_Erro(lista, QStringLiteral("Função Lista_Movimento"));
}

cTodos &gTodos()
{
    // Every caller gets the same instance, which owns the listaPreenchida signal.
    return AppContext::instance<cTodos>();
}
