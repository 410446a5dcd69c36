#pragma once

#include "core/platform/base/Money.h"

#include <QString>

#include <optional>

// An amount of money written out in Brazilian Portuguese words, as a
// finance office writes it on its documents: "um real", "mil e um reais",
// "dois reais e cinquenta centavos", "um centavo", "um milhão de reais",
// "zero reais"; a negative amount begins with "menos". Whole cents only:
// the amount is rounded to the cent first.
namespace AmountInWords {

// nullopt only when the number words cannot be made (the Portuguese
// spell-out rules of ICU are missing).
std::optional<QString> reais(Money amount);

// A whole number in words, masculine: "mil duzentos e trinta e quatro".
std::optional<QString> number(qint64 n);

}  // namespace AmountInWords
