/*
 * Reads typed amounts against the limit Valor_Maximo, and raises the overflow error whose message
 * states that limit.
 */
#include "core/routines/Valores.h"

#include "core/platform/database/Err.h"

QString Texto_Valor_Maximo()
{
    return Valor_Maximo.toString();
}

QString Texto_Valor_Mais_Largo()
{
    return (-Valor_Maximo).toString();
}

LeituraValor Le_Valor(const QString &texto)
{
    const std::optional<Money> m = Money::parseToCents(texto);
    // An empty result means the text is not an amount at all, with acimaDoMaximo false.
    if (!m)
        return {};
    if (m->isOverflow() || *m > Valor_Maximo || *m < -Valor_Maximo)
        return {std::nullopt, true};
    return {m, false};
}

void Levanta_Estouro()
{
    Err::raise(ErrorNumber::Overflow,
               QStringLiteral("A soma dos valores passa do que o programa pode somar. Confira os valores lançados: "
                              "nenhum deve passar de %1.")
                   .arg(Texto_Valor_Maximo()));
}
