#pragma once

#include <QString>

class QWidget;

// The text telling that a settings file could not be written.
QString Texto_Falha_Gravacao(const QString &arquivo);

// Tells, in an "Aviso" box, that a settings file could not be written;
// the caller then leaves its window open, as nothing was saved.
void Avisa_Falha_Gravacao(const QString &arquivo, QWidget *parent = nullptr);
