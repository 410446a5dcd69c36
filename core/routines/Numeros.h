#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Process and empenho numbers as the office writes them. A process number
// is the year's sequence times 100 plus the two-digit year (1219 is the
// twelfth requisition of 2019, shown "0012/19"); an empenho is typed as
// "00000/00" and kept without the slash.

// "0000/00": at least six digits, a slash before the last two.
QString Formata_Processo(qint64 numero);
// "00000/00": at least seven digits, a slash before the last two.
QString Formata_Empenho(qint64 numero);

// A number typed or shown with slashes ("0012/19", "12/19", "1219"): the
// digits without the slashes and the blanks around them. nullopt when
// nothing but digits is left, or the number does not fit 32 bits.
std::optional<qint64> Le_Numero(const QString &texto);

// A CPF as the office types it ("123.456.789-09"): true when it holds 11
// digits (dots, the dash and blanks aside) whose last two are the check
// digits of the first nine.
bool Valida_CPF(const QString &cpf);
