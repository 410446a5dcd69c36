#pragma once

#include "advances/accounting/cPrestContas.h"
#include "core/platform/base/Money.h"
#include "core/records/Edicao.h"

#include <QObject>
#include <QString>

#include <optional>

class EntradaDespesa;
class ListView;
class QAbstractButton;
class QAction;
class QLineEdit;
class QMenu;
class QProgressBar;
class QWidget;

// The accounting of one advance's expense lines in a window, written once
// for the accounting page of the requisition window and the second
// accounting window: the list of the lines with their running total
// (cPrestContas::Lista_Prest), the entry of a line (EntradaDespesa) in
// three states, the delete from the list's pop-up menu and the export of
// the list to the expense-line text file.
//
// States: browsing (the entry is closed, or, with `entradaSempreAberta`,
// open for a new line), a new line ("Incluir") and altering ("Alterar").
// The line chosen is the one highlighted in the list, however the
// highlight got there (a click of either button, the keys, the hint
// search); txtseq shows its key, and a refill keeps it highlighted while
// it is listed. "Alterar" loads the chosen line by its key and binds that
// key: "Gravar" stores into that line whatever is chosen meanwhile.
// A declined or failed store keeps the typed values and the state.
class LancamentoDespesas : public QObject
{
    Q_OBJECT
public:
    struct Controles
    {
        EntradaDespesa *entrada = nullptr;
        ListView *lista = nullptr;
        QAbstractButton *incluir = nullptr;  // each button may be nullptr
        QAbstractButton *alterar = nullptr;
        QAbstractButton *gravar = nullptr;
        QAbstractButton *cancelar = nullptr;
        QLineEdit *txtseq = nullptr;            // shows the key chosen ("0012", "0" for none)
        QProgressBar *pbr = nullptr;            // the export's progress
        QLineEdit *caminhoExportado = nullptr;  // the export's path (Text1)
    };
    struct Regras
    {
        // The entry stays open while browsing, where "Gravar" inserts (the
        // second accounting window); otherwise it opens only with
        // "Incluir" and "Alterar" (the accounting page).
        bool entradaSempreAberta = false;
        // The pop-up menu of the list and its one item.
        QString menu = QStringLiteral("mnOpcoes");
        QString itemExcluir = QStringLiteral("mnExcluir");
        QString legendaExcluir = QStringLiteral("Excluir item selecionado");
    };

    // Connects the buttons, the list's clicks and right button, and the
    // hint search; the window lays the controls out.
    LancamentoDespesas(const Controles &controles, const Regras &regras, QWidget *janela);

    // Shows the lines of the advance `empenho`, whose dates bound the
    // document dates, and goes to browsing with the entry emptied. False
    // when the lines could not be read (after the box).
    bool Abre(qint64 empenho, const PeriodoAdiantamento &periodo);

    // Refills the list from the database; its total, also told by listada;
    // nullopt when the lines could not be read (after the box).
    std::optional<Money> Lista();

    // The commands, also run by their buttons and menu item.
    void Incluir();   // a new line: the boxes but the date emptied
    void Alterar();   // loads the chosen line (or says to pick one)
    bool Gravar();    // checks and stores the entry; true when stored (nothing
                      // before Abre gave an advance: the window tells the user first)
    void Cancelar();  // abandons the entry: boxes emptied, browsing
    void Excluir();   // deletes the selected line after a question
    // Writes the list, in the order it shows, to a text file the user
    // chooses. True when written.
    bool Exporta_Texto();

    // Whether a line is being entered or altered: "Incluir" or "Alterar"
    // in course, or, with the entry always open, a document number,
    // supplier or amount typed (the date alone stays from the last line
    // stored and is not one).
    bool EmEdicao() const;

signals:
    // The list was refilled: its total and number of lines. No total
    // (nullopt) when the lines could not be read: no figure is to be shown
    // for them, as the list may hold some of them or none.
    void listada(const std::optional<Money> &total, int linhas);

private:
    // Enters that state: the entry box and the buttons, the list's lines
    // counted ("Alterar" needs one).
    void Habilita_botoes(const Edicao &edicao);
    // The key of the line highlighted in the list; nullopt for none.
    std::optional<qint64> chaveEscolhida() const;
    void mostraEscolhida();

    Controles m_c;
    Regras m_regras;
    // The lines as listed, loaded and stored here: an alteration requires
    // the line to be still as "Alterar" loaded it.
    cPrestContas m_prest;
    QWidget *m_janela = nullptr;
    QMenu *m_menu = nullptr;
    Edicao m_edicao;  // a new line, or the line being altered
    qint64 m_empenho = 0;
    PeriodoAdiantamento m_periodo;
};
