/*
 * Describes the government body record to Cadastro. The constructor binds the key and name to
 * table Orgao and declares its two-column list. gOrgao hands out the single shared instance.
 */
#include "registers/cOrgao.h"

#include "core/records/Listas.h"
#include "core/routines/AppContext.h"

cOrgao::cOrgao()
    : Cadastro(QStringLiteral("Orgao"), QStringLiteral("IDORGAO"))
{
    LigaChave(&ID);
    Liga(QStringLiteral("ORGAO"), &Orgao);
    // The name member doubles as the search text: mode 1 of the list filters on Orgao.ORGAO with
    // whatever Orgao holds.
    LigaPesquisa(QStringLiteral("Orgao.ORGAO"), &Orgao);
    Listagem(QStringLiteral("SELECT Orgao.IDORGAO AS IDORGAO, Orgao.ORGAO AS ORGAO FROM Orgao"),
             QStringLiteral("Orgao.IDORGAO"),
             {ColunaLista::chave(QStringLiteral("ORDEM"), 70, QStringLiteral("IDORGAO")),
              ColunaLista::texto(QStringLiteral("SECRETARIA"), 380, QStringLiteral("ORGAO"))});
}

void cOrgao::Carrega_Combo(QComboBox *combo)
{
    // The combo box shows ORGAO and carries IDORGAO as each item's key, which frmDotacao and
    // frmExecutor read back.
    Carrega_Controles(combo, QStringLiteral("Orgao"), QStringLiteral("ORGAO"), QStringLiteral("IDORGAO"), Carga::Tabela);
}

cOrgao &gOrgao()
{
    return AppContext::instance<cOrgao>();
}
