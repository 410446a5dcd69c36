#pragma once

#include "advances/accounting/cPrestContas.h"
#include "core/platform/base/Money.h"

#include <QFrame>
#include <QString>

#include <optional>

class EntradaDespesa;
class LancamentoDespesas;
class ListView;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The advance whose accounting the page shows, as the requisition window
// gives it.
struct ContaAdiantamento
{
    qint64 empenho = 0;
    QString responsavel;  // the responsible servant chosen on the requisition page
    QString tipo;         // the advance type chosen there
    Money valor;          // the requisition's amount: the value of the advance
};

// Page 1 "Prestação de Contas" of the requisition window: the advance it
// accounts for ("00123/26 - servant - type" in lblIdentificacao_27), the
// expense lines of the advance (lstNotas) with the value of the advance,
// the total spent and the amount not applied (blue while money is left,
// red otherwise); the entry of a line (Incluir, Alterar, Gravar, Cancel:
// Command1_3, _1, _2, _6) checked against the advance's withdrawal date and
// deadline; the delete from the list's pop-up menu; the text export
// (Command1_5). The window that hosts it runs the print of the statement
// (Command1_4) and the closing and reactivation of the advance
// (cmdEncerrar). Print, export and closing need lines.
class PaginaPrestacao : public QFrame
{
    Q_OBJECT
public:
    explicit PaginaPrestacao(QWidget *parent = nullptr);

    // Entering the page: shows the advance ("00000/00 - servant - type"),
    // reads its dates, lists its lines and their balance, and sets
    // cmdEncerrar by whether the advance is closed. False when the advance
    // or its lines could not be read (after a box saying why).
    bool Abre(const ContaAdiantamento &conta);

    // Leaving an advance that is not there, or whose lines could not be
    // read: the page shows no advance, no line and no figure, and stores
    // nothing.
    void Fecha();

    LancamentoDespesas *Lancamento() const { return m_lancamento; }
    ListView *lstNotas() const { return m_lstNotas; }
    QPushButton *command1_4() const { return m_command1_4; }
    QPushButton *cmdEncerrar() const { return m_cmdEncerrar; }

    // The closing button as the advance stands: closed, "Reativar Empenho"
    // on red; open, "Encerrar Empenho" on light yellow.
    void Mostra_Encerrar(bool encerrado);
    // Whether the closing button now reopens.
    bool Reativa() const;

private:
    void lblGasto_Change(const std::optional<Money> &total, int linhas);

    ContaAdiantamento m_conta;
    QLabel *m_lblIdentificacao_27 = nullptr;
    EntradaDespesa *m_fraNotas = nullptr;
    ListView *m_lstNotas = nullptr;
    QLabel *m_lblEmpenho = nullptr;
    QLabel *m_lblGasto = nullptr;
    QLabel *m_lblNao_aplicado = nullptr;
    QPushButton *m_command1_4 = nullptr;
    QPushButton *m_command1_5 = nullptr;
    QPushButton *m_cmdEncerrar = nullptr;
    QProgressBar *m_pbr = nullptr;
    QLineEdit *m_text1 = nullptr;
    QLineEdit *m_txtseq = nullptr;
    LancamentoDespesas *m_lancamento = nullptr;
};
