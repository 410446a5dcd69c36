/*
 * Describes the legal clause record to the shared Cadastro machinery. The constructor binds each
 * member to its column in table Inciso and declares how the list is built. Storing, deleting,
 * listing and loading all go through Cadastro, which reads and writes the bound members. gInciso
 * hands out the single instance that the windows share.
 */
#include "registers/cInciso.h"

#include "core/routines/AppContext.h"

cInciso::cInciso()
    : Cadastro(QStringLiteral("Inciso"), QStringLiteral("ID"))
{
    // The key must be bound before the other columns; ID is the member that loads and deletes are
    // keyed on.
    LigaChave(&ID);
    Liga(QStringLiteral("TIPO"), &Tipo);
    Liga(QStringLiteral("DESCRICAO"), &Descricao);
    Liga(QStringLiteral("CATEGORIA"), &Categoria);
    Liga(QStringLiteral("PRAZO"), &Prazo);
    Liga(QStringLiteral("ATIVO"), &Ativo);
    // The list reads the type's name from Tipos as NOMETIPO, and the TIPO column shows that name
    // beside the stored type key.
    Listagem(QStringLiteral("SELECT Inciso.ID AS ID, Inciso.TIPO AS TIPO, Tipos.TIPO AS NOMETIPO, "
                            "Inciso.DESCRICAO AS DESCRICAO, Inciso.CATEGORIA AS CATEGORIA, Inciso.PRAZO AS PRAZO, "
                            "Inciso.ATIVO AS ATIVO FROM Tipos INNER JOIN Inciso ON Tipos.SEQUENCIA = Inciso.TIPO"),
             QStringLiteral("Inciso.ID"),
             {ColunaLista::chave(QStringLiteral("SEQ"), 60, QStringLiteral("ID")),
              ColunaLista::referencia(QStringLiteral("TIPO"), 170, QStringLiteral("TIPO"), QStringLiteral("NOMETIPO"), 3),
              ColunaLista::texto(QStringLiteral("DESCRIÇÃO"), 330, QStringLiteral("DESCRICAO")),
              ColunaLista::texto(QStringLiteral("CATEGORIA"), 130, QStringLiteral("CATEGORIA")),
              ColunaLista::numero(QStringLiteral("DIAS"), 50, QStringLiteral("PRAZO"))},
             QStringLiteral("ATIVO"));
}

// The key is taken from ID at call time, so callers set ID first, as frmLei::alterar does.
bool cInciso::Carrega_lista(QWidget *janela)
{
    // The other registers' load's origin, without "Função ": kept on purpose.
    return CarregaAvisando(janela, ID, QStringLiteral("CarregaList"));
}

// Each caller gets the same object from AppContext, so a load done in one window is what the next
// reader of gInciso sees.
cInciso &gInciso()
{
    return AppContext::instance<cInciso>();
}
