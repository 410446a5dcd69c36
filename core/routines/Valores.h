#pragma once

#include "core/platform/base/Money.h"

#include <QString>

#include <optional>

// Amounts as the office types and imports them: the requisition's value,
// the refund, the expense lines of every window and of the import file.
//
// One rule for all of them: the text is read as "1.234,56" (stops
// optional, "R$" and a sign allowed), rounded half away from zero to whole
// cents ("350,005" is 350,01), and its size may not pass Valor_Maximo.
// What is stored is then what prints: every balance is the one before it
// less the amount printed, every total the sum of the lines printed.
//
// Valor_Maximo, 9.999.999,99, is what every printed box of an amount holds
// whole at its font (the requisition form's "Valor Requisitado", the
// statement's columns and "Importância não Aplicada", the voucher, the trip
// sheet) and every list column shows, and its ten digits of cents fit the
// voucher's bar code. A sum of such amounts leaves 64 bits only past 92
// million of them; Money's checked arithmetic tells even that.
constexpr Money Valor_Maximo = Money::fromCents(999'999'999);

// "9.999.999,99", for the messages that state the limit.
QString Texto_Valor_Maximo();
// "-9.999.999,99": the widest amount a list column or a box shows whole.
QString Texto_Valor_Mais_Largo();

// An amount typed or imported, read by the rule above.
struct LeituraValor
{
    std::optional<Money> valor;  // whole cents, at most Valor_Maximo either way; nullopt when refused
    bool acimaDoMaximo = false;  // refused for its size (an amount, but too large)
};
LeituraValor Le_Valor(const QString &texto);

// Raises ErrorNumber::Overflow for a total that overflowed (Money::isOverflow),
// which is never shown as a figure: the caller then shows the error box
// with its own origin.
void Levanta_Estouro();
