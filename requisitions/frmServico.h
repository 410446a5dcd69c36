#pragma once

#include "requisitions/JanelaPedido.h"

class QPlainTextEdit;

// "Prestação de Serviços": the services requisitions, each with the
// services requested in one free text, stepped through newest first and
// printed on the sheet "PRESTAÇÃO DE SERVIÇOS". No command of the main
// window opens it.
class frmServico : public JanelaPedido
{
    Q_OBJECT
public:
    explicit frmServico(QWidget *parent = nullptr);

protected:
    void Limpa_itens() override;
    void Mostra_itens() override;
    void Copia_itens() override;
    std::unique_ptr<Report> folha(qint64 item) const override;

private:
    QPlainTextEdit *m_text = nullptr;
};
