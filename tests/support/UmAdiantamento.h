#pragma once

#include "core/platform/base/Money.h"

#include <QDate>
#include <QString>

// A small world of one advance for the tests of advances: the body
// "Secretaria Municipal de Saúde" (1), its authoriser "Roberto Alves
// Nogueira" (1), the type "Viagens" (1) with the term `prazo`, the servant
// "Luiz Fernando Almeida" (1, "Enfermeiro"), the requisition 0005/26 (526)
// of `valor` and, with `adiantamento`, its advance 00123/26 (12326):
// opened 01/12/2026, withdrawn 02/12/2026, deadline 07/12/2026, O.P. 4120,
// open.
namespace UmAdiantamento {

constexpr qint64 Processo = 526;
constexpr qint64 Empenho = 12326;

struct Opcoes
{
    QString prazo = QStringLiteral("05 dias");
    Money valor = Money::fromReais(500);
    bool adiantamento = true;
};

void cria(const Opcoes &opcoes);
inline void cria()
{
    cria(Opcoes{});
}

// `n` expense lines of `cada` for the empenho, one a day from `desde`,
// numbered "NF 1", "FORNECEDOR 1", ...
void linhas(int n, Money cada, qint64 empenho = Empenho, const QDate &desde = QDate(2026, 12, 1));

}  // namespace UmAdiantamento
