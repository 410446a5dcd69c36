#pragma once

#include "advances/processes/frmProcura.h"
#include "core/widgets/Assistente.h"

#include <optional>

class QLabel;
class QLineEdit;

// "Prestação de Contas": the three-step wizard that previews the
// accounting statement of an advance (arDemonstrativo, with its ledger
// srPrestacao). Step 1 takes the empenho, typed or chosen in the picker
// (Command2), which offers the closed advances first; step 2 the moment
// (today and the time of opening unless changed), the place and the
// atypicality; step 3 confirms, and "Concluir" shows the preview and
// closes the wizard. A moment that is no date or time does not leave
// step 2; "Concluir" without an advance, or with one that is not there,
// says so and goes back to step 1. No command of the main window opens
// it: `(new frmTab3)->show()`.
class frmTab3 : public Assistente
{
    Q_OBJECT
public:
    explicit frmTab3(QWidget *parent = nullptr);

    // Shows the chosen advance (the picker's answer).
    void Recebe_Adiantamento(const AdiantamentoEscolhido &adiantamento);

protected:
    bool Confere_Passo(int passo) override;
    void Concluir() override;

private:
    void Command2_Click();
    // The empenho typed in step 1; nullopt when the box holds no number.
    std::optional<qint64> empenho() const;

    QLineEdit *m_mskempenho = nullptr;
    QLabel *m_lblststus = nullptr;
    QLineEdit *m_txtmomento = nullptr;
    QLineEdit *m_txthora = nullptr;
    QLineEdit *m_txtlocal = nullptr;
    QLineEdit *m_txtatipicidade = nullptr;
};
