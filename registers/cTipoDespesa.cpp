/*
 * Describes the expense purpose record to Cadastro. The constructor binds its key and text to
 * table Finalidade and declares a two-column list. gTipoDespesa hands out the single shared
 * instance.
 */
#include "registers/cTipoDespesa.h"

#include "core/records/Listas.h"
#include "core/routines/AppContext.h"

cTipoDespesa::cTipoDespesa()
    : Cadastro(QStringLiteral("Finalidade"), QStringLiteral("ID"))
{
    LigaChave(&ID);
    Liga(QStringLiteral("FINALIDADE"), &Finalidade);
    // The text member doubles as the search text, so the list's mode 1 filters on
    // Finalidade.FINALIDADE with the current value of Finalidade.
    LigaPesquisa(QStringLiteral("Finalidade.FINALIDADE"), &Finalidade);
    Listagem(QStringLiteral("SELECT Finalidade.ID AS ID, Finalidade.FINALIDADE AS FINALIDADE FROM Finalidade"),
             QStringLiteral("Finalidade.ID"),
             {ColunaLista::chave(QStringLiteral("ORDEM"), 70, QStringLiteral("ID")),
              ColunaLista::texto(QStringLiteral("FINALIDADE"), 300, QStringLiteral("FINALIDADE"))});
}

void cTipoDespesa::Carrega_Combo(QComboBox *combo)
{
    // Each item shows FINALIDADE and carries ID as its key.
    Carrega_Controles(combo, QStringLiteral("Finalidade"), QStringLiteral("FINALIDADE"), QStringLiteral("ID"),
                      Carga::Tabela);
}

cTipoDespesa &gTipoDespesa()
{
    return AppContext::instance<cTipoDespesa>();
}
