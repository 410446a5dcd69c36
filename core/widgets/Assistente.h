#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QFrame;
class QPushButton;
class QTabWidget;
class Report;

// A wizard of three steps in the office's style: the tabs "1° Passo",
// "2° Passo" and "3° Passo" (TabStrip1) over the steps' frames (Frame1,
// property "Index" 0 to 2), and the buttons "Cancelar" (Command1),
// "<<  Voltar" (cmdVoltar), "Avançar >>" (cmdAvancar) and "Concluir"
// (cmdConcluir). The window fills the frames of steps 1 and 2; step 3 is
// the same in every wizard: a picture and, in a frame (Shape1), "Operação
// concluída com sucesso!!!" and "Para visualizar o relatório clique em
// concluir.".
//
// The buttons follow the step shown: "<<  Voltar" from step 2 on,
// "Avançar >>" up to step 2, "Concluir" on step 3 only. A step is left
// forward only when its checks pass (Confere_Passo), by the arrows, by a
// clicked tab or by "Concluir", which checks every step first: a tab
// cannot lead past a step whose checks fail, nor the arrows past the last.
class Assistente : public QDialog
{
    Q_OBJECT
public:
    struct Forma
    {
        QString nome;    // the window's objectName
        QString titulo;  // its caption
        int larguraTwips = 5835;
        int alturaTwips = 4290;
        QString rotuloPronto = QStringLiteral("Label2");  // "Operação concluída com sucesso!!!"
        QString rotuloDica = QStringLiteral("Label2");    // "Para visualizar o relatório clique em concluir."
    };

    explicit Assistente(const Forma &forma, QWidget *parent = nullptr);

    // The step shown, 0 to 2.
    int passo() const;

protected:
    // The frame of a step, 0 to 2, for the window's controls.
    QFrame *Frame(int passo) const { return m_frame1[passo]; }
    // Shows a step (0 to 2) with the buttons that follow it, without checks.
    void Mostra_Passo(int passo);

    // Whether the step may be left forward; a window that refuses says why
    // (its box) and may put the focus on the box to mend.
    virtual bool Confere_Passo(int passo);
    // "Concluir", once every step's checks passed.
    virtual void Concluir() = 0;
    // Shows the report's preview and closes the wizard. A report that could
    // not be made (nullptr, the error pending in Err) or shown gets the
    // error box ("Função imprimir"), and the wizard stays.
    void Visualiza(std::unique_ptr<Report> relatorio);

private:
    void Command1_Click();
    void cmdVoltar_Click();
    void cmdAvancar_Click();
    void cmdConcluir_Click();
    void TabStrip1_Click(int passo);
    // Checks the steps from `de` up to before `ate`; shows the first that
    // fails and returns false.
    bool confereAte(int de, int ate);
    void atualizaBotoes();

    QTabWidget *m_tabStrip1 = nullptr;
    QFrame *m_frame1[3] = {};
    QPushButton *m_command1 = nullptr;
    QPushButton *m_cmdVoltar = nullptr;
    QPushButton *m_cmdAvancar = nullptr;
    QPushButton *m_cmdConcluir = nullptr;
    int m_passo = 0;
};
