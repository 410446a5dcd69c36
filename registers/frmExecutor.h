#pragma once

#include "registers/JanelaCadastro.h"

// Register of expense authorisers ("Ordenador de Despesas").
class frmExecutor : public JanelaCadastro
{
    Q_OBJECT
public:
    explicit frmExecutor(QWidget *parent = nullptr);
};
