#pragma once

#include "registers/JanelaCadastro.h"

// Register of government bodies ("Cadastro de Secretarias").
class frmOrgao : public JanelaCadastro
{
    Q_OBJECT
public:
    explicit frmOrgao(QWidget *parent = nullptr);
};
