#pragma once

#include "trips/EditorDespesa.h"

// The transport sheet whose line the editor enters: the sheet's ITEM, to
// which the line belongs, and the dates of the sheet's advance, between
// which its document date lies.
struct PlanilhaDespesa
{
    qint64 planilha = 0;
    PeriodoAdiantamento periodo;  // an invalid date is no bound
};

// "Despesas da Planilha": the editor of one expense line of a transport
// sheet (EditorDespesa), stored as a line of the sheet (ItensTransp)
// through the transport-sheet record; the checks are those of every
// expense line, the supplier's message "Informe a razão social !!".
class frmItensTransp : public EditorDespesa
{
    Q_OBJECT
public:
    frmItensTransp(Gravacao modo, qint64 linha, const PlanilhaDespesa &planilha, QWidget *parent = nullptr);
    ~frmItensTransp() override;

protected:
    Resultado le(qint64 linha, LinhaDespesa *lida) override;
    bool grava(Gravacao modo, qint64 linha, const LinhaDespesa &conferida) override;

private:
    PlanilhaDespesa m_planilha;
};
