#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <variant>

class ListView;

// How one column of a register's list shows a row.
struct ColunaLista
{
    enum class Tipo {
        Chave,       // the row's key, "0000", sorted by value
        Referencia,  // a referenced key and its name: "007 - Saúde"
        Texto,       // the text as stored
        Numero,      // a whole number in plain digits, sorted by value
    };
    QString titulo;
    int largura = 100;
    Tipo tipo = Tipo::Texto;
    QString campo;      // column of the list statement
    QString campoNome;  // Referencia: the column with the referenced name
    int digitos = 0;    // Chave and Referencia: least number of digits

    static ColunaLista chave(const QString &titulo, int largura, const QString &campo, int digitos = 4)
    {
        return {titulo, largura, Tipo::Chave, campo, QString(), digitos};
    }
    static ColunaLista referencia(const QString &titulo, int largura, const QString &campo,
                                  const QString &campoNome, int digitos = 3)
    {
        return {titulo, largura, Tipo::Referencia, campo, campoNome, digitos};
    }
    static ColunaLista texto(const QString &titulo, int largura, const QString &campo)
    {
        return {titulo, largura, Tipo::Texto, campo, QString(), 0};
    }
    static ColunaLista numero(const QString &titulo, int largura, const QString &campo)
    {
        return {titulo, largura, Tipo::Numero, campo, QString(), 0};
    }
};

// One register as its record class sees it: the table it writes, its key,
// the statement that lists it and the search of the list's mode 1.
struct DescricaoCadastro
{
    enum class Pesquisa {
        Nenhuma,  // mode 1 lists every row, as mode 0
        Contem,   // the column contains the search text (case and accents ignored)
        Igual,    // the column equals the search number
    };
    QString tabela;
    QString chave;
    // "SELECT ... FROM ... [JOIN ...]" without WHERE or ORDER BY; the
    // columns named in `colunas` and `colunaAtivo` come out under those names.
    QString selectLista;
    Pesquisa pesquisa = Pesquisa::Nenhuma;
    QString colunaPesquisa;  // qualified column searched in mode 1
    QString ordemLista;      // ORDER BY of the list
    QList<ColunaLista> colunas;
    QString colunaAtivo;     // the row's check mark; empty for none
};

// The record engine of the reference registers: one record of one table
// held in the members of a record class, with the save, delete, list and
// load-by-key operations every register shares. A record class binds its
// members to the table's columns in its constructor and names the
// operations after itself (Save_Orgao, Del_Orgao, Lista_Orgao, ...).
class Cadastro
{
public:
    enum class Leitura { Lido, NaoEncontrado, Falhou };

    virtual ~Cadastro();
    Cadastro(const Cadastro &) = delete;
    Cadastro &operator=(const Cadastro &) = delete;

    const DescricaoCadastro &Descricao() const { return m_descricao; }

    qint64 Chave() const { return *m_chave; }
    void DefineChave(qint64 chave) { *m_chave = chave; }

    // The stored columns this record writes, in the order it writes them.
    QStringList Colunas() const;
    // The member bound to a stored column (an invalid QVariant for another name).
    QVariant Valor(const QString &coluna) const;
    bool DefineValor(const QString &coluna, const QVariant &valor);
    // The search property of the list's mode 1.
    void DefinePesquisa(const QVariant &valor);
    // Every stored member back to 0, "" and false; the key stays.
    void Limpa();

    // Asks "Confirma inclusão do novo registro?" (op 1, insert) or
    // "Confirma alteração do registro?" (update of the row with the key);
    // writes, confirms "Registro Salvo!" / "Registro Alterado!" and gives
    // true. No, or a failure ("Erro n°: " box), gives false. An update whose
    // key has no row is a failure.
    bool Grava(int op);

    // Deletes the row with the key in a transaction, shows the deletion
    // progress and the closing message. A key without a row, or a row that
    // other registers still point at, is reported and nothing is deleted.
    bool Exclui();

    // Gives a list the register's columns (and check boxes where it has ATIVO).
    void PreparaLista(ListView *lista) const;

    // Fills a list: mode 0 every row, mode 1 the search. A failure shows the
    // error box ("Função Lista_Adiantamento"); the rows read so far stay.
    bool Lista(ListView *lista, int modo);

    // Loads the row with that key into the members (the key too). With no
    // such row the members are emptied and NaoEncontrado returned; a
    // failure shows the error box with `origem` and leaves them as read.
    Leitura Carrega(qint64 chave, const QString &origem = QStringLiteral("Função Envia_dados"));

    // Carrega, telling the user when the key has no row; true when loaded.
    bool CarregaAvisando(qint64 chave, const QString &origem = QStringLiteral("Função Envia_dados"));

    // The box that tells a key was not found in this register.
    static void AvisaNaoEncontrado(qint64 chave);

protected:
    explicit Cadastro(DescricaoCadastro descricao);

    void LigaChave(qint64 *membro) { m_chave = membro; }
    void Liga(const QString &coluna, qint64 *membro);
    void Liga(const QString &coluna, QString *membro);
    void Liga(const QString &coluna, bool *membro);
    void LigaPesquisa(QString *membro) { m_pesquisa = membro; }
    void LigaPesquisa(qint64 *membro) { m_pesquisa = membro; }

private:
    using Membro = std::variant<qint64 *, QString *, bool *>;
    struct Ligacao
    {
        QString coluna;
        Membro membro;
    };
    const Ligacao *ligacao(const QString &coluna) const;
    static QVariant ler(const Membro &m);
    static void escrever(const Membro &m, const QVariant &v);
    QVariantList valores() const;

    DescricaoCadastro m_descricao;
    qint64 m_chaveVazia = 0;
    qint64 *m_chave = &m_chaveVazia;
    QList<Ligacao> m_ligacoes;
    std::variant<std::monostate, QString *, qint64 *> m_pesquisa;
};
