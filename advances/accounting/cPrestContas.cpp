/*
 * Record of the PrestContas table: each row is an expense line of an advance, keyed by SEQ, which
 * the database numbers. Its PROCESSO column, the member processo, holds the advance's empenho.
 * Single lines are stored through Grava_Linha under the requirement that the advance exists, and
 * deleted one at a time or all together inside a transaction. Substitui_Prest replaces every line
 * of an empenho in a single transaction. The rest lists the lines with a running total, reads them
 * for printing, and checks a typed line against the advance's dates. Deletions and replacements
 * announce the change through Processos, batched by a Processos::Lote so it goes out after the
 * transaction ends.
 */
#include "advances/accounting/cPrestContas.h"

#include "advances/advance/cAdiantamento.h"
#include "core/platform/base/Formats.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/lists/ListView.h"
#include "core/records/GravaRegistro.h"
#include "core/records/Listas.h"
#include "core/records/Processos.h"
#include "core/routines/AppContext.h"
#include "core/routines/Avisos.h"
#include "core/routines/Numeros.h"
#include "core/routines/Rotinas.h"
#include "core/routines/Valores.h"
#include "core/widgets/CursorEspera.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/Mascaras.h"
#include "core/widgets/Status.h"

#include <QSqlError>
#include <QSqlQuery>

cPrestContas::cPrestContas()
    : Registro(QStringLiteral("PrestContas"), QStringLiteral("SEQ"), Numeracao::PeloBanco)
{
    // SEQ is bound as the key and each other column to its member; the record reads and stores
    // these members.
    LigaChave(&Seq);
    Liga(QStringLiteral("PROCESSO"), &processo);
    Liga(QStringLiteral("DATA"), &Data);
    Liga(QStringLiteral("ORDEM"), &Ordem);
    Liga(QStringLiteral("HISTORICO"), &Historico);
    Liga(QStringLiteral("DESPESAS"), &Despesas);
    Liga(QStringLiteral("ID_VIAGEM"), &ID_Viagem);
}

void cPrestContas::Alterado()
{
    Processos::alterados();
}

Registro::Exigencia cPrestContas::ExigenciaGravacao() const
{
    // A line can be stored only while the advance of the empenho in processo meets cAdiantamento's
    // requirement.
    return cAdiantamento::Exigencia_Empenho(processo);
}

void cPrestContas::Define(const LinhaDespesa &linha)
{
    Data = linha.Data;
    Ordem = linha.Ordem;
    Historico = linha.Historico;
    Despesas = linha.Despesas;
    ID_Viagem = linha.ID_Viagem;
}

LinhaDespesa cPrestContas::Linha() const
{
    // Built in the member order of LinhaDespesa, the inverse of Define above.
    return {Data, Ordem, Historico, Despesas, ID_Viagem};
}

bool cPrestContas::Save_prest(QWidget *janela, Gravacao tipo)
{
    return Grava_Linha(janela, *this, tipo);
}

bool cPrestContas::Save_import()
{
    // A plain insert with no requirement check: Substitui_Prest checks the advance once, inside
    // its transaction, before calling this.
    return Insere().has_value();
}

bool cPrestContas::Del_prest(QWidget *janela)
{
    // Starts as Falhou, so a transaction that never became active ends in the deletion error box.
    Resultado r = Resultado::Falhou;
    {
        // The Lote and the Transaction both end inside this block. The commit, or the rollback,
        // happens before any box opens, and a failed commit turns even a found line into Falhou.
        Processos::Lote lote;  // announced after the commit
        Transaction t;
        if (t.active()) {
            r = Apaga();
            if (r != Resultado::Falhou && !t.commit())
                r = Resultado::Falhou;
        }
    }
    switch (r) {
    case Resultado::Falhou:
        Mostra_Erro_Exclusao(janela);
        return false;
    case Resultado::NaoEncontrado:
        // The warning names the line by its key in four digits, e.g. "O item 0012".
        Dialogs::message(janela,
                         Texto_Nao_Encontrado(QStringLiteral("O item ") + Fmt::zeros(Seq, 4)),
                         Msg::OKOnly | Msg::Exclamation, QStringLiteral("Aviso"));
        return false;
    case Resultado::Feito:
        break;
    }
    Mostra_Exclusao(janela);
    Mostra_Exclusao_Concluida(janela);
    return true;
}

bool cPrestContas::Apaga_Linhas(qint64 empenho)
{
    QSqlQuery q = Sql::query();
    // Deletes every line of the empenho with no transaction and no announcement of its own; both
    // callers wrap it in a transaction.
    return Sql::exec(q, QStringLiteral("DELETE FROM PrestContas WHERE PROCESSO = ?"), {Sql::numero(empenho)});
}

std::optional<QList<LinhaPlanilha>> cPrestContas::Linhas_Empenho(qint64 empenho)
{
    QSqlQuery q = Sql::query();
    // The lines come ordered by date and then key, the same order the list uses, so the print
    // matches the screen.
    if (!Sql::exec(q,
                   QStringLiteral("SELECT DATA, ORDEM, HISTORICO, DESPESAS, SEQ FROM PrestContas "
                                  "WHERE PROCESSO = ? ORDER BY DATA, SEQ"),
                   {Sql::numero(empenho)}))
        return std::nullopt;
    QList<LinhaPlanilha> linhas;
    while (q.next()) {
        // Each value is rounded to cents; the first line whose value is no amount stops the read.
        // That line is named by key, date, document and empenho, and the lines before it are
        // dropped.
        LinhaPlanilha l{Fmt::fromIso(q.value(0).toString()), q.value(1).toString(), q.value(2).toString(),
                        Money::fromStored(q.value(3)).roundedToCents()};
        if (l.valor.isUnreadable()) {
            Err::raise(ErrorNumber::TypeMismatch,
                       cAdiantamento::Texto_Valor_Ilegivel(q.value(4).toLongLong(), l.data, l.documento, empenho)
                           + QStringLiteral(". Corrija-o na Prestação de Contas."));
            return std::nullopt;
        }
        linhas.append(l);
    }
    // A failure partway through the rows ends the loop just as the last row would, so it is caught
    // only here.
    if (q.lastError().isValid()) {
        Err::raiseSql(q.lastError());
        return std::nullopt;
    }
    return linhas;
}

bool cPrestContas::Avisa_Valor_Ilegivel(QWidget *janela, const QString &consequencia)
{
    // Only a pending TypeMismatch is shown and cleared here. Anything else stays pending and false
    // lets the caller show its own box.
    if (!Err::is(ErrorNumber::TypeMismatch))
        return false;
    Dialogs::message(janela, consequencia + QStringLiteral(": ") + Err::description(), Msg::OKOnly | Msg::Exclamation,
                     QStringLiteral("Aviso"));
    Err::clear();
    return true;
}

bool cPrestContas::Del_prest_todos(QWidget *janela)
{
    bool ok = false;
    {
        Processos::Lote lote;
        Transaction t;
        // Short-circuits: nothing is deleted without an active transaction, and the commit runs
        // only after the delete succeeded. Alterado runs while the Lote is alive, so it goes out
        // once the Lote ends.
        ok = t.active() && Apaga_Linhas(processo) && t.commit();
        if (ok)
            Alterado();
    }
    // On success this gives only the deletion notice, without the completion box that Del_prest
    // adds.
    if (!ok) {
        Mostra_Erro_Exclusao(janela);
        return false;
    }
    Mostra_Exclusao(janela);
    return true;
}

bool cPrestContas::Substitui_Prest(qint64 empenho, const QList<LinhaDespesa> &linhas,
                                   const std::function<void(int)> &progresso)
{
    // Declared before the Transaction, the Lote is destroyed after it, so the announcement follows
    // the commit or rollback.
    Processos::Lote lote;  // one announcement, after the commit
    Transaction t;
    if (!t.active())
        return false;
    // The advance must be there, within the transaction: otherwise its old
    // lines stay and nothing is stored. Read inside the transaction, it
    // cannot be deleted by another computer until the transaction ends, so
    // the lines' stores do not check it again.
    const Exigencia exigencia = cAdiantamento::Exigencia_Empenho(empenho);
    // nullopt means the check itself failed, with its error pending; false means the advance is
    // not there.
    const std::optional<bool> existe = Cumprida(exigencia);
    if (!existe)
        return false;
    if (!*existe) {
        Err::raise(ErrorNumber::RelatedRecordRequired, exigencia.recusa);
        return false;
    }
    if (!Apaga_Linhas(empenho))
        return false;
    // From here every inserted line belongs to the empenho. The member stays set to it after
    // return, even when an insert fails.
    processo = empenho;
    {
        // Checked once above: the transaction holds what it read until it ends.
        Serie serie(*this);
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            Define(linhas[i]);
            if (!Save_import())
                return false;  // rolled back as t goes
            // Progress is reported every 250 lines: 600 lines report 250 and 500 here, then 600
            // after the commit.
            if (progresso && (i + 1) % 250 == 0)
                progresso(int(i + 1));
        }
    }
    if (!t.commit())
        return false;
    // Still inside the function's Lote, so this announcement goes out as the function returns.
    Alterado();  // also when no line came in place of the old ones
    if (progresso)
        progresso(int(linhas.size()));
    return true;
}

FormaLista cPrestContas::formaLista(const QStringList &titulos, const QList<int> &larguras)
{
    // A missing title gives an empty string and a missing width gives 100.
    const auto titulo = [&](int i) { return titulos.value(i); };
    const auto largura = [&](int i) { return larguras.value(i, 100); };
    // Six columns. The sixth is built over DESPESAS again with ColunaLista::acumulado, under the
    // title passed for it.
    return {{ColunaLista::chave(titulo(0), largura(0), QStringLiteral("SEQ"), 4),
             ColunaLista::data(titulo(1), largura(1), QStringLiteral("DATA")).alinhada(Qt::AlignCenter),
             ColunaLista::texto(titulo(2), largura(2), QStringLiteral("ORDEM")),
             ColunaLista::texto(titulo(3), largura(3), QStringLiteral("HISTORICO")),
             ColunaLista::dinheiro(titulo(4), largura(4), QStringLiteral("DESPESAS")),
             ColunaLista::acumulado(titulo(5), largura(5), QStringLiteral("DESPESAS"))},
            QString()};
}

// The widths are the twips over 15: 800 / 15 ≈ 53, 1200 / 15 = 80, 4200 / 15 = 280 and 1440 / 15 =
// 96.
FormaLista cPrestContas::formaNotas()
{
    // 800, 1200, 900, 4200, 1440 and 1440 twips.
    return formaLista({QStringLiteral("SEQ"), QStringLiteral("DATA"), QStringLiteral("N° DOC."),
                       QStringLiteral("IDENTIFICAÇÃO DO DOCUMENTO"), QStringLiteral("VALOR"), QStringLiteral("TOTAL")},
                      {53, 80, 60, 280, 96, 96});
}

// Preenche_Lista fills totais; when it gives none, value(0) yields a default Money, which is then
// rounded.
std::optional<Money> cPrestContas::Lista_Prest(ListView *lista)
{
    QList<Money> totais;
    if (!Preenche_Lista(lista, formaNotas(),
                        QStringLiteral("SELECT SEQ, DATA, ORDEM, HISTORICO, DESPESAS FROM PrestContas "
                                       "WHERE PROCESSO = ? ORDER BY DATA, SEQ"),
                        {Sql::numero(processo)}, &totais)) {
        // A total that overflowed shows as no figure beside the lines.
        const bool estouro = Err::is(ErrorNumber::Overflow);
        // The list routines' shared origin, not this routine's name: kept on purpose.
        Mostra_Erro(lista, QStringLiteral("Função Lista_Adiantamento"));
        // An overflowed total returns Money::overflow(), so the caller can show no figure. Any
        // other failure returns nullopt.
        return estouro ? std::optional<Money>(Money::overflow()) : std::nullopt;
    }
    return totais.value(0).roundedToCents();
}

std::optional<bool> cPrestContas::Verifica_Prest(QWidget *janela)
{
    CursorEspera espera;
    QSqlQuery q = Sql::query();
    // LIMIT 1 stops at the first line: the result is only whether the empenho has any line at all.
    if (!Sql::exec(q, QStringLiteral("SELECT 1 FROM PrestContas WHERE PROCESSO = ? LIMIT 1"), {Sql::numero(processo)})) {
        Mostra_Erro(janela, QStringLiteral("Função Verifica_Prest"));
        return std::nullopt;
    }
    return q.next();
}

Resultado cPrestContas::Envia_dados(qint64 seq)
{
    CursorEspera espera;
    // Read by this record, so that an alteration of the line requires it
    // to be still as read; the key member and, without the line, every
    // member stay as they were.
    const Copia antes = Guarda();
    // On NaoEncontrado or Falhou, Restaura puts back every member held before the read.
    const Resultado r = Le(seq);
    if (r == Resultado::Feito)
        Seq = antes.chave;
    else
        Restaura(antes);
    return r;
}

std::optional<AvisoLinha> cPrestContas::Confere_Linha(const LinhaDigitada &digitada, const PeriodoAdiantamento &periodo,
                                                      const RegrasLinha &regras, LinhaDespesa *linha)
{
    using Campo = AvisoLinha::Campo;
    const auto aviso = [](Campo campo, const char *texto) {
        return std::optional<AvisoLinha>(AvisoLinha{campo, QString::fromUtf8(texto)});
    };
    // Checks run in a fixed order: date, history, empty value, value range, unparsable value, then
    // the dates against the period. The first failure is returned, with the field it concerns.
    const QString data = digitada.data.trimmed();
    if (!Valida_Data(data))
        return aviso(Campo::Data, "Data inválida!!");
    if (digitada.historico.trimmed().isEmpty())
        return AvisoLinha{Campo::Historico, regras.avisoHistorico};
    if (digitada.valor.trimmed().isEmpty())
        return aviso(Campo::Valor, "Informe um valor !!");
    const LeituraValor valor = Le_Valor(digitada.valor);
    // Worked cases: "0" parses to zero and gets the range text; "abc" parses to nothing and falls
    // to "Valor inválido!!" below.
    if (valor.acimaDoMaximo || (valor.valor && !Valor_Aceito(*valor.valor)))
        return AvisoLinha{Campo::Valor, Texto_Valor_Despesa()};
    if (!valor.valor)
        return aviso(Campo::Valor, "Valor inválido!!");
    const QDate dia = Fmt::parseDate(data);
    // An invalid withdrawal date skips this check. The closing check applies only when the rules
    // set excecoesNaData and the deadline is valid.
    if (periodo.Retirada.isValid() && dia < periodo.Retirada)
        return aviso(Campo::Data, "A data da nota é menor que a da retirada !!");
    if (periodo.Fechar_em.isValid() && regras.excecoesNaData && dia > periodo.Fechar_em)
        return aviso(Campo::Data, "A data da nota é maior que a do fechamento !!");
    // linha may be null for a check only. The history is stored without accents and in upper case,
    // and ID_Viagem is 0.
    if (linha)
        *linha = {dia, digitada.ordem.trimmed(), Remove_Acentos(digitada.historico.trimmed()).toUpper(), *valor.valor, 0};
    return std::nullopt;
}

QString cPrestContas::Texto_Valor_Despesa()
{
    return QStringLiteral("Informe um valor maior que zero e até %1 !!").arg(Texto_Valor_Maximo());
}

bool cPrestContas::Valor_Aceito(Money valor)
{
    // Strictly above zero and at most Valor_Maximo, so 0.00 is refused and Valor_Maximo itself is
    // accepted.
    return valor > Money() && valor <= Valor_Maximo;
}

QString cPrestContas::Completa_Historico(const QString &texto)
{
    // Completion draws on the HISTORICO texts of the PrestContas table.
    return Completa_Texto(QStringLiteral("PrestContas"), texto, QStringLiteral("HISTORICO"));
}

cPrestContas &gPrestContas()
{
    // The single instance held by AppContext, shared by every caller of gPrestContas.
    return AppContext::instance<cPrestContas>();
}
