#pragma once

#include "advances/processes/cTodos.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

// "Localizar": searches the main window's process list by the responsible
// servant's name (within the list's current filter gFiltroLista) or by
// process number. "OK" tells the search by buscaPedida and closes; the
// main window, which opens
// it, lists the search in place of its rows without changing its filter,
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

signals:
    // The search the user asked for: an option of cTodos::Lista_Movimento
    // (5 to 9) with the name or the process number it looks for.
    void buscaPedida(const cTodos::Busca &busca);

private:
    void Form_Load();
    void Command1_Click();

    QComboBox *m_combo1 = nullptr;
    QLineEdit *m_text1 = nullptr;
};
