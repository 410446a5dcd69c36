/*
 * Formats process and empenho keys with a slash before the last two digits, reads such numbers
 * back, and checks a CPF's two check digits.
 */
#include "core/routines/Numeros.h"

#include "core/platform/base/Formats.h"

#include <QList>

#include <limits>

namespace {

QString comBarra(qint64 numero, int digitos)
{
    QString s = Fmt::zeros(numero, digitos);
    // 1219 padded to six digits is "001219", which becomes "0012/19"; a longer number keeps every
    // digit and still takes the slash before its last two.
    s.insert(s.size() - 2, u'/');
    return s;
}

}  // namespace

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
    // Only slashes are removed, so "12/19" reads as 1219; more than ten digits is refused before
    // toLongLong.
    if (digitos.isEmpty() || digitos.size() > 10)
        return std::nullopt;
    for (const QChar c : std::as_const(digitos)) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const qint64 n = digitos.toLongLong();
    // "3000000000" passes the ten-digit test but is above 2147483647, so it is refused here.
    if (n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return n;
}

bool Valida_CPF(const QString &cpf)
{
    QList<int> d;
    for (const QChar c : cpf) {
        if (c >= u'0' && c <= u'9')
            d.append(c.unicode() - u'0');
        else if (c != u'.' && c != u'-' && c != u' ')
            return false;
    }
    if (d.size() != 11)
        return false;
    // Each check digit: the digits before it weighted from their count
    // plus one down to 2, the sum times 10 modulo 11 (10 counts as 0).
    for (int n = 9; n <= 10; ++n) {
        int soma = 0;
        for (int i = 0; i < n; ++i)
            soma += d[i] * (n + 1 - i);
        if (soma * 10 % 11 % 10 != d[n])
            return false;
    }
    return true;
}
