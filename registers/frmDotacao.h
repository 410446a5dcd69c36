#pragma once

#include "registers/JanelaCadastro.h"

// Register of budget allocations ("Cadastro de Dotações"). Choosing a body
// offers that body's active advance types; the search is by the
// allocation's number.
class frmDotacao : public JanelaCadastro
{
    Q_OBJECT
public:
    explicit frmDotacao(QWidget *parent = nullptr);

protected:
    void preparaNovo() override;
    bool copiaPesquisa(const QString &texto, ModoLista &modo) override;

private:
    void carregaTipos();
};
