/*
 * Binds the requisition fields to their table columns, with SEQ as the key and Secretaria left
 * unbound, and saves them through the shared Grava_Registro routine, handing it the insertion step
 * as a callback.
 */
#include "advances/processes/DadosRequisicao.h"

#include "core/records/GravaRegistro.h"

DadosRequisicao::DadosRequisicao(const QString &tabela, Numeracao numeracao)
    : Registro(tabela, QStringLiteral("SEQ"), numeracao)
{
    LigaChave(&Seq);
    Liga(QStringLiteral("DATA"), &Data);
    Liga(QStringLiteral("ORGAO"), &Orgao);
    Liga(QStringLiteral("TOMADOR"), &Tomador);
    Liga(QStringLiteral("VALOR"), &Valor);
    Liga(QStringLiteral("FINALIDADE"), &Finalidade);
    Liga(QStringLiteral("JUSTIFICATIVA"), &Justificativa);
    Liga(QStringLiteral("FICHA"), &Ficha);
}

bool DadosRequisicao::Save_req(QWidget *janela, Gravacao tipo)
{
    // The lambda calls the virtual Insere_Nova, so a derived class's override is what performs an
    // insertion.
    return Grava_Registro(janela, *this, tipo, [this] { return Insere_Nova(); });
}
