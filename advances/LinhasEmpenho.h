#pragma once

#include "core/Planilha.h"

#include <QList>

#include <optional>

// The expense lines of an advance (table PrestContas, whose PROCESSO holds
// the advance's EMPENHO), as the advance's own operations need them: the
// statement prints them, the deletion of an advance takes them along.
// The expense-line record class is the lines' owner once it exists; these
// two then become calls of its own.

// The lines of the empenho by document date, lines of one date by key.
// nullopt with the error pending in Err when the statement fails.
std::optional<QList<LinhaPlanilha>> Linhas_Empenho(qint64 empenho);

// Deletes every line of the empenho, inside the caller's transaction;
// false with the error pending in Err.
bool Apaga_Linhas_Empenho(qint64 empenho);
