#pragma once

#include "trips/EditorDespesa.h"

// The trip whose expense line the editor enters: the advance's empenho,
// under which the line is stored, the trip's number, which the line
// carries, and the advance's dates, between which its document date lies.
struct ViagemDespesa
{
    qint64 empenho = 0;
    qint64 viagem = 0;
    PeriodoAdiantamento periodo;  // an invalid date is no bound
};

// "Despesas": the editor of one expense line of a trip (EditorDespesa).
// The line is an expense line of the advance, stored through the
// expense-line engine, and carries the trip's number; the supplier's
// message is "Informe o histórico !!".
class frmDespesas : public EditorDespesa
{
    Q_OBJECT
public:
    frmDespesas(Gravacao modo, qint64 linha, const ViagemDespesa &viagem, QWidget *parent = nullptr);
    ~frmDespesas() override;

protected:
    Resultado le(qint64 linha, LinhaDespesa *lida) override;
    bool grava(Gravacao modo, qint64 linha, const LinhaDespesa &conferida) override;

private:
    ViagemDespesa m_viagem;
};
