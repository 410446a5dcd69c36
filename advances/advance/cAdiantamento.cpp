/*
 * Keeps the Adiantamento row of one advance. The constructor binds each column to a member,
 * Save_ad and Del_ad write and delete the row and tell refusals in boxes, and Confere_Regras holds
 * the rules each save checks against the requisition's amount and the expense lines. Closing runs
 * Soma_despesas, then Prepara_Encerramento or Prepara_Reativacao to set the three closing members,
 * then Encerra_adiantamento, which stores whatever those members hold. The Texto and Recusa
 * functions build the sentences these checks and their callers show. Alterado passes changes on to
 * Processos::alterados.
 */
#include "advances/advance/cAdiantamento.h"

#include "advances/processes/cRequisicao.h"
#include "core/platform/base/Formats.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/lists/ListView.h"
#include "core/records/GravaRegistro.h"
#include "core/records/Processos.h"
#include "core/routines/AppContext.h"
#include "core/routines/Avisos.h"
#include "core/routines/Numeros.h"
#include "core/routines/Rotinas.h"
#include "core/routines/Valores.h"
#include "core/widgets/CursorEspera.h"
#include "core/widgets/Status.h"

#include <QSqlError>

namespace {

const QString Aviso = QStringLiteral("Aviso");

// Every refusal in this file is an OK-only exclamation box titled Aviso, shown over the window
// that asked.
void recusa(QWidget *janela, const QString &texto)
{
    Dialogs::message(janela, texto, Msg::OKOnly | Msg::Exclamation, Aviso);
}

}  // namespace

cAdiantamento::cAdiantamento()
    : Registro(QStringLiteral("Adiantamento"), QStringLiteral("EMPENHO"), Numeracao::Informada)
{
    LigaChave(&Empenho);
    Liga(QStringLiteral("PROCESSO"), &processo);
    Liga(QStringLiteral("ABERTURA"), &Abertura);
    Liga(QStringLiteral("RETIRADA"), &Retirada);
    Liga(QStringLiteral("FECHAR_EM"), &Fechar);
    Liga(QStringLiteral("FECHAMENTO"), &Fechamento);
    Liga(QStringLiteral("DEVOLUCAO"), &Devolucao);
    Liga(QStringLiteral("DATADEV"), &Datadev);
    Liga(QStringLiteral("ANULADO"), &Nulo);
    Liga(QStringLiteral("OP"), &OP);
}

bool cAdiantamento::Save_ad(QWidget *janela, Gravacao tipo)
{
    // Nothing refunded has no refund date, as a closing stores it.
    if (Devolucao.isZero())
        Datadev = QDate();
    // Any save other than an insert skips the insert checks and only confirms the rules before
    // writing.
    if (tipo != Gravacao::Inclui)
        return Confere_Regras(janela) && Grava_Registro(janela, *this, tipo);
    // The key, the one advance of a requisition and the requisition itself
    // are the table's own rules; they are told in words before anything is
    // asked, and in the same words when another computer broke one while
    // the question was read.
    Impedimento impedimento;
    if (!Impedimento_Inclusao(&impedimento)) {
        Mostra_Erro_Gravacao(janela);
        return false;
    }
    if (!impedimento.texto.isEmpty()) {
        recusa(janela, impedimento.texto);
        return false;
    }
    if (!Confere_Regras(janela))
        return false;
    // Insere_Novo does the insert, so an insert that fails because another computer took the key
    // or the process meanwhile is told with the same texts as the checks above.
    return Grava_Registro(janela, *this, tipo, [this] { return Insere_Novo(); });
}

bool cAdiantamento::Confere_Regras(QWidget *janela)
{
    // The value of the advance is its requisition's amount.
    QSqlQuery q = Sql::query();
    if (!Sql::exec(q, QStringLiteral("SELECT VALOR FROM Requisicao WHERE SEQ = ?"), {Sql::numero(processo)})) {
        Mostra_Erro_Gravacao(janela);
        return false;
    }
    // No row has two causes: a query error (lastError valid), shown as a save error, or a
    // requisition that is not there, told in plain words.
    if (!q.next()) {
        if (q.lastError().isValid()) {
            Err::raiseSql(q.lastError());
            Mostra_Erro_Gravacao(janela);
        } else {
            recusa(janela, cRequisicao::Texto_Nao_Encontrado(processo));
        }
        return false;
    }
    const Money valor = Money::fromStored(q.value(0));
    // The refund is checked against the amount first and the dates second; only the first refusal
    // found is shown.
    QString texto = Recusa_Valor_Devolvido(Empenho, Devolucao, valor);
    if (texto.isEmpty())
        texto = Recusa_Prazo(Retirada, Fechar);
    if (!texto.isEmpty()) {
        recusa(janela, texto);
        return false;
    }
    // Stored closed: what the closing itself would refuse is refused here.
    if (!Fechamento.isValid())
        return true;
    // A failed sum has already shown its own box (an unreadable line or a database error), so
    // nothing more is said here.
    const std::optional<Money> gasto = Soma_despesas(janela, Empenho);
    if (!gasto)
        return false;
    // This only checks that a refund can be computed. It is refused when either figure is not an
    // amount or when the lines sum below zero.
    if (!Devolucao_Devida(valor, *gasto)) {
        recusa(janela, Texto_Encerramento_Recusado(Empenho, valor, *gasto));
        return false;
    }
    return true;
}

bool cAdiantamento::Impedimento_Inclusao(Impedimento *impedimento) const
{
    *impedimento = {};
    const std::optional<bool> existe = Existe(Empenho);
    if (!existe)
        return false;
    if (*existe) {
        impedimento->texto = QStringLiteral("O empenho %1 já está cadastrado.").arg(Formata_Empenho(Empenho));
        return true;
    }
    const std::optional<qint64> doProcesso = Empenho_Do_Processo(processo);
    if (!doProcesso)
        return false;
    if (*doProcesso != 0) {
        impedimento->texto = QStringLiteral("O processo %1 já tem o adiantamento do empenho %2.")
                                 .arg(Formata_Processo(processo), Formata_Empenho(*doProcesso));
        return true;
    }
    bool ok = false;
    const QVariant requisicao = Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM Requisicao WHERE SEQ = ?"),
                                            {Sql::numero(processo)}, &ok);
    if (!ok)
        return false;
    // Only the missing requisition sets a number, which Insere_Novo raises.
    if (requisicao.toLongLong() == 0) {
        impedimento->numero = ErrorNumber::RelatedRecordRequired;
        impedimento->texto = cRequisicao::Texto_Nao_Encontrado(processo);
    }
    return true;
}

bool cAdiantamento::Insere_Novo()
{
    if (Insere())
        return true;
    // A database held, read-only or full says so itself.
    if (Err::is(ErrorNumber::DatabaseInUse) || Err::is(ErrorNumber::DatabaseReadOnly)
        || Err::is(ErrorNumber::DiskFull))
        return false;
    // Saved before Impedimento_Inclusao, whose queries can raise errors of their own. The saved
    // error is raised again below when no conflict explains the failure.
    const int numero = Err::number();
    const QString descricao = Err::description();
    const QString origem = Err::source();
    Impedimento impedimento;
    // A conflict found after the failed insert replaces the store's error with the same text
    // Save_ad shows up front.
    if (Impedimento_Inclusao(&impedimento) && !impedimento.texto.isEmpty()) {
        Err::raise(impedimento.numero, impedimento.texto);
        return false;
    }
    // Not a conflict with another row: the store's own failure.
    Err::raise(numero, descricao, origem);
    return false;
}

bool cAdiantamento::Del_ad(QWidget *janela)
{
    // The advance row only: the expense lines, trips and transport sheets
    // of the empenho stay, and an advance entered again with the same
    // empenho finds them. One statement, so no transaction of our own.
    const Resultado apagado = Apaga();
    // There are three outcomes: a store failure gets the delete error box, a row already gone gets
    // the plain not-found words, and only a real delete gets the two confirmation boxes.
    if (apagado == Resultado::Falhou) {
        Mostra_Erro_Exclusao(janela);
        return false;
    }
    if (apagado == Resultado::NaoEncontrado) {
        recusa(janela, Texto_Nao_Encontrado(Empenho));
        return false;
    }
    Mostra_Exclusao(janela);
    Mostra_Exclusao_Concluida(janela);
    return true;
}

// Each column names the SELECT column it shows. ANULADO is the alias of the CASE in
// Lista_Adiantamento.
FormaLista cAdiantamento::formaLista()
{
    return {{ColunaLista::chave(QStringLiteral("Empenho"), 80, QStringLiteral("EMPENHO"), &Formata_Empenho),
             ColunaLista::data(QStringLiteral("Abertura"), 80, QStringLiteral("ABERTURA")),
             ColunaLista::data(QStringLiteral("Retirada"), 80, QStringLiteral("RETIRADA")),
             ColunaLista::data(QStringLiteral("Fechar em"), 80, QStringLiteral("FECHAR_EM")),
             ColunaLista::data(QStringLiteral("Fechamento"), 85, QStringLiteral("FECHAMENTO")),
             ColunaLista::dinheiro(QStringLiteral("Valor devolvido"), 100, QStringLiteral("DEVOLUCAO")),
             ColunaLista::data(QStringLiteral("Data devolução"), 105, QStringLiteral("DATADEV")),
             ColunaLista::numero(QStringLiteral("O.P."), 60, QStringLiteral("OP")),
             ColunaLista::texto(QStringLiteral("Anulado?"), 65, QStringLiteral("ANULADO"))},
            QString()};
}

bool cAdiantamento::Lista_Adiantamento(ListView *lst, qint64 processo)
{
    // ANULADO shows SIM only for 1; 0, NULL or any other value shows NÃO.
    if (!Preenche_Lista(lst, formaLista(),
                        QStringLiteral("SELECT EMPENHO, ABERTURA, RETIRADA, FECHAR_EM, FECHAMENTO, DEVOLUCAO, "
                                       "DATADEV, OP, CASE WHEN ANULADO = 1 THEN 'SIM' ELSE 'NÃO' END AS ANULADO "
                                       "FROM Adiantamento WHERE PROCESSO = ? ORDER BY EMPENHO"),
                        {Sql::numero(processo)})) {
        Mostra_Erro(lst, QStringLiteral("Função Lista_Adiantamento"));
        return false;
    }
    return true;
}

std::optional<Money> cAdiantamento::Soma_despesas(QWidget *janela, qint64 empenho)
{
    CursorEspera espera;
    // Each line in whole cents (half away from zero), as the lists and the
    // statement show it, so that the refund is what the statement shows;
    // read by the one rule for a stored amount, whatever form another tool
    // left it in. A line that is no amount is never counted as any: it is
    // named, and nothing is summed. A total beyond 64 bits is no figure.
    QSqlQuery q = Sql::query();
    // Starts at 0,00, so an advance with no lines sums to zero and refunds its whole value.
    Money soma;
    bool ok = Sql::exec(q,
                        QStringLiteral("SELECT DESPESAS, SEQ, DATA, ORDEM FROM PrestContas WHERE PROCESSO = ? "
                                       "ORDER BY DATA, SEQ"),
                        {Sql::numero(empenho)});
    while (ok && q.next()) {
        // Rounding each line first matters. Two lines of 10,005 count as 10,01 each, totalling
        // 20,02, while rounding their unrounded sum would give 20,01.
        const Money linha = Money::fromStored(q.value(0)).roundedToCents();
        if (linha.isUnreadable()) {
            recusa(janela, QStringLiteral("O adiantamento não pode ser encerrado: %1. Corrija-o na Prestação de "
                                          "Contas.")
                               .arg(Texto_Valor_Ilegivel(q.value(1).toLongLong(), Fmt::fromIso(q.value(2).toString()), q.value(3).toString(), empenho)));
            return std::nullopt;
        }
        soma += linha;
    }
    // A fetch that stopped on an error rather than at the end is raised here, so the box below
    // shows it.
    if (ok && q.lastError().isValid()) {
        Err::raiseSql(q.lastError());
        ok = false;
    }
    // The overflow is raised only when no database error is pending, so the box shows whichever
    // error came first.
    if (ok && soma.isOverflow())
        Levanta_Estouro();
    if (!ok || soma.isOverflow()) {
        Mostra_Erro(janela, QStringLiteral("Função Soma_despesas"));
        return std::nullopt;
    }
    return soma;
}

QString cAdiantamento::Nao_Cadastrado(qint64 empenho)
{
    return QStringLiteral("o empenho %1 não está cadastrado").arg(Formata_Empenho(empenho));
}

QString cAdiantamento::Texto_Nao_Cadastrado(qint64 empenho)
{
    // Turns the lower-case phrase into a sentence: "o empenho … não está cadastrado" becomes "O
    // empenho … não está cadastrado."
    QString texto = Nao_Cadastrado(empenho) + u'.';
    texto[0] = texto[0].toUpper();
    return texto;
}

QString cAdiantamento::Texto_Nao_Encontrado(qint64 empenho)
{
    return ::Texto_Nao_Encontrado(QStringLiteral("O adiantamento do empenho ") + Formata_Empenho(empenho));
}

Registro::Exigencia cAdiantamento::Exigencia_Empenho(qint64 empenho)
{
    return {QStringLiteral("EXISTS (SELECT 1 FROM Adiantamento WHERE EMPENHO = ?)"), {Sql::numero(empenho)}, Texto_Nao_Cadastrado(empenho) + QStringLiteral(" Nada foi gravado.")};
}

std::optional<qint64> cAdiantamento::Empenho_Do_Processo(qint64 processo)
{
    QSqlQuery q = Sql::query();
    if (!Sql::exec(q, QStringLiteral("SELECT EMPENHO FROM Adiantamento WHERE PROCESSO = ? ORDER BY EMPENHO LIMIT 1"),
                   {Sql::numero(processo)}))
        return std::nullopt;
    // 0 means the process has no advance. When it has several, the smallest empenho is returned.
    return q.next() ? q.value(0).toLongLong() : 0;
}

std::optional<Money> cAdiantamento::Devolucao_Devida(Money valor, Money gasto)
{
    // Below zero the lines would give back more than was advanced.
    if (!gasto.isAmount() || !valor.isAmount() || gasto.isNegative())
        return std::nullopt;
    // At or above the advance's value the refund is 0,00. For example, 1.000,00 advanced with
    // 640,35 spent refunds 359,65, and with 1.200,00 spent it refunds nothing.
    return valor > gasto ? (valor - gasto).roundedToCents() : Money();
}

QString cAdiantamento::Recusa_Devolucao(qint64 empenho, Money valor, Money gasto)
{
    // Checks run in the same order as Devolucao_Devida's refusals: value, then sum. The last
    // sentence covers the one refusal left, a negative sum.
    if (!valor.isAmount())
        return QStringLiteral("o valor da requisição do empenho %1 não é uma quantia").arg(Formata_Empenho(empenho));
    if (!gasto.isAmount())
        return QStringLiteral("as despesas do empenho %1 não somam uma quantia").arg(Formata_Empenho(empenho));
    return QStringLiteral("as despesas do empenho %1 somam %2, menos que zero, e a devolução passaria do valor do "
                          "adiantamento, %3")
        .arg(Formata_Empenho(empenho), gasto.toString(), valor.toString());
}

QString cAdiantamento::Correcao_Devolucao(Money valor)
{
    // The correction is chosen by valor alone: the requisition when its value is not an amount,
    // otherwise the negative expense lines.
    return valor.isAmount() ? QStringLiteral("Corrija ou exclua as despesas de valor negativo na Prestação de Contas")
                            : QStringLiteral("Corrija o valor na requisição");
}

QString cAdiantamento::Texto_Encerramento_Recusado(qint64 empenho, Money valor, Money gasto)
{
    return QStringLiteral("O adiantamento não foi encerrado: %1. %2 e encerre-o de novo.")
        .arg(Recusa_Devolucao(empenho, valor, gasto), Correcao_Devolucao(valor));
}

void cAdiantamento::Levanta_Valor_Ilegivel(qint64 empenho)
{
    // Uses the unreadable-value branch of both texts, so the error says the requisition's value is
    // not an amount and asks to correct it in the requisition.
    Err::raise(ErrorNumber::TypeMismatch, Recusa_Devolucao(empenho, Money::unreadable(), Money()) + QStringLiteral(". ") + Correcao_Devolucao(Money::unreadable()) + u'.');
}

QString cAdiantamento::Recusa_Valor_Devolvido(qint64 empenho, Money devolucao, Money valor)
{
    // An unreadable or zero refund is not checked here. A refund equal to the value passes; only
    // one above it is refused.
    if (!devolucao.isAmount() || devolucao.isZero())
        return QString();
    if (!valor.isAmount())
        return QStringLiteral("O valor devolvido não pode ser conferido: o valor da requisição do empenho %1 não é "
                              "uma quantia. Corrija-o na requisição.")
            .arg(Formata_Empenho(empenho));
    if (devolucao > valor)
        return QStringLiteral("O valor devolvido não pode passar do valor do adiantamento, %1 !!").arg(valor.toString());
    return QString();
}

QString cAdiantamento::Recusa_Prazo(const QDate &retirada, const QDate &fechar)
{
    // If either date is missing the check is skipped, and the same day for both is allowed.
    if (retirada.isValid() && fechar.isValid() && retirada > fechar)
        return QStringLiteral("A data de encerramento não pode ser menor que a da retirada !!");
    return QString();
}

bool cAdiantamento::Prepara_Encerramento(const QDate &dia, Money valor, Money gasto)
{
    return Prepara_Encerramento(dia, valor, gasto, dia);
}

bool cAdiantamento::Prepara_Encerramento(const QDate &dia, Money valor, Money gasto, const QDate &devolvidaEm)
{
    // On refusal nothing is set, so the members keep what they held before.
    const std::optional<Money> devolucao = Devolucao_Devida(valor, gasto);
    if (!devolucao)
        return false;
    Fechamento = dia;
    Devolucao = *devolucao;
    // A zero refund stores no refund date, the same rule Save_ad applies.
    Datadev = devolucao->isZero() ? QDate() : devolvidaEm;
    return true;
}

void cAdiantamento::Prepara_Reativacao()
{
    Fechamento = QDate();
    Devolucao = Money();
    Datadev = QDate();
}

bool cAdiantamento::Encerra_adiantamento(QWidget *janela)
{
    // Only these three columns are named, so Prepara_Encerramento or Prepara_Reativacao must have
    // set them first.
    if (Atualiza({QStringLiteral("FECHAMENTO"), QStringLiteral("DEVOLUCAO"), QStringLiteral("DATADEV")}))
        return true;
    // NoCurrentRecord means the row is gone, deleted on another computer. It is told in plain
    // words instead of the error box.
    if (Err::is(ErrorNumber::NoCurrentRecord)) {
        Err::clear();
        recusa(janela, Texto_Nao_Encontrado(Empenho));
        return false;
    }
    Mostra_Erro(janela, QStringLiteral("Encerra_adiantamento"));  // without "Função ": kept on purpose
    return false;
}

Resultado cAdiantamento::Dados_Planilha(QWidget *janela, qint64 processo)
{
    CursorEspera espera;
    QSqlQuery q = Sql::query();
    // Looks up the requisition by SEQ, and the first advance by empenho fills the members that
    // Planilha copies.
    if (!Sql::exec(q,
                   QStringLiteral("SELECT EMPENHO, ABERTURA, RETIRADA, NOME, NOME1, CARGO, ORGAO, VALOR "
                                  "FROM Sel_Planilha WHERE SEQ = ? ORDER BY EMPENHO LIMIT 1"),
                   {Sql::numero(processo)})) {
        // Not this routine's name: kept on purpose.
        Mostra_Erro(janela, QStringLiteral("Função Envia_dados"));
        return Resultado::Falhou;
    }
    // A process with no advance returns NaoEncontrado without a box and leaves the members as they
    // were.
    if (!q.next())
        return Resultado::NaoEncontrado;
    Empenho = q.value(0).toLongLong();
    Abertura = Fmt::fromIso(q.value(1).toString());
    Retirada = Fmt::fromIso(q.value(2).toString());
    Executor = q.value(3).toString();
    Tomador = q.value(4).toString();
    Cargo = q.value(5).toString();
    Orgao = q.value(6).toString();
    Valor = Money::fromStored(q.value(7));
    return Resultado::Feito;
}

DadosPlanilha cAdiantamento::Planilha() const
{
    // Copies what Dados_Planilha read, so it only holds this process's data after that call
    // returned Feito.
    DadosPlanilha d;
    d.nome = Tomador;
    d.funcao = Cargo;
    d.empenho = Empenho;
    d.abertura = Abertura;
    d.retirada = Retirada;
    d.valor = Valor;
    return d;
}

void cAdiantamento::Alterado()
{
    Processos::alterados();
}

cAdiantamento &gAdiantamento()
{
    // Every call gets the one instance kept by AppContext.
    return AppContext::instance<cAdiantamento>();
}

QString cAdiantamento::Texto_Valor_Ilegivel(qint64 seq, const QDate &data, const QString &ordem, qint64 empenho)
{
    // The parenthesis holds the trimmed order text and the date, whichever exist, joined by a
    // comma. With neither, it is left out.
    QStringList documento;
    if (!ordem.trimmed().isEmpty())
        documento << ordem.trimmed();
    if (data.isValid())
        documento << QStringLiteral("de ") + Fmt::date(data);
    return QStringLiteral("o valor do item %1%2 do empenho %3 não é uma quantia")
        .arg(Fmt::zeros(seq, 4),
             documento.isEmpty() ? QString() : QStringLiteral(" (") + documento.join(QStringLiteral(", ")) + u')',
             Formata_Empenho(empenho));
}
