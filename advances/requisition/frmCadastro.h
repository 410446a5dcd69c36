#pragma once

#include "advances/advance/Encerramento.h"
#include "core/records/Registro.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class ListView;
class PaginaPrestacao;
class PaginaRequisicao;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabWidget;
class frmAdiantamento;

// The requisition window ("Cadastro de Requisição"): a requisition is
// entered (Gravacao::Inclui, numbered from the counter file) or changed
// (Gravacao::Altera, the process number as `processo`). Above the pages,
// the buttons "Imprimir", "Prestação de Contas >>", "Aplicar", "OK" and
// "Sair". Page 0 "Requisição" holds the requisition's fields (the frame
// fracadastro), and under them, outside that frame, the advance list
// lstEmpenho and the frame of the advance buttons frabotoes_empenho, so
// that locking the requisition leaves the advance list usable. Page 1
// "Prestação de Contas" is the accounting of the advance; its tab is never
// clicked: "Prestação de Contas >>" switches pages.
//
// The advance: "Incluir Empenho" opens the advance window for the
// requisition's one advance (and is closed once it has one), "Aletrar
// Empenho" (or a double click) opens it on the advance clicked in the list,
// by its key, "Excluir Empenho" deletes the advance row (its expense lines,
// trips and transport sheets stay under the empenho). The
// accounting page prints the accounting statement and closes or reopens
// the advance; a closing that leaves money to refund prints the refund
// voucher, after which the window closes.
//
// "Aplicar" checks the fields, warns about an open advance of the same
// servant and type (a new requisition only), stores the requisition after
// a confirmation and, for a new one, commits its number to the counter. A
// number that another window or computer stored meanwhile is replaced by
// the next free one, which the user is told before the confirmation. The
// requisition record announces the change, so the main list follows by
// itself. Once stored, "Aplicar" is disabled until a field changes again,
// and then stores the change (a new requisition is not inserted twice);
// "OK" and "Imprimir" ask before they drop a change not stored. A
// requisition whose advance has been opened cannot be changed here: its
// fields are locked.
//
// The window is modeless, kept above the others, and deleted when closed.
class frmCadastro : public QWidget
{
    Q_OBJECT
public:
    explicit frmCadastro(Gravacao modo, qint64 processo = 0, QWidget *parent = nullptr);
    ~frmCadastro() override;

    // False when the requisition to change could not be loaded (it was not
    // found, or the database failed; the user has been told): the window
    // must not be shown, so no one edits stale values.
    bool Carregado() const { return m_carregado; }

    Gravacao Modo() const { return m_modo; }
    // The process number of the stored requisition the window holds: the
    // one being changed, or a new one once "Aplicar" stored it; 0 before.
    qint64 Processo() const { return m_processo; }

private:
    void Form_Load();
    bool Carrega_dados();
    void fracadastro_Change();
    void cmdAplicar_Click();
    void cmdOk_Click();
    void cmdImprimir_Click();
    void Command1_0_Click();

    // The number of a new requisition, or nullopt after a box that says why
    // there is none.
    std::optional<qint64> numeroNovo();
    // Whether what the user changed since the last store (or the opening)
    // may be dropped: true when nothing was changed or the user answers Yes
    // to `pergunta`; otherwise the window stays, the focus on "Aplicar".
    bool descartaAlteracao(const QString &pergunta);
    // Makes sure the new requisition's number is still free: when another
    // window or computer stored it meanwhile, takes the next free one of
    // the year, shows it and says so. False (after a box) when no number
    // is left or the database failed.
    bool confereNumeroLivre();

    // Runs whenever the requisition the window shows has been loaded or
    // stored, and after its advance changed: the advance list of page 0
    // and the advance buttons follow the requisition here.
    void Atualiza_Adiantamentos();

    // The advance list and its buttons.
    void lstEmpenho_ItemClick();
    void cmdnovo_Click();
    void cmdalterar_Click();
    void cmdexcluir_Click();
    // The empenho of the row last clicked (shown in txtkey); nullopt, after
    // "Selecione um item da lista !!!", when none was.
    std::optional<qint64> empenhoEscolhido();
    void abreAdiantamento(Gravacao modo, qint64 empenho);

    // The accounting page.
    void cmdPrestacao_Click();
    void SSTab1_Click(int pagina);
    void Command1_4_Click();
    void cmdEncerrar_Click();
    void Imprime_prestacao();
    Encerramento::Guia Imprime_guia(const Encerramento::Fechamento &feito);

    Gravacao m_modo;
    qint64 m_processo = 0;
    bool m_carregado = true;
    // A field changed since the requisition was loaded or last stored.
    bool m_alterada = false;

    QFrame *m_frame1 = nullptr;
    QPushButton *m_cmdImprimir = nullptr;
    QPushButton *m_cmdPrestacao = nullptr;
    QPushButton *m_cmdAplicar = nullptr;
    QPushButton *m_cmdOk = nullptr;
    QPushButton *m_command1_0 = nullptr;
    QTabWidget *m_sSTab1 = nullptr;
    QWidget *m_pagina0 = nullptr;  // "Requisição"
    QWidget *m_pagina1 = nullptr;  // "Prestação de Contas"
    PaginaRequisicao *m_fracadastro = nullptr;
    ListView *m_lstEmpenho = nullptr;
    QFrame *m_frabotoes_empenho = nullptr;
    QLineEdit *m_txtkey = nullptr;  // hidden: the chosen advance as listed
    QPushButton *m_cmdnovo = nullptr;
    QPushButton *m_cmdalterar = nullptr;
    QPushButton *m_cmdexcluir = nullptr;
    PaginaPrestacao *m_prestacao = nullptr;
    // The open advance window, one at a time.
    QPointer<frmAdiantamento> m_frmAdiantamento;
    // The advance of the accounting page (the window's tag: the empenho of
    // the list's first row when the page was entered).
    qint64 m_empenhoPrestacao = 0;
    // Whether the accounting page could open on that advance.
    bool m_prestacaoAberta = false;
};
