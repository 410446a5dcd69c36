#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QWidget;

// Typing aids of the entry boxes: one call per box and aid.

// Every letter typed, pasted or dropped into the box goes in in upper case;
// the characters of `recusados` are swallowed.
void Instala_Maiusculas(QLineEdit *caixa, const QString &recusados = QString());

// The box swallows the characters of `recusados`, typed, pasted or dropped
// (a field of a text file that may not hold its separator).
void Instala_Recusa(QLineEdit *caixa, const QString &recusados);

// Enter in the box moves the focus on, as Tab does.
void Instala_Enter_Tab(QWidget *caixa);

// The box selects its whole text whenever it gets the focus, by the mouse
// too, but for the focus it had given back when its window comes back to
// the front.
void Instala_Seleciona_Tudo(QLineEdit *caixa);

// A date box takes digits as the date pickers clerks know do: a click
// selects the section (day, month, year) under it, Home or Ctrl+A the
// first, End the last, so that what is typed next replaces it. A drag
// that selects stays as it is.
void Instala_Secoes_Data(QDateTimeEdit *data);

// For every masked box of the program: a click past what the box holds puts
// the caret on its first blank, where typing goes on, not behind the blanks,
// where nothing can be typed. A click inside what was typed, or a drag that
// selects, stays as it is. Installed once, at the program's start.
void Instala_Clique_Mascaras();

// The text in proper case: the first letter of each word (after a blank)
// in upper case, every other letter in lower case ("nota fiscal 12" gives
// "Nota Fiscal 12").
QString Nome_Proprio(const QString &texto);

// When the box loses the focus its text is put in proper case.
void Instala_Nome_Proprio(QLineEdit *caixa);

// Type-ahead: each time the user adds characters at the end of the box's
// text while `ligada()` says so, the text is completed with the rest of
// `completa(texto)` (a text that begins with what was typed, its letters
// compared folded, or the typed text itself when nothing does). The caret stays after what was typed and
// the completed rest is selected, so that further typing replaces it.
// Nothing is completed while the caret is not at the end (what follows it
// is never replaced), when characters were deleted, or by the completion's
// own change.
// A completion that fails leaves its error pending in Err: the box keeps
// what was typed, and the failure is told once in the error box of the
// box's change ("Função cmbnome_Change"), when the typing pauses, so that
// no key typed meanwhile goes to the box; further failures stay silent
// until a completion works again.
void Instala_Busca_Automatica(QLineEdit *caixa, std::function<bool()> ligada,
                              std::function<QString(const QString &)> completa);

// The list of the combo box drops down whenever the box gets the focus (by
// the Tab key, a click or the program), as Alt+Down drops it; not when the
// focus comes back from its own list or from another window, nor when a
// box sent it there (Envia_Foco), whose Enter would pick from it. A character
// typed while the list is down closes it and goes into the box's text, so
// the box's type-ahead runs as usual.
void Instala_Abre_Lista(QComboBox *combo);
