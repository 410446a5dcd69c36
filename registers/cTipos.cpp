/*
 * Describes the advance type record to Cadastro and holds the rules for its accounting term. The
 * constructor binds the stored members to table Tipos and declares a list joined with Orgao.
 * Dias_Prazo reads the days out of the stored term, and Fechar_Em adds them to a withdrawal date.
 * The combo loaders fill boxes with every type or with one body's types, bound by the body key.
 */
#include "registers/cTipos.h"

#include "core/records/Listas.h"
#include "core/routines/AppContext.h"

cTipos::cTipos()
    : Cadastro(QStringLiteral("Tipos"), QStringLiteral("SEQUENCIA"))
{
    LigaChave(&Sequencia);
    Liga(QStringLiteral("IDORGAO"), &Orgao);
    Liga(QStringLiteral("TIPO"), &Tipo);
    Liga(QStringLiteral("ELEMENTO"), &Elemento);
    Liga(QStringLiteral("LEI"), &Lei);
    Liga(QStringLiteral("MATERIAIS"), &Materiais);
    Liga(QStringLiteral("PRAZO"), &Prazo);
    Liga(QStringLiteral("ATIVO"), &Ativo);
    // Secretaria is bound only for searching, never to a column, so mode 1 of the list matches the
    // body's name rather than anything stored in Tipos.
    LigaPesquisa(QStringLiteral("Orgao.ORGAO"), &Secretaria);
    // The inner join on IDORGAO leaves out any type whose body row is missing.
    Listagem(QStringLiteral("SELECT Tipos.SEQUENCIA AS SEQUENCIA, Orgao.IDORGAO AS IDORGAO, Orgao.ORGAO AS ORGAO, "
                            "Tipos.TIPO AS TIPO, Tipos.ELEMENTO AS ELEMENTO, Tipos.PRAZO AS PRAZO, Tipos.ATIVO AS "
                            "ATIVO FROM Orgao INNER JOIN Tipos ON Orgao.IDORGAO = Tipos.IDORGAO"),
             QStringLiteral("Tipos.SEQUENCIA"),
             {ColunaLista::chave(QStringLiteral("ITEM"), 60, QStringLiteral("SEQUENCIA")),
              ColunaLista::referencia(QStringLiteral("SECRETARIA"), 230, QStringLiteral("IDORGAO"), QStringLiteral("ORGAO"), 2),
              ColunaLista::texto(QStringLiteral("TIPO"), 150, QStringLiteral("TIPO")),
              ColunaLista::texto(QStringLiteral("ELEMENTO"), 260, QStringLiteral("ELEMENTO")),
              ColunaLista::texto(QStringLiteral("PRAZO"), 70, QStringLiteral("PRAZO"))},
             QStringLiteral("ATIVO"));
}

// Counts the ASCII digits at the start of the trimmed text. Tracing "  120 dias": the trimmed text
// is "120 dias", n stops at 3, and "120" gives 120. With "dias", n is 0 and nullopt is returned.
std::optional<int> cTipos::Dias_Prazo(const QString &prazo)
{
    const QString texto = prazo.trimmed();
    qsizetype n = 0;
    while (n < texto.size() && texto.at(n) >= u'0' && texto.at(n) <= u'9')
        ++n;
    // At most four digits keeps the value at or below 9999, so toInt cannot overflow. "12345 dias"
    // has n = 5 and is refused rather than truncated.
    if (n == 0 || n > 4)
        return std::nullopt;
    return texto.left(n).toInt();
}

QDate cTipos::Fechar_Em(const QString &prazo, const QDate &retirada)
{
    const std::optional<int> dias = Dias_Prazo(prazo);
    // Both inputs are checked before any arithmetic; an invalid QDate is the signal callers test
    // for.
    if (!retirada.isValid() || !dias)
        return {};
    return retirada.addDays(*dias);
}

void cTipos::Carrega_Combo(QComboBox *combo)
{
    Carrega_Controles(combo, QStringLiteral("Tipos"), QStringLiteral("TIPO"), QStringLiteral("SEQUENCIA"), Carga::Tabela);
}

void cTipos::Carrega_Ativos(QComboBox *combo, qint64 orgao)
{
    // The body key is bound to the ? placeholder rather than pasted into the text, and ATIVO = 1
    // drops the inactive types.
    Carrega_Controles(combo,
                      QStringLiteral("SELECT SEQUENCIA, TIPO FROM Tipos WHERE ATIVO = 1 AND IDORGAO = ? "
                                     "ORDER BY TIPO COLLATE PTBR"),
                      QStringLiteral("TIPO"), QStringLiteral("SEQUENCIA"), Carga::Instrucao,
                      {QVariant::fromValue<qint64>(orgao)});
}

void cTipos::Carrega_DoOrgao(QComboBox *combo, qint64 orgao)
{
    Carrega_Controles(combo,
                      QStringLiteral("SELECT SEQUENCIA, TIPO FROM Tipos WHERE IDORGAO = ? ORDER BY TIPO COLLATE PTBR"),
                      QStringLiteral("TIPO"), QStringLiteral("SEQUENCIA"), Carga::Instrucao,
                      {QVariant::fromValue<qint64>(orgao)});
}

cTipos &gTipos()
{
    return AppContext::instance<cTipos>();
}
