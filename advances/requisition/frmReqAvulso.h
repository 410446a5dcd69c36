#pragma once

#include <QWidget>

#include <optional>

class PaginaRequisicao;
class QFrame;
class QPushButton;

// The stand-alone requisition window ("Cadastro Avulso de Requisição"): a
// requisition form entered and printed without opening a process. It
// loads none: "Aplicar" stores a new stand-alone requisition (no
// open-advance warning, no process number, no counter) and shows the code
// the database gave it in "Código"; a field changed afterwards enables
// "Aplicar" again, which then alters the requisition it stored. "OK" and
// "Imprimir" ask before they drop a change not stored. "Imprimir" prints the stand-alone
// requisition whose code the box holds and closes the window: the one just
// stored, or an earlier one whose code was typed there (digits only; a code
// not stored is told and the window stays). It is enabled while the box
// holds a code. The fields are the requisition window's (PaginaRequisicao), the
// authorisers of a body listed only when active.
//
// Modeless, kept above the others, deleted when closed.
class frmReqAvulso : public QWidget
{
    Q_OBJECT
public:
    explicit frmReqAvulso(QWidget *parent = nullptr);
    ~frmReqAvulso() override;

    // The code of the stand-alone requisition stored by "Aplicar"; 0 before.
    qint64 Codigo() const { return m_codigo; }

private:
    void Form_Load();
    void fracadastro_Change();
    // Whether a change not stored may be dropped: true when there is none
    // or the user answers Yes to `pergunta`.
    bool descartaAlteracao(const QString &pergunta);
    void cmdOk_Click();
    void cmdAplicar_Click();
    void cmdImprimir_Click();
    void mskprocesso_Change();
    // The code typed in "Código"; nullopt while it holds none.
    std::optional<qint64> codigoDigitado() const;

    qint64 m_codigo = 0;
    // A field changed since the opening or the last store.
    bool m_alterada = false;
    QFrame *m_frame1 = nullptr;
    QPushButton *m_cmdImprimir = nullptr;
    QPushButton *m_cmdAplicar = nullptr;
    QPushButton *m_cmdOk = nullptr;
    QPushButton *m_command1_0 = nullptr;
    PaginaRequisicao *m_fracadastro = nullptr;
};
