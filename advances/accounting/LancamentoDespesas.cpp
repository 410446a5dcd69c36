/*
 * Runs the expense-line accounting of one advance in a window. The constructor wires the given
 * buttons, the list and a pop-up menu to the commands. Each command moves the entry between
 * browsing, a new line and altering through Habilita_botoes, which records the state in m_edicao
 * and enables the controls to match. Abre must come first: it binds the advance and period that
 * Gravar and Lista use. Every change to the stored lines ends in Lista, which refills the list
 * through the member cPrestContas, keeps the highlighted key, refreshes txtseq and the buttons,
 * and emits listada.
 */
#include "advances/accounting/LancamentoDespesas.h"

#include "advances/accounting/ArquivoDespesas.h"
#include "advances/accounting/EntradaDespesa.h"
#include "advances/accounting/EnvioDespesas.h"
#include "core/platform/base/Formats.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/lists/ListView.h"
#include "core/records/Listas.h"
#include "core/routines/Avisos.h"
#include "core/routines/ProgramFolder.h"
#include "core/routines/Rotinas.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>

namespace {

// Tolerates a null button, since any button in Controles may be absent.
void habilita(QAbstractButton *botao, bool sim)
{
    if (botao)
        botao->setEnabled(sim);
}

// Connects only an existing button; with none, the command runs only when called directly.
void liga(QAbstractButton *botao, LancamentoDespesas *l, void (LancamentoDespesas::*acao)())
{
    if (botao)
        QObject::connect(botao, &QAbstractButton::clicked, l, acao);
}

}  // namespace

LancamentoDespesas::LancamentoDespesas(const Controles &controles, const Regras &regras, QWidget *janela)
    : QObject(janela)
    , m_c(controles)
    , m_regras(regras)
    , m_janela(janela)
{
    liga(m_c.incluir, this, &LancamentoDespesas::Incluir);
    liga(m_c.alterar, this, &LancamentoDespesas::Alterar);
    liga(m_c.cancelar, this, &LancamentoDespesas::Cancelar);
    if (m_c.gravar)
        connect(m_c.gravar, &QAbstractButton::clicked, this, [this] { Gravar(); });

    // The menu is parented to the window, and its object name and its item's come from Regras.
    m_menu = new QMenu(janela);
    m_menu->setObjectName(m_regras.menu);
    m_menu->setTitle(QStringLiteral("Opcoes"));
    QAction *excluir = m_menu->addAction(m_regras.legendaExcluir);
    excluir->setObjectName(m_regras.itemExcluir);
    connect(excluir, &QAction::triggered, this, &LancamentoDespesas::Excluir);

    ListView *lista = m_c.lista;
    connect(lista, &ListView::itemSelectionChanged, this, &LancamentoDespesas::mostraEscolhida);
    // The list itself is the connection's context, so a header click sorts it by that column for
    // as long as the list lives.
    connect(lista, &ListView::columnClicked, lista, [lista](int coluna) { Ordena_Lista(lista, coluna); });
    // The row under the pointer is ignored: Excluir acts on whatever row is selected.
    connect(lista, &ListView::rightButtonReleased, this,
            [this](const ListRow &, const QPoint &onde) { m_menu->popup(onde); });
    m_c.entrada->LigaDica(lista);
    if (m_c.pbr)
        m_c.pbr->hide();
    // Sets txtseq and the buttons before any Abre, with m_edicao still in its default browsing
    // state.
    mostraEscolhida();
    Habilita_botoes(m_edicao);
}

bool LancamentoDespesas::Abre(qint64 empenho, const PeriodoAdiantamento &periodo)
{
    // Stored before Lista, which reads m_empenho. Fecha passes 0 here, and Gravar then refuses to
    // store.
    m_empenho = empenho;
    m_periodo = periodo;
    m_edicao = Edicao();
    m_c.entrada->Limpa(false);
    m_c.lista->clearSelection();
    // True only when Lista_Prest gave a total.
    return Lista().has_value();
}

std::optional<Money> LancamentoDespesas::Lista()
{
    // Taken before the refill empties the list, then highlighted again only if that key is still
    // listed.
    const std::optional<qint64> destaque = chaveEscolhida();
    cPrestContas &p = m_prest;
    p.processo = m_empenho;
    const std::optional<Money> total = p.Lista_Prest(m_c.lista);
    if (destaque)
        m_c.lista->selectKey(*destaque);
    mostraEscolhida();
    Habilita_botoes(m_edicao);
    // The count is read after the refill. A nullopt total tells listeners to show no figures.
    emit listada(total, m_c.lista->count());
    return total;
}

std::optional<qint64> LancamentoDespesas::chaveEscolhida() const
{
    return m_c.lista->selectedKey();
}

void LancamentoDespesas::mostraEscolhida()
{
    const std::optional<qint64> chave = chaveEscolhida();
    if (m_c.txtseq)
        m_c.txtseq->setText(chave ? Fmt::zeros(*chave, 4) : QStringLiteral("0"));
}

void LancamentoDespesas::Habilita_botoes(const Edicao &edicao)
{
    m_edicao = edicao;
    // The entry is open while editing, or always when entradaSempreAberta. temLinhas counts rows
    // as they stand after any refill.
    const bool aberta = m_regras.entradaSempreAberta || edicao.Editando();
    const bool temLinhas = m_c.lista->count() > 0;
    m_c.entrada->setEnabled(aberta);
    habilita(m_c.incluir, edicao.Navegando());
    // Alterar is allowed while browsing or altering, as long as there is a line to pick. It is
    // refused while a new line is being typed.
    habilita(m_c.alterar, !edicao.Incluindo() && temLinhas);
    habilita(m_c.gravar, aberta);
    habilita(m_c.cancelar, edicao.Editando());
}

void LancamentoDespesas::Incluir()
{
    // Limpa(true) keeps the date for a line of the same day.
    m_c.entrada->Limpa(true);
    Habilita_botoes(Edicao::Inclusao());
    m_c.entrada->Focaliza();
}

void LancamentoDespesas::Alterar()
{
    const std::optional<qint64> chave = chaveEscolhida();
    if (!chave) {
        Dialogs::message(m_janela,
                         QStringLiteral("Selecione um item da lista !!!"), Msg::OKOnly | Msg::Critical,
                         QStringLiteral("Aviso"));
        return;
    }
    cPrestContas &p = m_prest;
    const Resultado r = p.Envia_dados(*chave);
    if (r == Resultado::Falhou) {
        // The box names the read, as it always has: kept on purpose.
        Mostra_Erro(m_janela, QStringLiteral("Função Envia_dados"));
        return;
    }
    // A line found under another advance is treated as missing. The selection is cleared and the
    // list refilled, so the stale row disappears.
    if (r == Resultado::NaoEncontrado || p.processo != m_empenho) {
        Dialogs::message(m_janela,
                         Texto_Nao_Encontrado(QStringLiteral("O item ") + Fmt::zeros(*chave, 4)),
                         Msg::OKOnly | Msg::Exclamation, QStringLiteral("Aviso"));
        m_c.lista->clearSelection();
        Lista();
        return;
    }
    // Edicao::Alteracao binds this key, so Gravar writes to this line even if the highlight moves
    // meanwhile.
    m_c.entrada->Mostra(p.Linha());
    Habilita_botoes(Edicao::Alteracao(*chave));
    m_c.entrada->Focaliza();
}

bool LancamentoDespesas::Gravar()
{
    // Refuses with no advance (0 before Abre or after Fecha), or when the entry is closed while
    // browsing.
    if (m_empenho <= 0 || (!m_regras.entradaSempreAberta && m_edicao.Navegando()))
        return false;
    LinhaDespesa linha;
    if (!m_c.entrada->Confere(m_periodo, &linha))
        return false;
    // Browsing with the entry always open, "Gravar" adds a line.
    const Gravacao modo = m_edicao.Modo().value_or(Gravacao::Inclui);
    cPrestContas &p = m_prest;
    // The key, the advance and the typed line are set on the member object before Save_prest
    // stores them in the chosen mode.
    p.Seq = m_edicao.Chave();
    p.processo = m_empenho;
    p.Define(linha);
    if (!p.Save_prest(m_janela, modo))
        return false;  // declined or failed: the entry stays as typed
    // Back to browsing. On the accounting page, Lista's Habilita_botoes then closes the entry, so
    // focus moves only when it is still enabled.
    m_edicao = Edicao();
    m_c.entrada->Limpa(true);  // the date stays for the next line of the same day
    Lista();
    if (m_c.entrada->isEnabled())
        m_c.entrada->Focaliza();
    return true;
}

void LancamentoDespesas::Cancelar()
{
    m_c.entrada->Limpa(false);
    m_c.lista->clearSelection();
    Habilita_botoes(Edicao());
}

void LancamentoDespesas::Excluir()
{
    // A row without a key means nothing is selected.
    const ListRow linha = m_c.lista->selectedRow();
    if (!linha.hasKey()) {
        Dialogs::message(m_janela,
                         QStringLiteral("Informe um item !!!"), Msg::OKOnly | Msg::Critical, QStringLiteral("Aviso"));
        return;
    }
    const qint64 chave = linha.key();
    if (Dialogs::message(m_janela,
                         QStringLiteral("Confirma exclusão deste item? - ") + linha.text(0),
                         Msg::YesNo | Msg::Question, QStringLiteral("Aviso"))
        != Msg::Yes)
        return;
    cPrestContas &p = m_prest;
    p.Seq = chave;
    p.Del_prest(m_janela);
    // The boxes are emptied: an alteration in course is abandoned, and
    // no key of a deleted line stays behind.
    m_c.entrada->Limpa(false);
    // Only an alteration is dropped; a new line in course stays in the inclusion state with its
    // boxes emptied.
    if (m_edicao.Alterando())
        m_edicao = Edicao();
    Lista();  // the deleted line is no longer there to be chosen
}

bool LancamentoDespesas::EmEdicao() const
{
    if (m_edicao.Editando())
        return true;
    if (!m_regras.entradaSempreAberta)
        return false;
    // With the entry always open the state is browsing, so the typed boxes decide. The date is
    // left out because it persists after each store.
    const LinhaDigitada d = m_c.entrada->Digitada();
    return !d.ordem.trimmed().isEmpty() || !d.historico.trimmed().isEmpty() || !d.valor.trimmed().isEmpty();
}

bool LancamentoDespesas::Exporta_Texto()
{
    if (m_c.lista->count() == 0) {
        Dialogs::message(m_janela,
                         QStringLiteral("Não há itens na lista para exportar."), Msg::OKOnly | Msg::Information,
                         QStringLiteral("Aviso"));
        return false;
    }
    // Cleared before the dialog, so a cancelled choice leaves the path box empty.
    if (m_c.caminhoExportado)
        m_c.caminhoExportado->clear();
    QString caminho =
        Dialogs::saveFile(m_janela,
                          QStringLiteral("Salvar..."), ProgramFolder::path(), QStringLiteral("TXT Files (*.txt)"));
    if (caminho.isEmpty())
        return false;
    // A name without a suffix gets ".txt" ("notas" becomes "notas.txt"); any other suffix is kept.
    if (QFileInfo(caminho).suffix().isEmpty())
        caminho += QStringLiteral(".txt");
    if (m_c.caminhoExportado)
        m_c.caminhoExportado->setText(caminho);
    // The lines are taken from the list as shown, tagged with the advance's key.
    return Exporta_Despesas(m_janela, caminho, Linhas_Da_Lista(m_c.lista, m_empenho), m_c.pbr);
}
