#pragma once

#include <QDialog>

class QLineEdit;
class QProgressBar;

// The backup copy of the database in use. While the window is open the
// program's connection is closed; when it closes the connection opens again
// on the database of the login, whatever was copied where. The copy keeps
// the file's name in the chosen folder. It is SQLite's online backup of the
// file (DatabaseCopy), a sound database also while another computer writes
// to a shared file, written to a temporary file there, checked, and renamed
// into place only when complete: a failed copy leaves no partial file and
// an existing copy intact. Create it with new: it deletes itself when closed.
class frmCopiaArquivo : public QDialog
{
    Q_OBJECT
public:
    explicit frmCopiaArquivo(QWidget *parent = nullptr);
    ~frmCopiaArquivo() override;

    // Copies the database `origem` to `destino` with the overwrite question
    // and the progress bar (per cent of the pages copied); the size of the
    // copy in bytes, 0 when the user declined, the destination is the
    // source itself, or the copy failed.
    qint64 CopiarArquivo(const QString &origem, const QString &destino);

    // The part of a path after its last separator; "" when it has none.
    static QString ExtraiNome(const QString &caminho);

    void done(int result) override;

private:
    void procuraDestino_Click();
    void Copiar_Click();
    void reabre(bool showError);

    QLineEdit *m_caminhoOrigem = nullptr;
    QLineEdit *m_caminhoDestino = nullptr;
    QProgressBar *m_pbCopiaArquivos = nullptr;
    bool m_reaberto = false;
};
