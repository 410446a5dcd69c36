#pragma once

#include "registers/JanelaCadastro.h"

// Register of responsible servants ("Responsáveis pelo Recursos").
class frmTomador : public JanelaCadastro
{
    Q_OBJECT
public:
    explicit frmTomador(QWidget *parent = nullptr);
};
