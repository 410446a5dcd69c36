#pragma once

#include "core/records/PreencheLista.h"
#include "core/records/Registro.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <variant>

class ListView;
class QWidget;

// How a register is listed: the statement, its order, the columns and the
// column searched in the list's mode Pesquisa (see Cadastro::LigaPesquisa).
struct DescricaoCadastro
{
    // "SELECT ... FROM ... [JOIN ...]" without WHERE or ORDER BY; the
    // columns named in `colunas` and `colunaAtivo` come out under those names.
    QString selectLista;
    QString colunaPesquisa;  // qualified column searched in mode Pesquisa
    QString ordemLista;      // ORDER BY of the list
    QList<ColunaLista> colunas;
    QString colunaAtivo;  // the row's check mark; empty for none

    FormaLista forma() const { return {colunas, colunaAtivo}; }
};

// The two modes of a register's list, numbered as they always were.
enum class ModoLista {
    Todos = 0,     // every row
    Pesquisa = 1,  // the rows the search property finds
};

// The register flow over the record layer: what the seven reference
// registers share on top of Registro's plain operations. Saving asks for
// confirmation and confirms, deleting shows the progress and the closing
// message, a failure shows the "Erro n°" box, and the list is filled with
// the one list filler. A record class binds its members to the table's
// columns in its constructor and names the operations after itself
// (Save_Orgao, Del_Orgao, Lista_Orgao, ...). An operation that shows a box
// takes first the window that asked for it; the box opens over it.
class Cadastro : public Registro
{
public:
    const DescricaoCadastro &Descricao() const { return m_descricao; }

    // The search property of the list's mode Pesquisa.
    void DefinePesquisa(const QVariant &valor);

    // Asks "Confirma inclusão do novo registro?" (Inclui) or "Confirma
    // alteração do registro?" (Altera the row with the key); writes,
    // confirms "Registro Salvo!" / "Registro Alterado!" and gives true. No,
    // or a failure ("Erro n°: " box), gives false. An update whose key has
    // no row is a failure.
    bool Grava(QWidget *janela, Gravacao modo);

    // Deletes the row with the key, shows the deletion progress and the
    // closing message. A key without a row, or a row that other registers
    // still point at, is reported and nothing is deleted.
    bool Exclui(QWidget *janela);

    // Gives a list the register's columns (and check boxes where it has ATIVO).
    void PreparaLista(ListView *lista) const;

    // Fills a list with every row or the search's. A failure shows the
    // error box ("Função Lista_Adiantamento") over the list's window; the
    // rows read so far stay.
    bool Lista(ListView *lista, ModoLista modo);

    // Loads the row with that key into the members (the key too), under the
    // wait cursor. With no such row the members are emptied and
    // NaoEncontrado returned; on a failure they are left as read and the
    // error is pending in Err (Falhou). Shows nothing: the window tells the
    // user (Avisa_Leitura, origin "Função Envia_dados").
    Resultado Carrega(qint64 chave);

    // Carrega, then the boxes of Avisa_Leitura with `origem`; true when
    // loaded. (The authorisers', servants' and clauses' CarregaList.)
    bool CarregaAvisando(QWidget *janela, qint64 chave, const QString &origem);

protected:
    Cadastro(QString tabela, QString chave);

    // How the register is listed: the statement and its order (see
    // DescricaoCadastro), the columns and, for a register with ATIVO, the
    // column of the rows' check marks.
    void Listagem(const QString &selectLista, const QString &ordemLista, const QList<ColunaLista> &colunas,
                  const QString &colunaAtivo = QString());
    // The search of the list's mode Pesquisa: the column searched and the
    // member that holds what is searched; a text is contained in the column
    // (case and accents ignored), a number equals it. Without a search,
    // Pesquisa lists every row, as Todos.
    void LigaPesquisa(const QString &coluna, QString *membro);
    void LigaPesquisa(const QString &coluna, qint64 *membro);

private:
    DescricaoCadastro m_descricao;
    // The member searched; its type tells the kind of search.
    std::variant<std::monostate, QString *, qint64 *> m_pesquisa;
};
