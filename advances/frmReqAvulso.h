#pragma once

#include <QWidget>

class PaginaRequisicao;
class QFrame;
class QPushButton;

// The stand-alone requisition window ("Cadastro Avulso de Requisição"): a
// requisition form entered and printed without opening a process. It only
// creates: "Aplicar" stores a new stand-alone requisition (no open-advance
// warning, no process number, no counter) and shows the code the database
// gave it; "Imprimir" prints that stored requisition and closes the
// window. The fields are the requisition window's (PaginaRequisicao), the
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
    void cmdAplicar_Click();
    void cmdImprimir_Click();

    qint64 m_codigo = 0;
    QFrame *m_frame1 = nullptr;
    QPushButton *m_cmdImprimir = nullptr;
    QPushButton *m_cmdAplicar = nullptr;
    QPushButton *m_cmdOk = nullptr;
    QPushButton *m_command1_0 = nullptr;
    PaginaRequisicao *m_fracadastro = nullptr;
};
