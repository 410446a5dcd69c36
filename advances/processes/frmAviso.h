#pragma once

#include <QDate>
#include <QDialog>

class ListView;
class QTimer;

// "A L E R T A": the open advances whose accounting deadline is less than
// six days away or already past, with the requisition's expense
// authoriser and advance type. Shown modally by the main window (once at
// start and by its "Processos em Alerta" button); when nothing is due it
// closes itself as soon as it is shown. Create it with new: it deletes
// itself when closed.
class frmAviso : public QDialog
{
    Q_OBJECT
public:
    explicit frmAviso(QWidget *parent = nullptr);
    ~frmAviso() override;

    // The last deadline that is due at `agora`: a deadline counts from the
    // start of its day and is due while it is earlier than six days from
    // now, so the sixth day ahead is due once its first moment has passed.
    static QDate Ultimo_Prazo(const QDateTime &agora);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void Timer1_Timer();

    ListView *m_lvList = nullptr;
    QTimer *m_timer1 = nullptr;
    bool m_vazia = false;
};
