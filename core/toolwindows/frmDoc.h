#pragma once

#include <QDialog>

class QComboBox;

// The document chooser: one of three documents of the program's folder
// (stock, services, transport). "Exibir" records the chosen document's
// path in gCaminhoDocumento, opens the document window and closes.
// Create it with new: it deletes itself when closed.
class frmDoc : public QDialog
{
    Q_OBJECT
public:
    explicit frmDoc(QWidget *parent = nullptr);
    ~frmDoc() override;

    // The file of the document at an index of the list ("" for none).
    static QString documento(int index);

private:
    void Command_Click();

    QComboBox *m_combo = nullptr;
};
