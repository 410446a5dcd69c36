#pragma once

#include "registers/JanelaCadastro.h"

// Register of advance types ("Tipos de Processos"), with Clonar.
class frmTipos : public JanelaCadastro
{
    Q_OBJECT
public:
    explicit frmTipos(QWidget *parent = nullptr);
};
