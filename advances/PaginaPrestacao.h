#pragma once

#include "core/platform/Money.h"

#include <QFrame>

class QLabel;
class QPushButton;

// Page 1 "Prestação de Contas" of the requisition window: the advance it
// accounts for ("00123/26 - servant - type" in lblIdentificacao), its
// value, what was spent and what is not applied, the print of the
// accounting statement (Command1_4) and the closing button cmdEncerrar.
// The window runs the commands; the page only shows. (The expense lines
// and their entry come here too.)
class PaginaPrestacao : public QFrame
{
    Q_OBJECT
public:
    explicit PaginaPrestacao(QWidget *parent);

    QLabel *lblIdentificacao() const { return m_lblIdentificacao; }
    QLabel *lblEmpenho() const { return m_lblEmpenho; }
    QLabel *lblGasto() const { return m_lblGasto; }
    QLabel *lblNao_aplicado() const { return m_lblNao_aplicado; }
    QPushButton *command1_4() const { return m_command1_4; }
    QPushButton *cmdEncerrar() const { return m_cmdEncerrar; }

    // Shows the advance: its identification, its value, the total spent
    // and what is not applied (blue above 0,00, red otherwise). The print
    // and the closing button are open only once something was spent.
    void Mostra(qint64 empenho, const QString &responsavel, const QString &tipo, Money valor, Money gasto);

    // The closing button as the advance stands: closed, "Reativar Empenho"
    // on red; open, "Encerrar Empenho" on light yellow.
    void Mostra_Encerrar(bool encerrado);
    // Whether the closing button now reopens.
    bool Reativa() const;

private:
    QLabel *m_lblIdentificacao = nullptr;
    QLabel *m_lblEmpenho = nullptr;
    QLabel *m_lblGasto = nullptr;
    QLabel *m_lblNao_aplicado = nullptr;
    QPushButton *m_command1_4 = nullptr;
    QPushButton *m_cmdEncerrar = nullptr;
};
