/*
 * Formats process and empenho numbers with a slash before their last two digits, and reads such
 * numbers back.
 */
#include "core/Numeros.h"

#include "core/platform/Formats.h"

#include <limits>

namespace {

QString comBarra(qint64 numero, int digitos)
{
    QString s = Fmt::zeros(numero, digitos);
    // The slash goes before the last two characters, so "012326" becomes "0123/26".
    s.insert(s.size() - 2, u'/');
    return s;
}

} // namespace

QString Formata_Processo(qint64 numero)
{
    return comBarra(numero, 6);
}

QString Formata_Empenho(qint64 numero)
{
    return comBarra(numero, 7);
}

std::optional<qint64> Le_Numero(const QString &texto)
{
    QString digitos = texto.trimmed();
    digitos.remove(u'/');
    // After the slashes are removed, the text must be one to ten ASCII digits and at most the
    // qint32 maximum. For example, "21474/83647" gives 2147483647, while "21474/83648" gives
    // nothing.
    if (digitos.isEmpty() || digitos.size() > 10)
        return std::nullopt;
    for (const QChar c : std::as_const(digitos)) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const qint64 n = digitos.toLongLong();
    if (n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return n;
}
