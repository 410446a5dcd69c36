#pragma once

class QPlainTextEdit;

// Lets a box of several lines hold at most `maximo` characters, as a
// one-line box does with its maximum length: what is typed or pasted
// beyond it is dropped where it went in, and a longer text set by the
// program is cut at the end.
void Limita_Texto(QPlainTextEdit *caixa, int maximo);
