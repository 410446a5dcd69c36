/*
 * Binds the Adiantamento record: EMPENHO as its key, then RETIRADA, FECHAR_EM and FECHAMENTO to
 * the three date fields.
 */
#include "advances/DatasAdiantamento.h"

DatasAdiantamento::DatasAdiantamento()
    : Registro(QStringLiteral("Adiantamento"), QStringLiteral("EMPENHO"), Numeracao::Informada)
{
    LigaChave(&Empenho);
    Liga(QStringLiteral("RETIRADA"), &Retirada);
    Liga(QStringLiteral("FECHAR_EM"), &Fechar);
    Liga(QStringLiteral("FECHAMENTO"), &Fechamento);
}
