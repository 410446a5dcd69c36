#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The paths window: the two database files offered at login ("DESKTOP
// LOCAL" = caminho, "DISPOSITIVO MÓVEL" = caminho2) and the counter file
// (number), all in Config.ini [Diretorio]. It checks nothing; "Gravar"
// writes the three values as typed and closes. One instance at a time,
// shown without blocking; create it with new (it deletes itself when closed).
class frmParametros : public QDialog
{
    Q_OBJECT
public:
    explicit frmParametros(QWidget *parent = nullptr);
    ~frmParametros() override;

    // Shows the one paths window without blocking; brings it forward when it is open.
    static frmParametros *mostra();
    // The same after the database could not be opened: the window is then
    // the only one, and closing it (in any way) ends the program. A line of
    // its own names the database that was not found.
    static frmParametros *mostraSozinha(const QString &naoEncontrado);
    static frmParametros *current();

    void done(int result) override;

private:
    QString Abre_Arquivo(const QString &filtro, const QString &atual);
    void cmdGravar_Click();

    QLineEdit *m_text1 = nullptr;
    QLineEdit *m_text2 = nullptr;
    QLineEdit *m_text3 = nullptr;
    QPushButton *m_cmdGravar = nullptr;
    QLabel *m_lblNaoEncontrado = nullptr;
    bool m_encerraAoFechar = false;
};
