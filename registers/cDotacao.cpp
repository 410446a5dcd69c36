/*
 * Binds the Dotacao table's columns to cDotacao's members and sets up its list over the saved
 * query Sel_Dotacao. It also offers a combo loader for the allocation numbers of one type and
 * year, and a single shared instance through AppContext.
 */
#include "registers/cDotacao.h"

#include "core/records/Listas.h"
#include "core/routines/AppContext.h"

cDotacao::cDotacao()
    : Cadastro(QStringLiteral("Dotacao"), QStringLiteral("ID"))
{
    LigaChave(&Ordem);
    Liga(QStringLiteral("IDTIPO"), &Tipo);
    Liga(QStringLiteral("DESCRICAO"), &Descricao);
    Liga(QStringLiteral("DOTACAO"), &Dotacao);
    Liga(QStringLiteral("ANO"), &Ano);
    Liga(QStringLiteral("IDORGAO"), &Orgao);
    // The search matches the DOTACAO column against the Dotacao member, so it searches a number,
    // not text.
    LigaPesquisa(QStringLiteral("DOTACAO"), &Dotacao);
    Listagem(QStringLiteral("SELECT * FROM Sel_Dotacao"),
             QStringLiteral("ID"),
             {ColunaLista::chave(QStringLiteral("ORDEM"), 60, QStringLiteral("ID")),
              ColunaLista::referencia(QStringLiteral("ADIANTAMENTO"), 150, QStringLiteral("IDTIPO"), QStringLiteral("TIPO"), 3),
              ColunaLista::referencia(QStringLiteral("Orgão"), 200, QStringLiteral("IDORGAO"), QStringLiteral("ORGAO"), 3),
              ColunaLista::numero(QStringLiteral("DOTAÇÃO"), 70, QStringLiteral("DOTACAO")),
              ColunaLista::numero(QStringLiteral("ANO"), 50, QStringLiteral("ANO")),
              ColunaLista::texto(QStringLiteral("DESCRIÇÃO"), 250, QStringLiteral("DESCRICAO"))});
}

void cDotacao::Carrega_Fichas(QComboBox *combo, qint64 tipo, int ano)
{
    // The two placeholders are bound in order: the type as a qint64, then the year.
    Carrega_Combo(combo, QStringLiteral("SELECT DISTINCT DOTACAO FROM Dotacao WHERE IDTIPO = ? AND ANO = ? ORDER BY DOTACAO"),
                  {QVariant::fromValue<qint64>(tipo), ano});
}

cDotacao &gDotacao()
{
    return AppContext::instance<cDotacao>();
}
