#pragma once

#include <QString>

class QWidget;

// The "Aviso" boxes of the program: a warning the user reads and acts on,
// shown over the window whose action raised it (`janela`, or any widget of
// it). The error boxes are Rotinas.h's (Mostra_Erro and its kin).

// Shows `texto` in an "Aviso" box over the window with the given message
// flags (Msg), then sends the focus to `foco` when there is one
// (Envia_Foco), so the user lands on the field to mend and what he types
// next replaces what was refused.
void Avisa(QWidget *janela, const QString &texto, int flags, QWidget *foco = nullptr);

// Puts the focus on a field that a box has just refused, ready to be typed
// again: a line or masked box, a box of several lines or an editable
// combo with its whole text selected, a date box with its first section
// (the day) selected, a combo's list closed. Under a window manager the
// window gets the focus back only after the box has closed, when it is
// active again: the field is made ready then too, and a combo's list does
// not drop because the focus came to it that way (Foco_De_Aviso). A field
// that cannot take the focus itself (an empty date box) passes it to its
// first part that can.
void Envia_Foco(QWidget *campo);

// Whether the focus was sent to `campo` by a box (Envia_Foco) and the user
// has neither typed, clicked nor left it since.
bool Foco_De_Aviso(const QWidget *campo);

// "<oQue> não foi encontrado: ele pode ter sido excluído.": the words of a
// row gone meanwhile (deleted in another window or on another computer),
// `oQue` naming it ("O processo 0012/26", "O item 0031").
QString Texto_Nao_Encontrado(const QString &oQue);

// "O registro 0012 não foi encontrado: ele pode ter sido excluído."
void Avisa_Nao_Encontrado(QWidget *janela, qint64 chave);

// When the pending error is a database that another computer holds locked
// or that is read-only, a full disk (ErrorNumber::DiskFull, a file or the
// database), or a store that the database refused for a reason the user
// can act on (a record that another window or computer changed after it
// was opened here, an advance that is not there, an empenho stored
// meanwhile by another computer), tells it in plain words in an
// "Aviso" box, clears the error and returns true; otherwise does nothing
// and returns false.
bool Avisa_Banco_Indisponivel(QWidget *janela);

// The text telling that a settings file could not be written.
QString Texto_Falha_Gravacao(const QString &arquivo);

// The text telling that a settings file exists but cannot be read, with
// why (IniFile::readable) and what to do.
QString Texto_Arquivo_Ilegivel(const QString &arquivo, const QString &porque);

// The text telling that a settings file can be read but what it holds is
// cut short or damaged (an empty password file, one without its
// passwords), with why: it is to be restored from a copy.
QString Texto_Arquivo_Danificado(const QString &arquivo, const QString &porque);

// Tells, in an "Aviso" box, that a settings file could not be written:
// the error pending in Err (the file and why, "disco cheio"), else
// Texto_Falha_Gravacao; clears Err. The caller then leaves its window
// open, as nothing was saved.
void Avisa_Falha_Gravacao(QWidget *janela, const QString &arquivo);
