/*
 * Ties each shared column to its member; the key column ITEM, named to Navegador, is tied to
 * Ordem.
 */
#include "requisitions/cPedido.h"

cPedido::cPedido(const QString &tabela)
    : Navegador(tabela, QStringLiteral("ITEM"))
{
    LigaChave(&Ordem);
    Liga(QStringLiteral("DATA"), &Data);
    Liga(QStringLiteral("REQUISITANTE"), &Requisitante);
    Liga(QStringLiteral("LOCAL"), &Localidade);
    Liga(QStringLiteral("JUSTIFICATIVA"), &Justifica);
}
