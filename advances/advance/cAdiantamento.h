#pragma once

#include "core/documents/Planilha.h"
#include "core/platform/base/Money.h"
#include "core/platform/database/Err.h"
#include "core/records/PreencheLista.h"
#include "core/records/Registro.h"

#include <QDate>
#include <QString>

#include <optional>

class ListView;
class QWidget;

// One advance ("empenho"), table Adiantamento: the money paid out on a
// requisition, known by its budget commitment number (typed "12345/14",
// kept 1234514), with its opening, withdrawal, deadline and closing dates,
// the amount refunded at the closing, the payment order and the annulled
// mark. The advance is open while Fechamento is empty; reopening empties it
// again. A requisition has at most one advance.
//
// The one instance gAdiantamento() carries an advance to the table: the
// caller sets the members an operation reads, then calls it. The plain
// operations (Le, Insere, Atualiza, Apaga, Existe) come from the record
// layer; every store or delete announces the change (Processos). An
// operation that shows a box takes first the window that asked for it.
class cAdiantamento : public Registro
{
public:
    cAdiantamento();

    // Loaded by Dados_Planilha only, from the advance's requisition.
    Money Valor;       // the requisition's amount: the value of the advance
    QString Executor;  // the expense authoriser's name
    QString Tomador;   // the responsible servant's name
    QString Cargo;     // the servant's post
    QString Orgao;     // the government body's name

    qint64 OP = 0;        // OP, the payment order number
    bool Nulo = false;    // ANULADO, stored and shown only
    qint64 processo = 0;  // PROCESSO, the requisition's process number (Requisicao.SEQ)
    qint64 Empenho = 0;   // EMPENHO, the key
    QDate Abertura;       // ABERTURA
    QDate Retirada;       // RETIRADA, none until the money is withdrawn
    QDate Fechar;         // FECHAR_EM, the accounting deadline (proposed by cTipos::Fechar_Em)
    QDate Fechamento;     // FECHAMENTO, none while the advance is open
    Money Devolucao;      // DEVOLUCAO, refunded at the closing (0,00 for nothing)
    QDate Datadev;        // DATADEV, the refund's date, none when nothing was refunded

    // Stores the members: Inclui inserts a new advance, Altera updates the
    // advance Empenho. Asks "Confirma inclusão do novo registro?" /
    // "Confirma alteração do registro?" and confirms "Registro Salvo!" /
    // "Registro Alterado!". A new advance whose empenho is taken ("O empenho
    // 00123/26 já está cadastrado."), whose requisition already has one ("O
    // processo 0005/26 já tem o adiantamento do empenho 00123/26.") or is no
    // longer there, is refused with a box saying so before the question;
    // and in the same words after it, when another computer stored such an
    // advance or deleted the requisition while the question was read.
    //
    // The rules of an advance hold whichever window stores it, and are
    // told before the question in the words every route uses: a refund
    // above the advance's value (Recusa_Valor_Devolvido), a deadline before
    // the withdrawal (Recusa_Prazo) and, for an advance stored closed (a
    // closing date), every closing the closing itself refuses: a line that
    // is no amount (Soma_despesas's box), lines summing below zero or a
    // value that is no amount (Texto_Encerramento_Recusado). A refund of
    // 0,00 is stored without a refund date, as a closing stores it.
    //
    // True only when the row was written: No, a refusal or a failure
    // ("Erro n°" box) give false and leave the table as it was.
    bool Save_ad(QWidget *janela, Gravacao tipo);

    // Deletes the advance Empenho, its row only, then shows the deletion
    // progress and the closing message. Its expense lines, trips and
    // transport sheets stay under the empenho. An advance that is no longer
    // there is told; a failure deletes nothing and shows the "Erro n°" box.
    // The caller asks first.
    bool Del_ad(QWidget *janela);

    // The columns of the advance list: "Empenho", "Abertura", "Retirada",
    // "Fechar em", "Fechamento", "Valor devolvido", "Data devolução",
    // "O.P.", "Anulado?" ("SIM" / "NÃO"); each row's key is the empenho.
    static FormaLista formaLista();
    // Fills the list with the advances of the requisition `processo`. A
    // failure shows the error box ("Função Lista_Adiantamento"); false.
    static bool Lista_Adiantamento(ListView *lst, qint64 processo);

    // The total of the expense lines of the advance `empenho`, each line in
    // whole cents as the statement prints it; 0,00 without lines. nullopt
    // after the error box ("Função Soma_despesas") when it cannot be read
    // or overflows, and after a box naming the line when a line's amount
    // is no amount (another tool's text, Money::isUnreadable): "O
    // adiantamento não pode ser encerrado: o valor do item 0012 (NF 1, de
    // 01/12/2026) do empenho 00123/26 não é uma quantia. Corrija-o na
    // Prestação de Contas." A closing sums its lines here, whichever window
    // closes.
    static std::optional<Money> Soma_despesas(QWidget *janela, qint64 empenho);

    // "o empenho 01012/26 não está cadastrado": the words of an empenho
    // that has no advance, as the import and every store refused for it
    // say it.
    static QString Nao_Cadastrado(qint64 empenho);
    // The same as a sentence: "O empenho 01012/26 não está cadastrado."
    static QString Texto_Nao_Cadastrado(qint64 empenho);
    // The words of an advance that was there and is gone (deleted on
    // another computer): "O adiantamento do empenho 00978/26 não foi
    // encontrado: ele pode ter sido excluído."
    static QString Texto_Nao_Encontrado(qint64 empenho);
    // What a store under the advance `empenho` requires (an expense line,
    // a trip, a transport sheet): the advance there when the store writes,
    // checked by the store's own statement; otherwise nothing is written
    // and the refusal says "O empenho 01012/26 não está cadastrado. Nada
    // foi gravado."
    static Registro::Exigencia Exigencia_Empenho(qint64 empenho);

    // The empenho of the requisition's advance; 0 when it has none, nullopt
    // with the error pending in Err when it cannot be read.
    static std::optional<qint64> Empenho_Do_Processo(qint64 processo);

    // The refund of an advance of `valor` with `gasto` spent (the total of
    // its lines, Soma_despesas): what is left in whole cents, or 0,00 when
    // all of it was spent or more. Never more than the value: nullopt when
    // the lines sum below zero (lines stored before amounts had to be above
    // zero) or the value or the total is no figure (a value that another
    // tool left as no amount); Recusa_Devolucao says why.
    static std::optional<Money> Devolucao_Devida(Money valor, Money gasto);
    // Why the advance `empenho` of `valor`, whose lines sum to `gasto`,
    // has no refund: "as despesas do empenho 00978/26 somam -5,00, menos
    // que zero, e a devolução passaria do valor do adiantamento, 700,00";
    // "o valor da requisição do empenho 00978/26 não é uma quantia".
    static QString Recusa_Devolucao(qint64 empenho, Money valor, Money gasto);
    // What to do about it: "Corrija ou exclua as despesas de valor negativo
    // na Prestação de Contas"; "Corrija o valor na requisição".
    static QString Correcao_Devolucao(Money valor);
    // The box of a closing so refused: "O adiantamento não foi encerrado:
    // " with Recusa_Devolucao, Correcao_Devolucao and " e encerre-o de novo."
    static QString Texto_Encerramento_Recusado(qint64 empenho, Money valor, Money gasto);
    // "o valor do item 0012 (NF 1, de 01/12/2026) do empenho 00123/26 não
    // é uma quantia": the words of a line whose stored amount is no amount
    // (Money::isUnreadable), naming it by its key, its document and date
    // and its empenho, in every refusal of it (the closing, the statements,
    // the spreadsheet).
    static QString Texto_Valor_Ilegivel(qint64 seq, const QDate &data, const QString &ordem, qint64 empenho);
    // Raises ErrorNumber::TypeMismatch for the value of the advance `empenho`
    // that is no amount, in the words of Recusa_Devolucao and
    // Correcao_Devolucao, for a document that refuses it
    // (cPrestContas::Avisa_Valor_Ilegivel tells it).
    static void Levanta_Valor_Ilegivel(qint64 empenho);

    // The words of a refund of `devolucao` that passes the value `valor` of
    // the advance `empenho`: "O valor devolvido não pode passar do valor do
    // adiantamento, 500,00 !!" (and, for a value that is no amount, that it
    // cannot be compared with it); empty when it does not.
    static QString Recusa_Valor_Devolvido(qint64 empenho, Money devolucao, Money valor);
    // "A data de encerramento não pode ser menor que a da retirada !!": a
    // deadline `fechar` before the withdrawal `retirada`; empty otherwise
    // (also without either date).
    static QString Recusa_Prazo(const QDate &retirada, const QDate &fechar);

    // The closing fields for a closing on `dia` of an advance of `valor`
    // with `gasto` spent: Fechamento = dia; with money left, Devolucao =
    // what is left (Devolucao_Devida) and Datadev = `devolvidaEm` (the
    // closing's day unless given), otherwise 0,00 and no refund date.
    // False, with nothing changed, when Devolucao_Devida refuses: no
    // closing stores a refund above the advance.
    bool Prepara_Encerramento(const QDate &dia, Money valor, Money gasto);
    bool Prepara_Encerramento(const QDate &dia, Money valor, Money gasto, const QDate &devolvidaEm);
    // The closing fields of a reopened advance: no closing, nothing refunded.
    void Prepara_Reativacao();

    // Writes Fechamento, Devolucao and Datadev into the advance Empenho:
    // closes it (a closing date) or reopens it (none). The advance must be
    // still as this record read it (Le) just before: one that another
    // computer changed meanwhile is not written, and the box says so; one
    // deleted meanwhile is told in plain words (Texto_Nao_Encontrado).
    // False after the box, the error box ("Encerra_adiantamento") for any
    // other failure.
    bool Encerra_adiantamento(QWidget *janela);

    // Loads Valor, Executor, Tomador, Cargo, Orgao and Empenho, Abertura,
    // Retirada of the advance of the requisition `processo`. NaoEncontrado
    // when the requisition has no advance; Falhou after the error box
    // ("Função Envia_dados").
    Resultado Dados_Planilha(QWidget *janela, qint64 processo);
    // What Dados_Planilha loaded, as the spreadsheet's header takes it.
    DadosPlanilha Planilha() const;

protected:
    // An advance stored or deleted: the process list follows.
    void Alterado() override;

private:
    // What keeps the new advance Empenho of the requisition `processo` out
    // of the table as it stands, in the words that tell it, with the number
    // of its error; an empty text when nothing does.
    struct Impedimento
    {
        ErrorNumber numero = ErrorNumber::DuplicateKey;
        QString texto;
    };
    // False with the error pending in Err when the table cannot be read.
    bool Impedimento_Inclusao(Impedimento *impedimento) const;
    // Whether the rules of an advance (Save_ad) let the members be stored;
    // false after the box that says why not.
    bool Confere_Regras(QWidget *janela);
    // Inserts the new advance; a conflict with a row that another computer
    // stored meanwhile gets the words of Impedimento_Inclusao.
    bool Insere_Novo();
};

cAdiantamento &gAdiantamento();
