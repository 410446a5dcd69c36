#pragma once

#include <QString>

class QWidget;

// The text telling that a settings file could not be written.
QString Texto_Falha_Gravacao(const QString &arquivo);

// The text telling that a settings file exists but cannot be read, with
// why (IniFile::readable) and what to do.
QString Texto_Arquivo_Ilegivel(const QString &arquivo, const QString &porque);

// Tells, in an "Aviso" box, that a settings file could not be written:
// the error pending in Err (the file and why, "disco cheio"), else
// Texto_Falha_Gravacao; clears Err. The caller then leaves its window
// open, as nothing was saved.
void Avisa_Falha_Gravacao(QWidget *janela, const QString &arquivo);
