#pragma once

#include "advances/cPrestContas.h"
#include "core/platform/Money.h"

#include <QString>
#include <QWidget>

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

// The page "Prestação de Contas" of the requisition window: the expense
// lines of the requisition's advance with the value of the advance, the
// total spent and the amount not applied; the entry of a line (Incluir,
// Alterar, Gravar, Cancel: Command1_3, _1, _2, _6) checked against the
// advance's withdrawal date and deadline; the delete from the list's pop-up
// menu; the text export (Command1_5). The window that hosts it runs the
// print (Command1_4, imprimirPedido) and the closing and reactivation of
// the advance (cmdEncerrar).
class PaginaPrestacao : public QWidget
{
    Q_OBJECT
public:
    explicit PaginaPrestacao(QWidget *parent = nullptr);

    // Entering the page: shows the advance ("00000/00 - servant - type"),
    // reads its dates, lists its lines and their balance, and sets
    // cmdEncerrar by whether the advance is closed. False when the advance
    // could not be read (after a box saying why).
    bool Abre(const ContaAdiantamento &conta);

    const ContaAdiantamento &Conta() const { return m_conta; }
    Money Gasto() const;
    Money NaoAplicado() const { return m_conta.valor - Gasto(); }
    LancamentoDespesas *Lancamento() const { return m_lancamento; }
    QPushButton *cmdEncerrar() const { return m_cmdEncerrar; }
    ListView *lstNotas() const { return m_lstNotas; }

    // cmdEncerrar as the advance's state asks: "Reativar Empenho" on red
    // for a closed advance, "Encerrar Empenho" on light yellow for an open one.
    void Mostra_Encerrado(bool encerrado);

signals:
    // "Imprimir Prestação de Contas" was clicked.
    void imprimirPedido();

private:
    void lblGasto_Change(const Money &total, int linhas);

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
