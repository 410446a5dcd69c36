#pragma once

#include "core/platform/database/Err.h"
#include "core/platform/files/IniFile.h"

#include <QString>

class QWidget;

// Routines shared by every window of the program.

// One key of an INI-format file; a missing file, section or key reads as "".
QString Ler_INI(const QString &secao, const QString &chave, const QString &arquivo);

// Writes one key of an INI-format file. Returns false when the file could
// not be written (it is then byte for byte as it was), with the error
// pending in Err: the file named and why (ErrorNumber::DiskFull for a full
// disk, PathFileAccess otherwise). Config.ini and Set.dat are created
// readable by their owner only.
bool Grava_INI(const QString &secao, const QString &chave, const QString &valor, const QString &arquivo);
// Several keys of one file in one write: all of them or none.
bool Grava_INI(const QString &arquivo, const QList<IniFile::Entry> &valores);

// Every routine here that shows a box takes first the window whose action
// raised it (`janela`, or any widget of it): the box opens over it.

// The program-wide error box for the pending error (Err), with the origin
// text of the caller ("Função Novo_item"); clears the error afterwards.
// A database in use by another computer or read-only, and a full disk,
// are told in plain words instead (Avisa_Banco_Indisponivel, Avisos.h).
void Mostra_Erro(QWidget *janela, const QString &origem);

// Raises an error of the program's own and shows that box at once.
void Mostra_Erro(QWidget *janela, ErrorNumber numero, const QString &descricao, const QString &origem);

// The text of that box, for the given origin and the pending error.
QString Texto_Erro(const QString &origem);

// The box of a record that could not be saved or deleted: "Erro n°: "
// with the pending error's number and description (critical, the
// program's title), or the plain words of Avisa_Banco_Indisponivel;
// clears the error afterwards.
void Mostra_Erro_Gravacao(QWidget *janela);

// One action of the user that reads several things in a row (a window's
// opening with its lists, a page switched to, an empenho typed): every
// reading of it that meets a damaged database, or one that another
// computer holds, meets the same fault. While the action lasts a fault
// told once (the same number and description) is not told again:
// Mostra_Erro and Mostra_Erro_Gravacao clear it and show nothing, so the
// user gets one box per action. Other faults are told as ever. An action
// begun inside another is part of it.
//
//     void frmX::cmdY_Click()
//     {
//         UmaAcao acao;
//         ... // reads that may each fail
//     }
class UmaAcao
{
public:
    UmaAcao();
    ~UmaAcao();
    UmaAcao(const UmaAcao &) = delete;
    UmaAcao &operator=(const UmaAcao &) = delete;
};

// The closing box of every deletion, shown after the progress window.
void Mostra_Exclusao_Concluida(QWidget *janela);

// The text with each accented letter of À..Ü and à..ü (48 letters) replaced
// by its plain letter; every other character, and the case, stays.
QString Remove_Acentos(const QString &texto);
