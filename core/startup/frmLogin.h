#pragma once

#include <QDialog>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QWidget;

// The login window, the first window of the program. Any of the three
// passwords of Set.dat admits; the database chosen on the expandable panel
// ("DESKTOP LOCAL" = caminho, "DISPOSITIVO MÓVEL" = caminho2) is copied into
// Config.ini [Diretorio] caminhogeral and opened. Then the splash follows,
// or the paths window alone when the file or its folder is missing; any
// other failure is shown before the program ends. "Cancelar" and Esc end
// the program at once. Create it with new: it deletes itself when closed.
class frmLogin : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Width = 5955;            // twips
    static constexpr int CollapsedHeight = 3255;  // twips
    static constexpr int ExpandedHeight = 4335;   // twips

    explicit frmLogin(QWidget *parent = nullptr);
    ~frmLogin() override;

    // Esc and "Cancelar": the program ends.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void cmdUp_Click();
    void cmdOk_Click();
    void cmdParam_Click();
    void setHeightTwips(int twips);
    bool gravaCaminhoGeral();

    QList<QFrame *> m_shapes;
    QLineEdit *m_txtPassword = nullptr;
    QPushButton *m_cmdUp = nullptr;
    QComboBox *m_combo = nullptr;
    QWidget *m_painel = nullptr;
};
