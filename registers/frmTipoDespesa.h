#pragma once

#include "registers/JanelaCadastro.h"

// Register of expense purposes ("Tipos de Adiantamentos").
class frmTipoDespesa : public JanelaCadastro
{
    Q_OBJECT
public:
    explicit frmTipoDespesa(QWidget *parent = nullptr);
};
