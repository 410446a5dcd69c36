#pragma once

#include <QDialog>

class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The password window: sets one of the three login passwords of Set.dat.
// Choose a slot, type the new password, "Aplicar", type it again in
// "Confirmar Senha", "OK". Stored passwords are hashes and cannot be
// shown: the slot boxes start empty, and a slot whose box was not typed
// into keeps its password. Create it with new: it deletes itself when closed.
class frmUser : public QDialog
{
    Q_OBJECT
public:
    explicit frmUser(QWidget *parent = nullptr);
    ~frmUser() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Option_Click(int slot);
    void Command1_Click();
    int slot() const;

    QRadioButton *m_option[3] = {};
    QLineEdit *m_text[3] = {};
    QFrame *m_frame3 = nullptr;
    QLineEdit *m_text4 = nullptr;
    QPushButton *m_command1 = nullptr;
};
