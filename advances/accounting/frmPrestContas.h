#pragma once

#include "advances/processes/frmProcura.h"
#include "core/platform/base/Money.h"

#include <QDate>
#include <QWidget>

#include <optional>

class EntradaDespesa;
class LancamentoDespesas;
class ListView;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "Prestação de Contas": the expense lines of one advance in a window of
// its own. The advance is chosen in the picker (Command4; the empenho box
// only shows it); its lines are listed with their running total, the
// total ("Total:") and what is left of the advance's value ("Dif.:", blue,
// or red when overspent). The entry, alteration, delete, hint search and
// text export are those of the accounting page (LancamentoDespesas, with
// the entry always open for a new line): "Incluir" empties the boxes and
// leaves an alteration, "Alterar" loads the clicked line, "Gravar" stores.
//
// "Excel" asks the closing date, fills the office's spreadsheet form with
// the lines and the advance, and then offers to close the advance on that
// date: with money left, refunded today; otherwise nothing refunded. A
// closed advance is not closed again. No command of the main window opens
// it: `(new frmPrestContas)->show()`.
class frmPrestContas : public QWidget
{
    Q_OBJECT
public:
    explicit frmPrestContas(QWidget *parent = nullptr);
    ~frmPrestContas() override;

    // Shows the chosen advance and lists its lines (the picker's answer).
    void Recebe_Adiantamento(const AdiantamentoEscolhido &adiantamento);

private:
    void Command4_Click();
    void Command1_0_Click();  // Gravar
    void Command1_2_Click();  // Excel
    void Command1_3_Click();  // Incluir
    void lbllanca_Change(const std::optional<Money> &total);
    // Offers the closing of the advance on `encerramento` after its
    // spreadsheet was exported; true when it was closed.
    bool Encerra(const QDate &encerramento, const Money &valor);

    std::optional<AdiantamentoEscolhido> m_adiantamento;
    QLineEdit *m_mskprocesso = nullptr;
    QLabel *m_lblnome = nullptr;
    QLabel *m_lblfuncao = nullptr;
    QLabel *m_lbltipo = nullptr;
    QLabel *m_lblprocesso = nullptr;
    QLabel *m_lblabertura = nullptr;
    QLineEdit *m_txtdata = nullptr;
    QLineEdit *m_txtdata2 = nullptr;
    QLineEdit *m_txtseq = nullptr;
    QLineEdit *m_text1 = nullptr;
    EntradaDespesa *m_entrada = nullptr;
    ListView *m_listView1 = nullptr;
    QLabel *m_lblvalor = nullptr;
    QLabel *m_lbllanca = nullptr;
    QLabel *m_lbltotal = nullptr;
    QProgressBar *m_pbr = nullptr;
    LancamentoDespesas *m_lancamento = nullptr;
};
