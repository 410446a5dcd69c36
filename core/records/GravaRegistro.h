#pragma once

#include "core/records/Registro.h"

#include <functional>

class QWidget;

// The standard boxes around reading, storing and deleting one record,
// shared by the registers, the record navigator and the windows: the
// question before a save, the word after it, the deletion progress and its
// closing message, the "Erro n°" box of a failure, and what a read by key
// found. Each routine takes first the window that reads, saves or deletes:
// its boxes and progress window open over it.

// Asks "Confirma inclusão do novo registro?" (Inclui) or "Confirma
// alteração do registro?" (Altera the row with the key); writes, confirms
// "Registro Salvo!" / "Registro Alterado!" and gives true. No, or a
// failure ("Erro n°: " box), gives false; on a failure the record keeps
// what it held. An update whose key has no row is a failure.
bool Grava_Registro(QWidget *janela, Registro &registro, Gravacao modo);
// The same with the insertion that the record class makes its own way
// (`insere`: true when the row went in, otherwise false with the error
// pending in Err), as a new requisition that takes the next free number
// when its own was taken meanwhile.
bool Grava_Registro(QWidget *janela, Registro &registro, Gravacao modo, const std::function<bool()> &insere);

// The same for one line of a record that has many (an expense line, a line
// of a transport sheet): a new line is inserted without the question.
bool Grava_Linha(QWidget *janela, Registro &registro, Gravacao modo);

// Deletes the row with the record's key (the caller has asked first), then
// shows the deletion progress and the closing message. A key without a row
// is told (Avisa_Nao_Encontrado, Avisos.h) and a row that others still
// point at is explained; nothing is deleted then, and false comes back.
bool Exclui_Registro(QWidget *janela, Registro &registro);

// The box of a deletion that failed (Mostra_Erro_Gravacao); a row that
// other records still point at is explained in words ("... tem algum
// outro cadastro ligado a ele.").
void Mostra_Erro_Exclusao(QWidget *janela);

// Tells the user what a record's read by key (Envia_dados, which shows
// nothing itself) gave when it gave no row: a key without a row
// (Avisa_Nao_Encontrado, Avisos.h), or a failure in the error box with
// `origem` (Mostra_Erro, which clears the pending error). True, telling
// nothing, when the row was read.
bool Avisa_Leitura(QWidget *janela, Resultado lido, qint64 chave, const QString &origem);
