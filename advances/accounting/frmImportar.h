#pragma once

#include "advances/accounting/ArquivoDespesas.h"

#include <QList>
#include <QWidget>

class ListView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "Importar": reads an expense-line text file into a list, shows its lines
// and their total, and on "Gravar Dados" stores them as the lines of their
// advance. The whole file is checked when it is loaded: a file with any
// bad line (fields, empenho, date, amount, more than one empenho) lists
// nothing and tells every bad line by its number. The store replaces the
// advance's lines, after a question when it has some, in one transaction:
// the advance keeps exactly the lines it had unless every line was stored.
// "Transporte" takes the transport sheet's transfer file Temp/Temp.txt.
// Opened and closed by the main window's key "17"; kept above the other
// windows; it deletes itself when closed.
class frmImportar : public QWidget
{
    Q_OBJECT
public:
    explicit frmImportar(QWidget *parent = nullptr);
    ~frmImportar() override;

private:
    void Form_Load();
    void Check1_Click();
    void Command3_Click();
    void Command1_Click();
    void cmdGravar_Click();
    void limpaLista();

    QCheckBox *m_check1 = nullptr;
    QLineEdit *m_text1 = nullptr;
    QPushButton *m_command3 = nullptr;
    QPushButton *m_command1 = nullptr;
    ListView *m_listView1 = nullptr;
    QLabel *m_lblvalor = nullptr;
    QProgressBar *m_pbr = nullptr;
    QPushButton *m_cmdGravar = nullptr;
    QPushButton *m_command2 = nullptr;
    // The lines listed, as read: what "Gravar Dados" stores.
    QList<LinhaArquivo> m_linhas;
};
