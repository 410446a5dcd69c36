#pragma once

#include <QDialog>

class ListView;
class QTimer;

// "A L E R T A": the open advances whose accounting deadline is less than
// six days away or already past (cTodos::Ultimo_Prazo), with the
// requisition's expense authoriser and advance type. Shown modally by the
// main window (once at start and by its "Processos em Alerta" button);
// when nothing is due it closes itself as soon as it is shown. Create it
// with new: it deletes itself when closed.
class frmAviso : public QDialog
{
    Q_OBJECT
public:
    explicit frmAviso(QWidget *parent = nullptr);
    ~frmAviso() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void Timer1_Timer();

    ListView *m_lvList = nullptr;
    QTimer *m_timer1 = nullptr;
    bool m_vazia = false;
};
