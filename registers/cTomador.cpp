/*
 * Describes the responsible servant record to Cadastro. The constructor binds the members to table
 * Tomador, whose columns carry a trailing 1, and declares the list. CarregaList loads by the key
 * held in Ordem. The two combo loaders fill boxes with every servant or only the active ones.
 * gTomador hands out the single instance that the register and requisition windows share.
 */
#include "registers/cTomador.h"

#include "core/records/Listas.h"
#include "core/routines/AppContext.h"

cTomador::cTomador()
    : Cadastro(QStringLiteral("Tomador"), QStringLiteral("ID"))
{
    // The key column is ID, but the member is named Ordem; Cadastro was given "ID" as the key
    // column in the initialiser.
    LigaChave(&Ordem);
    Liga(QStringLiteral("NOME1"), &Nome);
    Liga(QStringLiteral("CARGO"), &Cargo);
    Liga(QStringLiteral("RG1"), &RG);
    Liga(QStringLiteral("CPF1"), &CPF);
    Liga(QStringLiteral("ATIVO"), &Ativo);
    // Nome is both a stored column and the search text of mode 1, so a search overwrites whatever
    // name was loaded.
    LigaPesquisa(QStringLiteral("Tomador.NOME1"), &Nome);
    Listagem(QStringLiteral("SELECT Tomador.ID AS ID, Tomador.NOME1 AS NOME1, Tomador.CARGO AS CARGO, Tomador.RG1 "
                            "AS RG1, Tomador.CPF1 AS CPF1, Tomador.ATIVO AS ATIVO FROM Tomador"),
             QStringLiteral("Tomador.ID"),
             {ColunaLista::chave(QStringLiteral("ORDEM"), 70, QStringLiteral("ID")),
              ColunaLista::texto(QStringLiteral("NOME"), 230, QStringLiteral("NOME1")),
              ColunaLista::texto(QStringLiteral("CARGO"), 180, QStringLiteral("CARGO")),
              ColunaLista::texto(QStringLiteral("RG"), 110, QStringLiteral("RG1")),
              ColunaLista::texto(QStringLiteral("CPF"), 110, QStringLiteral("CPF1"))},
             QStringLiteral("ATIVO"));
}

// Callers must set Ordem before calling; the load reads it as it stands.
bool cTomador::CarregaList(QWidget *janela)
{
    // Without "Função ": kept on purpose.
    return CarregaAvisando(janela, Ordem, QStringLiteral("CarregaList"));
}

void cTomador::Carrega_Combo(QComboBox *combo)
{
    Carrega_Controles(combo, QStringLiteral("Tomador"), QStringLiteral("NOME1"), QStringLiteral("ID"), Carga::Tabela);
}

void cTomador::Carrega_Ativos(QComboBox *combo)
{
    // Unlike Carrega_Combo, this passes a whole statement: only rows with ATIVO = 1, sorted by
    // NOME1 under the PTBR collation.
    Carrega_Controles(combo, QStringLiteral("SELECT ID, NOME1 FROM Tomador WHERE ATIVO = 1 ORDER BY NOME1 COLLATE PTBR"),
                      QStringLiteral("NOME1"), QStringLiteral("ID"), Carga::Instrucao);
}

cTomador &gTomador()
{
    return AppContext::instance<cTomador>();
}
