#pragma once

#include <QDialog>

class QDateEdit;
class QFrame;
class QPushButton;
class QRadioButton;
class QTabWidget;

// "Lista": the three-step wizard that prints the listing of the advances
// opened in a period. Step 1 asks the period, step 2 the order, step 3
// confirms; "Concluir" shows the listing's preview and closes the wizard.
// The tab of a step can also be clicked: the buttons follow the step
// shown, so every step stays reachable and none beyond the last.
class frmPrintList : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrintList(QWidget *parent = nullptr);

    // The step shown, 0 to 2.
    int passo() const;

private:
    void Command1_Click();
    void cmdVoltar_Click();
    void cmdAvancar_Click();
    void cmdConcluir_Click();
    void mostraPasso(int passo);
    void atualizaBotoes();
    bool periodoValido();

    QTabWidget *m_tabStrip1 = nullptr;
    QFrame *m_frame1[3] = {};
    QDateEdit *m_dtpinicial = nullptr;
    QDateEdit *m_dtpfinal = nullptr;
    QRadioButton *m_option1 = nullptr;
    QRadioButton *m_option2 = nullptr;
    QRadioButton *m_option3 = nullptr;
    QPushButton *m_command1 = nullptr;
    QPushButton *m_cmdVoltar = nullptr;
    QPushButton *m_cmdAvancar = nullptr;
    QPushButton *m_cmdConcluir = nullptr;
};
