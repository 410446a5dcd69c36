#pragma once

#include <QString>

class QLineEdit;

// Typing aids of the date and time boxes: dates are typed "dd/MM/yyyy"
// and times "hh:mm" into plain line edits.

// Key filter of a date box: lets only digits and Backspace (8) through,
// setting `codigo` (the character's code) to 0 to swallow anything else;
// before a digit goes into a text of 2 or 5 characters it appends "/" and
// puts the caret at the end. A digit typed over a selection replaces it
// first (the length counted is what is left). Backspace adds nothing.
void Filtra_Data(QLineEdit *caixa, int &codigo);

// The same for a time box, with ":" appended to a text of 2 characters.
void Filtra_Hora(QLineEdit *caixa, int &codigo);

// Rebuilds the text of a date box with its slashes after a change, as
// "dd", "dd/MM" or "dd/MM/yyyy" (anything past the eighth character typed
// is dropped), keeping the caret after a slash that was just put in.
void Formata_Data(QLineEdit *caixa);

// True only for an existing calendar date written exactly "dd/MM/yyyy".
bool Valida_Data(const QString &texto);

// One call makes a box type that way: every key, Backspace and every
// character pasted or dropped into it passes Filtra_Data / Filtra_Hora;
// Formata_Data runs on each change of the box's text.
void Instala_Filtra_Data(QLineEdit *caixa);
void Instala_Filtra_Hora(QLineEdit *caixa);
void Instala_Formata_Data(QLineEdit *caixa);
