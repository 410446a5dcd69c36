#pragma once

#include <QObject>
#include <QString>

#include <optional>

class Cadastro;
enum class ModoLista;
class ListView;
class QMenu;
class QWidget;

// The list of a register window: the register's rows, the row the user
// picked (forgotten whenever the list is refilled, so a key never outlives
// the rows it was picked from) and the pop-up menu "Excluir item".
class ListaCadastro : public QObject
{
    Q_OBJECT
public:
    ListaCadastro(Cadastro &registro, ListView *lista, QWidget *janela, const QString &textoExcluir);

    ListView *lista() const { return m_lista; }
    std::optional<qint64> chave() const { return m_chave; }
    // The picked key; with none, "Informe um item !!!" and nullopt.
    std::optional<qint64> chaveOuAviso() const;

    // Refills the list (every row or the search's) and forgets the pick.
    void recarrega(ModoLista modo);
    // Asks "Confirma exclusão deste item? - 0012", deletes the picked row
    // and refills the list.
    void excluir();

private:
    void escolhe();

    Cadastro &m_registro;
    ListView *m_lista;
    QWidget *m_janela;
    QMenu *m_menu;
    std::optional<qint64> m_chave;
};
