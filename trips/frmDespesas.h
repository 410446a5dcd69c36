#pragma once

#include "advances/cPrestContas.h"

#include <QDialog>

class EntradaDespesa;
class QLineEdit;

// The trip whose expense line the editor enters: the advance's empenho,
// under which the line is stored, the trip's number, which the line
// carries, and the advance's dates, between which its document date lies.
struct ViagemDespesa
{
    qint64 empenho = 0;
    qint64 viagem = 0;
    PeriodoAdiantamento periodo;  // an invalid date is no bound
};

// "Despesas": the small modal editor of one expense line of a trip. It adds
// a line (Gravacao::Inclui) or alters the line `linha` (Gravacao::Altera)
// through the expense-line engine, in the shared entry of the expense
// lines; the line belongs to the advance and carries the trip's number.
// Everything it needs comes from its opener, which refreshes its own list
// when the editor closes:
//
//     auto *d = new frmDespesas(Gravacao::Inclui, 0, {empenho, viagem, {retirada, fecharEm}}, this);
//     if (d->Carregado()) Dialogs::execModal(d); else delete d;
//     ... list the trip's lines again ...
//
// "OK" checks the line (date, supplier "Informe o histórico !!", amount,
// the document date between the withdrawal and the deadline, both days
// included) and stores it; the window closes once it is stored. A warning,
// an alteration the user declines and a failure keep the window open with
// what was typed. "Cancelar" and the close box store nothing.
class frmDespesas : public QDialog
{
    Q_OBJECT
public:
    frmDespesas(Gravacao modo, qint64 linha, const ViagemDespesa &viagem, QWidget *parent = nullptr);
    ~frmDespesas() override;

    // False when the line to alter is no longer there (the user has been
    // told): the window is then not to be shown.
    bool Carregado() const { return m_carregado; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void Command1_Click();

    Gravacao m_modo;
    qint64 m_linha;
    ViagemDespesa m_viagem;
    bool m_carregado = true;
    EntradaDespesa *m_frame1 = nullptr;
    QLineEdit *m_txtseq = nullptr;
    QLineEdit *m_txtplanilha = nullptr;
    QLineEdit *m_txtretirada = nullptr;
    QLineEdit *m_txtfechamento = nullptr;
};
