#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QTabWidget;

// The print and signature settings window: the signers, the two print
// options of the requisition and the remote server of Config.ini. "OK"
// writes every value back and closes; the close box closes without
// saving. The two print options show what the prints do with the value
// stored, also when it is missing or odd. The server password is a secret:
// never shown, and written only when the user types a new one, kept then
// as a one-way hash; a stored one that the user did not retype, also one
// kept in the clear by the older program, is left exactly as it is.
// Create it with new: it deletes itself when closed.
class frmConfigura : public QDialog
{
    Q_OBJECT
public:
    explicit frmConfigura(QWidget *parent = nullptr);
    ~frmConfigura() override;

private:
    void carrega();
    void Command1_Click();

    QTabWidget *m_sstab = nullptr;
    QLineEdit *m_txtFinancas = nullptr;
    QLineEdit *m_txtCargo = nullptr;
    QLineEdit *m_txtSec = nullptr;
    QCheckBox *m_check1 = nullptr;
    QCheckBox *m_check2 = nullptr;
    QLineEdit *m_txtEndereco = nullptr;
    QLineEdit *m_txtUser = nullptr;
    QLineEdit *m_txtSenha = nullptr;
    QString m_senhaGravada;
};
