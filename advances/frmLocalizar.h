#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;

// "Localizar": searches the main window's process list by the responsible
// servant's name (within the list's current filter) or by process number.
// The search replaces the rows of the list without changing its filter,
// so the next filter button brings the filtered list back. Kept above the
// other windows; it deletes itself when closed.
class frmLocalizar : public QWidget
{
    Q_OBJECT
public:
    explicit frmLocalizar(QWidget *parent = nullptr);
    ~frmLocalizar() override;

    // The option of the list search for a choice of Combo1 ("NOME" 0,
    // "PROCESSO" 1, none -1) under the main list's filter; -1 when that
    // choice does not search (a name under filter 4, or nothing chosen).
    static int Opcao(int escolha, int filtro);

private:
    void Form_Load();
    void Command1_Click();

    QComboBox *m_combo1 = nullptr;
    QLineEdit *m_text1 = nullptr;
};
