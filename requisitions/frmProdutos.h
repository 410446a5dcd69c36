#pragma once

#include "requisitions/JanelaPedido.h"
#include "requisitions/cProdutos.h"

#include <array>

class QLineEdit;
class QPlainTextEdit;

// "Produtos": the goods requisitions, each of up to ten items (a
// description and a quantity), stepped through newest first and printed on
// the sheet "DISPONIBILIDADE DE MERCADORIAS EM ESTOQUE". No command of the
// main window opens it.
class frmProdutos : public JanelaPedido
{
    Q_OBJECT
public:
    explicit frmProdutos(QWidget *parent = nullptr);

protected:
    void Limpa_itens() override;
    void Mostra_itens() override;
    void Copia_itens() override;
    std::unique_ptr<Report> folha(qint64 item) const override;

private:
    // Row i is item i + 1 (Label2_i "01"): the description Text2_i, the quantity Text3_i.
    std::array<QPlainTextEdit *, cProdutos::Itens> m_text2{};
    std::array<QLineEdit *, cProdutos::Itens> m_text3{};
};
