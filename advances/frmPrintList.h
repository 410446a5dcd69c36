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

    QTabWidget *TabStrip1 = nullptr;
    QFrame *Frame1[3] = {};
    QDateEdit *dtpinicial = nullptr;
    QDateEdit *dtpfinal = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option3 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdVoltar = nullptr;
    QPushButton *cmdAvancar = nullptr;
    QPushButton *cmdConcluir = nullptr;
};
