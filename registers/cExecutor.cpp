/*
 * Binds the Executor table's columns to cExecutor's members and lists executors joined with their
 * body's name from Orgao. It offers loaders that fill combo boxes with executor names keyed by
 * ORDEM, either every executor or those of one body, with only active ones on request. One shared
 * instance is reached through AppContext.
 */
#include "registers/cExecutor.h"

#include "core/records/Listas.h"
#include "core/routines/AppContext.h"

cExecutor::cExecutor()
    : Cadastro(QStringLiteral("Executor"), QStringLiteral("ORDEM"))
{
    LigaChave(&Ordem);
    Liga(QStringLiteral("IDORGAO"), &Orgao);
    Liga(QStringLiteral("NOME"), &Nome);
    Liga(QStringLiteral("RG"), &RG);
    Liga(QStringLiteral("CPF"), &CPF);
    Liga(QStringLiteral("FUNCAO"), &Funcao);
    Liga(QStringLiteral("ATIVO"), &Ativo);
    // The column is qualified with its table, as in the joined listing query.
    LigaPesquisa(QStringLiteral("Executor.NOME"), &Nome);
    Listagem(QStringLiteral("SELECT Executor.ORDEM AS ORDEM, Executor.IDORGAO AS IDORGAO, Executor.NOME AS NOME, "
                            "Executor.RG AS RG, Executor.CPF AS CPF, Executor.FUNCAO AS FUNCAO, Executor.ATIVO AS "
                            "ATIVO, Orgao.ORGAO AS ORGAO FROM Executor INNER JOIN Orgao ON Executor.IDORGAO = "
                            "Orgao.IDORGAO"),
             QStringLiteral("Executor.ORDEM"),
             {ColunaLista::chave(QStringLiteral("ORDEM"), 70, QStringLiteral("ORDEM")),
              ColunaLista::referencia(QStringLiteral("ORGÃO"), 200, QStringLiteral("IDORGAO"), QStringLiteral("ORGAO"), 3),
              ColunaLista::texto(QStringLiteral("NOME"), 200, QStringLiteral("NOME")),
              ColunaLista::texto(QStringLiteral("RG"), 100, QStringLiteral("RG")),
              ColunaLista::texto(QStringLiteral("CPF"), 110, QStringLiteral("CPF")),
              ColunaLista::texto(QStringLiteral("FUNÇÃO"), 200, QStringLiteral("FUNCAO"))},
             QStringLiteral("ATIVO"));
}

bool cExecutor::CarregaList(QWidget *janela)
{
    // Without "Função ": kept on purpose.
    return CarregaAvisando(janela, Ordem, QStringLiteral("CarregaList"));
}

void cExecutor::Carrega_Combo(QComboBox *combo)
{
    // Carga::Tabela loads straight from the Executor table, showing NOME with ORDEM as each item's
    // key.
    Carrega_Controles(combo, QStringLiteral("Executor"), QStringLiteral("NOME"), QStringLiteral("ORDEM"), Carga::Tabela);
}

void cExecutor::Carrega_DoOrgao(QComboBox *combo, qint64 orgao, bool soAtivos)
{
    Carrega_Controles(combo,
                      QStringLiteral("SELECT ORDEM, NOME FROM Executor WHERE IDORGAO = ?%1 ORDER BY NOME COLLATE PTBR")
                          .arg(soAtivos ? QStringLiteral(" AND ATIVO = 1") : QString()),
                      QStringLiteral("NOME"), QStringLiteral("ORDEM"), Carga::Instrucao,
                      {QVariant::fromValue<qint64>(orgao)});
}

cExecutor &gExecutor()
{
    return AppContext::instance<cExecutor>();
}
