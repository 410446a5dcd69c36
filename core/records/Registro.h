#pragma once

#include "core/platform/base/Money.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <memory>
#include <optional>
#include <variant>

class QSqlQuery;

// The outcome of an operation on the row of one key.
enum class Resultado {
    Feito,          // read, deleted
    NaoEncontrado,  // no row has that key
    Falhou,         // the database failed: the error is pending in Err
};

// A deletion the database refused because rows of other tables still
// point at the row: the pending error gets the words that say so.
void Explica_Exclusao_Recusada();

// The save modes of the entry windows and record classes, numbered as
// they always were ("tipo" 1 inserts, 2 updates). A window that edits a
// record gets its mode as a constructor argument.
enum class Gravacao {
    Inclui = 1,
    Altera = 2,
};

// The record layer: one row of one table held in the members of a record
// class. The class binds each member to its column by name in its
// constructor; the plain operations below then need no SQL of its own, and
// the class adds only its own rules. No operation shows a box: each returns
// its result and leaves a failure pending in Err, which the caller shows
// with its own origin (Mostra_Erro, Mostra_Erro_Gravacao).
//
//     class cOrgao : public Registro {
//     public:
//         cOrgao() : Registro(QStringLiteral("Orgao"), QStringLiteral("IDORGAO"))
//         { LigaChave(&ID); Liga(QStringLiteral("ORGAO"), &Orgao); }
//         qint64 ID = 0;
//         QString Orgao;
//     };
//
// Each member type has its stored form:
//  - qint64: INTEGER (NULL reads 0);
//  - QString: TEXT as it is (NULL reads "");
//  - bool: 0 or 1 (NULL reads false);
//  - QDate: ISO "yyyy-MM-dd"; an invalid date is stored as NULL, and NULL or
//    "" read as an invalid date;
//  - QTime: "hh:mm"; an invalid time is stored as NULL and read from NULL or "";
//  - Money: its units (ten-thousandths of a real; NULL reads 0,00, and any
//    other form is read by Money::fromStored). An amount that could not
//    be read (a text that is no number, left by another tool) is never
//    written: an alteration that leaves it as read keeps the stored
//    value, and one whose row this record did not read, or an insertion,
//    is refused (ErrorNumber::TypeMismatch).
class Registro
{
public:
    // Who numbers a new row.
    enum class Numeracao {
        PeloBanco,  // INTEGER PRIMARY KEY AUTOINCREMENT: Insere() writes no key and reads the new one back
        Informada,  // the program or the user gives the key (Requisicao.SEQ, Adiantamento.EMPENHO):
                    // Insere() writes Chave()
    };

    virtual ~Registro();
    Registro(const Registro &) = delete;
    Registro &operator=(const Registro &) = delete;

    const QString &Tabela() const { return m_tabela; }
    const QString &ColunaChave() const { return m_colunaChave; }

    qint64 Chave() const { return *m_chave; }
    void DefineChave(qint64 chave) { *m_chave = chave; }

    // The bound columns, the key's aside, in the order they were bound.
    QStringList Colunas() const;
    // The member bound to a column, as its own type (qint64, QString, bool,
    // QDate, QTime, Money); an invalid QVariant for a column not bound.
    // (Not "Valor": record classes have properties of that name.)
    QVariant ValorDe(const QString &coluna) const;
    // Sets the member bound to a column from a value of its type (or one
    // that converts to it: a number for Money is its units); false for a
    // column not bound.
    bool DefineValor(const QString &coluna, const QVariant &valor);
    // Every bound member back to 0, "", false, no date, no time, 0,00; the key stays.
    void Limpa();

    // What the key and the bound members hold, to put back (Restaura) after
    // a store that was declined or failed, so the record is as it was.
    struct Copia
    {
        qint64 chave = 0;
        QVariantList valores;
    };
    Copia Guarda() const;
    void Restaura(const Copia &copia);

    // Reads the row with that key into the members and the key. With no
    // such row the members are emptied (NaoEncontrado); on a failure they
    // are left as they were (Falhou).
    Resultado Le(qint64 chave);

    // Inserts a row from the members: the new key, which Chave() then holds;
    // nullopt on a failure (a key that exists, a value the table refuses).
    std::optional<qint64> Insere();

    // Writes the members into the row with Chave(). The row must still hold
    // what this record last read from it (Le) or wrote into it (Insere,
    // Atualiza): when another window or computer changed it since, nothing
    // is written and the failure is ErrorNumber::RecordChanged, whose words
    // say so and ask to open the record again. What was read is compared
    // with what is stored exactly, a text byte for byte, so a text that is
    // not valid UTF-8 (left by an older program or another tool) alters
    // like any other; such a text that the member still holds as it was
    // read is left as stored, bytes and all, rather than written back as
    // its reading. False on a failure; a key without a row is one (error
    // 3021). A row that this record never read is written as it stands.
    bool Atualiza();
    // The same for some of the bound columns only (the closing of an
    // advance): the others stay as stored, and the row must still hold all
    // of what this record read, as above.
    bool Atualiza(const QStringList &colunas);

    // Deletes the row with Chave(): Feito, NaoEncontrado when there was none,
    // Falhou when the database refused (a row that others still point at
    // gets a description that says so). One statement: a deletion of several
    // rows runs these inside one Transaction.
    Resultado Apaga();

    // Whether a row has that key; nullopt on a failure.
    std::optional<bool> Existe(qint64 chave) const;

    // What a store requires of other tables at the moment it writes (the
    // advance of an expense line must be there): a condition checked by the
    // writing statement itself, with its bound values, and the words of
    // the refusal. When it does not hold, Insere and Atualiza write nothing
    // and fail with ErrorNumber::RelatedRecordRequired and those words.
    struct Exigencia
    {
        QString sql;  // "EXISTS (SELECT 1 FROM Adiantamento WHERE EMPENHO = ?)"; empty for none
        QVariantList valores;
        QString recusa;
    };

    // Whether a requirement holds now (true without one); nullopt with the
    // error pending in Err.
    static std::optional<bool> Cumprida(const Exigencia &exigencia);

    // A run of inserts of one record (the lines of an import) inside the
    // caller's transaction, which has checked the record's requirement
    // (ExigenciaGravacao) once, after it began: a row the transaction has
    // read no other computer can change until it ends. While the run lives,
    // Insere prepares its statement once, does not check the requirement
    // again and keeps no copy of the rows it writes (none is altered before
    // it is read again).
    class Serie
    {
    public:
        explicit Serie(Registro &registro);
        ~Serie();
        Serie(const Serie &) = delete;
        Serie &operator=(const Serie &) = delete;

    private:
        Registro &m_registro;
    };

    // The words of an alteration refused because the row changed since
    // this record read it (in another window or on another computer).
    static QString Texto_Alterado();

protected:
    Registro(QString tabela, QString colunaChave, Numeracao numeracao = Numeracao::PeloBanco);

    // Called after each Insere, Atualiza or Apaga that changed a row. The
    // record classes of processes (requisitions, advances, expense lines)
    // announce Processos::alterados() here, so the main list follows.
    virtual void Alterado() { }

    // What every store of the class requires (see Exigencia); none by default.
    virtual Exigencia ExigenciaGravacao() const { return {}; }

    // A number that a new row takes where it is stored (a trip's number
    // within its advance): the insert statement computes the bound column
    // `coluna` (a whole number) from `sql`, a query of one value with its
    // bound values, so that two computers storing at once never take the
    // same number. Insere then reads it back into the member.
    struct NumeroNovo
    {
        QString coluna;  // "PLANILHA"; empty for none
        QString sql;     // "SELECT COALESCE(MAX(PLANILHA), 0) + 1 FROM Viagem WHERE PROCESSO = ?"
        QVariantList valores;
    };
    virtual NumeroNovo NumeracaoGravacao() const { return {}; }

    // The select list that reads a row for a later alteration: the key, the
    // bound columns in the order of Colunas(), then each bound column's
    // stored bytes when it holds a text (NULL otherwise), which the
    // alteration compares.
    QString SelecaoLeitura() const;
    // A row of the class's table as another read of the class's own found
    // it with SelecaoLeitura (the navigator's rows), which Atualiza then
    // requires the row to still hold.
    void DefineLido(const QVariantList &linha);

    void LigaChave(qint64 *membro) { m_chave = membro; }
    // Binds a member of one of the types above to a column.
    template<class T>
    void Liga(const QString &coluna, T *membro)
    {
        m_ligacoes.append({coluna, Membro(membro)});
    }

private:
    using Membro = std::variant<qint64 *, QString *, bool *, QDate *, QTime *, Money *>;
    struct Ligacao
    {
        QString coluna;
        Membro membro;
    };
    const Ligacao *ligacao(const QString &coluna) const;
    // A value into its member: the member's own type or its stored form.
    static void atribui(const Membro &m, const QVariant &valor);
    // The values to bind for the bound columns, in their order; nullopt with
    // ErrorNumber::Overflow raised when an amount overflowed (it is no
    // figure and is never written), ErrorNumber::TypeMismatch when one is
    // unreadable (Money::isUnreadable), except for an alteration, which
    // gets a NULL in its place and keeps or refuses it itself.
    std::optional<QVariantList> valoresGravados(bool alteracao = false) const;
    // Raises the refusal of an amount that is no figure, for its column.
    static void recusaValor(const QString &coluna, Money valor);
    // Why an update by key changed no row, raised in Err: no row with the
    // key (3021), the requirement not met, or the row changed since read.
    void recusada(const Exigencia &exigencia) const;

    QString m_tabela;
    QString m_colunaChave;
    Numeracao m_numeracao;
    qint64 m_chaveVazia = 0;
    qint64 *m_chave = &m_chaveVazia;
    QList<Ligacao> m_ligacoes;
    // The rows as this record last read or wrote them, by key: each bound
    // column's stored value, exactly as the database gave it (a text as its
    // bytes, a QByteArray) or as it was bound, in the order of the bindings.
    QHash<qint64, QVariantList> m_lidos;
    // The run of inserts under way (Serie), with its prepared statement.
    bool m_serie = false;
    QString m_sqlSerie;
    std::unique_ptr<QSqlQuery> m_insercaoSerie;
};
