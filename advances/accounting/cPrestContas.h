#pragma once

#include "core/documents/Planilha.h"
#include "core/platform/base/Money.h"
#include "core/records/PreencheLista.h"
#include "core/records/Registro.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ListView;
class QWidget;

// One expense line as a window or a file hands it to the engine.
struct LinhaDespesa
{
    QDate Data;            // date of the fiscal document
    QString Ordem;         // document number
    QString Historico;     // supplier or description
    Money Despesas;        // amount
    qint64 ID_Viagem = 0;  // trip whose costs the line carries, 0 for none
};

// The dates of an advance between which a line's document date must lie,
// both days included; an invalid date is no bound.
struct PeriodoAdiantamento
{
    QDate Retirada;   // withdrawal: no document before it
    QDate Fechar_em;  // accounting deadline: no document after it
};

// The four boxes of a line as the user typed them.
struct LinhaDigitada
{
    QString data;  // "dd/MM/yyyy"
    QString ordem;
    QString historico;
    QString valor;  // "1.234,50"
};

// What the check of a typed line found wrong: the message and the box
// that gets the focus.
struct AvisoLinha
{
    enum class Campo {
        Data,
        Ordem,
        Historico,
        Valor
    };
    Campo campo = Campo::Data;
    QString texto;
};

// How a window checks its typed lines.
struct RegrasLinha
{
    // The message for an empty supplier box (the windows word it each their own way).
    QString avisoHistorico = QStringLiteral("Informe a Identificação da nota !!");
    // "Exceções na data" ticked: no document date after the deadline.
    bool excecoesNaData = true;
};

// The expense lines of the advances' accounting, table PrestContas: one
// dated fiscal document (number, supplier, amount) charged against the
// advance whose empenho is in PROCESSO. The one engine of every window
// that stores, lists or deletes expense lines (the accounting page of the
// requisition window, the second accounting window, the import, the trip
// editor, the transport sheet's posting); its one instance gPrestContas()
// holds one line in the properties below, which keep their values from one
// caller to the next, so each caller sets every property it stores.
//
// Every store and delete that succeeded announces the change (Processos).
// An operation that shows a box takes first the window that asked for it.
class cPrestContas : public Registro
{
public:
    cPrestContas();

    qint64 Seq = 0;        // SEQ, the key (numbered by the database)
    qint64 ID_Viagem = 0;  // ID_VIAGEM: the trip's ITEM, 0 for a line entered directly
    qint64 processo = 0;   // PROCESSO: the empenho whose lines are stored, listed or deleted
    QDate Data;            // DATA
    QString Ordem;         // ORDEM
    QString Historico;     // HISTORICO
    Money Despesas;        // DESPESAS

    // The properties from a line, and back (Seq and processo aside).
    void Define(const LinhaDespesa &linha);
    LinhaDespesa Linha() const;

    // Stores the properties: Gravacao::Inclui inserts a new line ("Registro
    // Salvo!"); Gravacao::Altera asks "Confirma alteração do registro?" and
    // updates the line Seq ("Registro Alterado!"). A failure shows the
    // "Erro n°" box. True only when the line was stored: false after "Não"
    // or a failure, with nothing changed.
    bool Save_prest(QWidget *janela, Gravacao tipo);

    // Inserts the properties as a new line without any box, for loops
    // that store many lines: false with the error pending in Err, which the
    // loop's caller shows once.
    bool Save_import();

    // Deletes the line Seq in a transaction, then shows the deletion
    // progress and the closing message. A line that is no longer there is
    // told ("O item 0012 não foi encontrado: ..."); a failure shows the
    // "Erro n°" box. The caller asks first. True when the line was deleted.
    bool Del_prest(QWidget *janela);

    // Deletes every line of the empenho `processo` in a transaction, then
    // shows the deletion progress. A failure shows the "Erro n°" box.
    bool Del_prest_todos(QWidget *janela);

    // The lines of an empenho by document date, lines of one date by key,
    // as the accounting statement and the spreadsheet take them: each
    // amount in whole cents as it prints (a line stored with a fraction of
    // a cent before amounts were rounded on entry, or as a real or a text
    // by another tool, is not rewritten, but counts as it shows:
    // Money::fromStored); nullopt with the error pending in Err when they
    // cannot be read. A line whose amount is no amount at all is never
    // printed as any figure: nullopt with ErrorNumber::TypeMismatch, the
    // words of cAdiantamento::Texto_Valor_Ilegivel and what to do ("o valor do item 0012
    // ... não é uma quantia. Corrija-o na Prestação de Contas."), which
    // the caller tells in plain words (Avisa_Valor_Ilegivel).
    static std::optional<QList<LinhaPlanilha>> Linhas_Empenho(qint64 empenho);

    // Shows the refusal left pending for an amount that is no amount
    // (ErrorNumber::TypeMismatch, as Linhas_Empenho leaves it) in an
    // "Aviso" box, after `consequencia`: "A prestação de contas não foi
    // impressa: o valor do item 0012 ... não é uma quantia. Corrija-o na
    // Prestação de Contas."; clears it. False, showing nothing, when the
    // pending error is another.
    static bool Avisa_Valor_Ilegivel(QWidget *janela, const QString &consequencia);

    // In one transaction, deletes every line of the empenho and stores
    // `linhas` as its lines (each with its own ID_Viagem), then announces
    // the change once. If any row fails, the transaction is rolled back:
    // the empenho keeps exactly the lines it had, and false is returned
    // with the error pending in Err (no box). An empenho without an advance
    // (deleted on another computer) gets nothing:
    // ErrorNumber::RelatedRecordRequired. `progresso`, when given, is
    // told the number of lines stored now and then.
    bool Substitui_Prest(qint64 empenho, const QList<LinhaDespesa> &linhas,
                         const std::function<void(int)> &progresso = {});

    // The columns of a list of lines: key, date, document number, supplier,
    // amount and running total, with the given headers and widths (pixels).
    static FormaLista formaLista(const QStringList &titulos, const QList<int> &larguras);
    // The accounting page's headers and widths.
    static FormaLista formaNotas();

    // Fills `lista` (prepared with formaLista) with the lines of `processo`
    // by document date, then key, each with the running total up to it,
    // and returns their total, each line counted as it shows in whole
    // cents. A failure shows the error box ("Função Lista_Adiantamento"):
    // the rows read stay, and nullopt is returned (the lines could not be
    // read: there is no total to show), or Money::overflow() when the
    // total overflowed.
    std::optional<Money> Lista_Prest(ListView *lista);

    // Whether `processo` has at least one line; nullopt after a failure,
    // which the error box has shown ("Função Verifica_Prest").
    std::optional<bool> Verifica_Prest(QWidget *janela);

    // Loads the line `seq` into the properties, Seq aside. Without such a
    // line nothing changes (NaoEncontrado); on a failure nothing changes
    // and the error is pending in Err (Falhou). Shows nothing: the window
    // tells the user (origin "Função Envia_dados"). An alteration of the
    // line by this record then requires it to be still as read here
    // (another computer's change is not overwritten).
    Resultado Envia_dados(qint64 seq);

    // Whether an expense line may carry `valor`: above zero and at most
    // Valor_Maximo, wherever a line is entered (typed, imported, posted
    // from the transport sheets). Lines stored before are not rewritten.
    static bool Valor_Aceito(Money valor);
    // "Informe um valor maior que zero e até 9.999.999,99 !!": the words
    // of an amount outside that range, as the requisition's words state it.
    static QString Texto_Valor_Despesa();

    // Checks a typed line in the order the windows check it: a date that
    // is empty or not a date ("Data inválida!!"), an empty supplier
    // (`regras.avisoHistorico`), an empty amount ("Informe um valor !!"),
    // one that is not an amount ("Valor inválido!!") or one outside
    // Valor_Aceito (Texto_Valor_Despesa), a document date before
    // the withdrawal ("A data da nota é menor que a da retirada !!") or,
    // with the date exceptions, after the deadline ("A data da nota é maior
    // que a do fechamento !!"). A date on either bound passes. Without a
    // warning, `linha` receives the line as it is stored: document number
    // and supplier trimmed, the supplier in upper case without accents,
    // no trip.
    static std::optional<AvisoLinha> Confere_Linha(const LinhaDigitada &digitada,
                                                   const PeriodoAdiantamento &periodo,
                                                   const RegrasLinha &regras, LinhaDespesa *linha);

    // The first stored supplier, in alphabetical order, that begins with
    // `texto` (type-ahead of the supplier boxes); `texto` itself when none
    // does, also on a failure, which stays pending in Err for the
    // type-ahead to tell.
    static QString Completa_Historico(const QString &texto);

protected:
    // A line stored or deleted: the process list follows.
    void Alterado() override;
    // A line is stored only under an advance that is there.
    Exigencia ExigenciaGravacao() const override;

private:
    // Deletes every line of an empenho inside the caller's transaction
    // (all the lines, or all of them replaced), without any box and without
    // announcing it: false with the error pending in Err.
    static bool Apaga_Linhas(qint64 empenho);
};

cPrestContas &gPrestContas();
