#pragma once

#include "core/widgets/Assistente.h"

class QDateEdit;
class QRadioButton;

// "Lista": the three-step wizard that prints the listing of the advances
// opened in a period. Step 1 asks the period, step 2 the order, step 3
// confirms; "Concluir" shows the listing's preview and closes the wizard.
// A period that ends before it starts does not leave step 1.
class frmPrintList : public Assistente
{
    Q_OBJECT
public:
    explicit frmPrintList(QWidget *parent = nullptr);

protected:
    bool Confere_Passo(int passo) override;
    void Concluir() override;

private:
    QDateEdit *m_dtpinicial = nullptr;
    QDateEdit *m_dtpfinal = nullptr;
    QRadioButton *m_option1 = nullptr;
    QRadioButton *m_option2 = nullptr;
    QRadioButton *m_option3 = nullptr;
};
