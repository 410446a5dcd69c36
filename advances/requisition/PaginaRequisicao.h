#pragma once

#include <QFrame>
#include <QList>
#include <QString>

#include <utility>

class DadosRequisicao;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The fields of a requisition form (the frame "fracadastro"), shared by the
// requisition window frmCadastro and the stand-alone requisition window
// frmReqAvulso: number, date, body, authoriser, servant, type, amount,
// allocation and justification, with the chain of lists that leads from
// the body to its authorisers and types and from the type to its
// allocations of the year. The windows copy the fields into their record
// (Copia) and show a loaded one (Mostra); the frame reads and writes
// nothing itself but through the registers' loaders.
//
// The lists fill themselves when they drop down (the body's list with
// every body, the servant's with the active servants, the allocation's
// with those of the chosen type) and by the chain: choosing a body lists
// its authorisers (only the active ones unless TodosOrdenadores) and every
// type of the body; choosing a type lists its allocations of the current
// year. A list refilled as it drops down keeps the choice it had.
class PaginaRequisicao : public QFrame
{
    Q_OBJECT
public:
    enum class Forma {
        Processo,  // "Processo" in the mask "####/##", typed only by the window, every field marked "*"
        Avulso,    // "Código" given by the database once saved, or typed (digits only); "*" beside the authoriser and servant only
    };

    PaginaRequisicao(Forma forma, QWidget *parent);

    // The row of buttons above the fields of a requisition window (the
    // frame "Frame1"): one button per objectName and caption, left to
    // right, returned in that order.
    static QFrame *Frame1(QWidget *janela, const QList<std::pair<QString, QString>> &botoes,
                          QList<QPushButton *> *criados);

    QLineEdit *mskprocesso() const { return m_mskprocesso; }
    QDateEdit *dtpdata() const { return m_dtpdata; }
    QComboBox *cmbOrgao() const { return m_cmbOrgao; }
    QComboBox *cmbOrdenador() const { return m_cmbOrdenador; }
    QComboBox *cmbResponsavel() const { return m_cmbResponsavel; }
    QComboBox *cmbTipo() const { return m_cmbTipo; }
    QComboBox *cmbficha() const { return m_cmbficha; }
    QLineEdit *mskvalor() const { return m_mskvalor; }
    QLineEdit *txtcargo() const { return m_txtcargo; }
    QPlainTextEdit *txtjustificativa() const { return m_txtjustificativa; }

    // Choosing a body lists every authoriser of it, inactive ones too (a
    // requisition being changed must find the one it names); otherwise
    // only the active ones.
    void ListaTodosOrdenadores(bool todos) { m_todosOrdenadores = todos; }

    // Fills the lists of bodies, servants, types and authorisers with every
    // row, active or not, so that a loaded requisition's keys are found.
    void Carrega_Listas();

    // Shows a loaded requisition: its number ("0000/00"), date, amount and
    // justification, and chooses by key, in this order, its servant, body
    // (which lists the body's authorisers and types), authoriser and type
    // (which lists its allocations), then its allocation. A key that its
    // list does not hold leaves that list without a choice; an allocation
    // that is not among the year's is added to its list.
    void Mostra(const DadosRequisicao &r);

    // The checks before a save: every required field filled ("Todos os
    // campos obrigatórios devem ser preenchidos!!") and an amount that is a
    // number above zero. A failed check shows its box, puts the focus on
    // the field and gives false.
    bool Confere();

    // Copies the fields into the record: date, authoriser, servant, amount,
    // type, justification and allocation (the number and Secretaria stay).
    // Run after Confere.
    void Copia(DadosRequisicao &r) const;

signals:
    // The user changed a field of the requisition (a list chosen, the date,
    // the amount or the justification typed); not emitted while a loaded
    // requisition is shown (Mostra), nor for the number box.
    void alterada();

private:
    void cmbOrgao_Click();
    void cmbOrdenador_Click();
    void cmbResponsavel_Click();
    void cmbTipo_Click();
    void mskvalor_LostFocus();

    Forma m_forma;
    bool m_todosOrdenadores = false;
    bool m_mostrando = false;  // Mostra is filling the fields
    QLineEdit *m_mskprocesso = nullptr;
    QDateEdit *m_dtpdata = nullptr;
    QComboBox *m_cmbOrgao = nullptr;
    QComboBox *m_cmbOrdenador = nullptr;
    QLineEdit *m_txtid = nullptr;
    QComboBox *m_cmbResponsavel = nullptr;
    QLineEdit *m_txtid2 = nullptr;
    QLineEdit *m_txtcargo = nullptr;
    QComboBox *m_cmbTipo = nullptr;
    QLineEdit *m_mskvalor = nullptr;
    QComboBox *m_cmbficha = nullptr;
    QPlainTextEdit *m_txtjustificativa = nullptr;
};
