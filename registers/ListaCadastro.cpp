/*
 * Keeps a register window's list, its picked key and the delete menu in step. A selection change
 * or a click stores the row's key, and every refill drops it, so Alterar, Clonar and Excluir act
 * only on a row still shown. Excluir asks for confirmation, deletes the record by key and refills
 * the list.
 */
#include "registers/ListaCadastro.h"

#include "core/platform/base/Formats.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/lists/ListView.h"
#include "registers/Cadastro.h"

#include <QMenu>

ListaCadastro::ListaCadastro(Cadastro &registro, ListView *lista, QWidget *janela, const QString &textoExcluir)
    : QObject(janela)
    , m_registro(registro)
    , m_lista(lista)
    , m_janela(janela)
{
    // The register sets up the list before any signals are connected.
    m_registro.PreparaLista(m_lista);
    m_menu = new QMenu(QStringLiteral("Opcoes"), janela);
    m_menu->setObjectName(QStringLiteral("mnuopcoes"));
    QAction *excluir = m_menu->addAction(textoExcluir);
    excluir->setObjectName(QStringLiteral("mnuexcluir"));
    connect(excluir, &QAction::triggered, this, &ListaCadastro::excluir);
    connect(m_lista, &ListView::itemSelectionChanged, this, &ListaCadastro::escolhe);
    // A click also re-reads the key, so clicking the row that is already selected still records
    // it.
    connect(m_lista, &ListView::itemClicked, this, &ListaCadastro::escolhe);
    connect(m_lista, &ListView::rightButtonReleased, this,
            [this](const ListRow &, const QPoint &onde) { m_menu->popup(onde); });
}

void ListaCadastro::escolhe()
{
    m_chave = m_lista->selectedKey();
}

std::optional<qint64> ListaCadastro::chaveOuAviso() const
{
    if (!m_chave)
        Dialogs::message(m_janela, QStringLiteral("Informe um item !!!"), Msg::Critical, QStringLiteral("Aviso"));
    return m_chave;
}

void ListaCadastro::recarrega(ModoLista modo)
{
    m_registro.Lista(m_lista, modo);
    m_chave.reset();
}

void ListaCadastro::excluir()
{
    const std::optional<qint64> chave = chaveOuAviso();
    if (!chave)
        return;
    if (Dialogs::message(m_janela,
                         QStringLiteral("Confirma exclusão deste item? - ") + Fmt::zeros(*chave, 4),
                         Msg::YesNo | Msg::Question, QStringLiteral("Aviso"))
        != Msg::Yes)
        return;
    // The shared record's key is set first, because Exclui deletes whatever key the record holds.
    m_registro.DefineChave(*chave);
    m_registro.Exclui(m_janela);
    // The list is refilled whatever Exclui returned, so the pick is always cleared.
    recarrega(ModoLista::Todos);
}
