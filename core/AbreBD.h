#pragma once

#include <QString>

// Program-wide state shared between windows: the paths of the files in
// use and the flags with which one window opens another.

extern QString gCaminhoBanco;      // the database file in use
extern QString gCaminhoContador;   // the counter file Number.ini
extern QString gCaminhoDocumento;  // the document last chosen in the document chooser

extern bool gModoAlteracao;         // requisition window: alter the selected one (true) or new
extern bool gModoAlteracaoEmpenho;  // advance window: alter (true) or add
extern bool gModoAlteracaoDespesa;  // trip expense-line window: alter the selected line (true) or add
extern int gOrigemProcura;          // which window opened the advance picker (1..4)
extern int gFiltroLista;            // filter of the main list (0..4); 1 at start

// Reads the paths from Config.ini and opens the connection on the database
// in use. Returns 0 when it is open; otherwise the error number (3044 path
// not valid, 3024 file not found, or another), with the error pending in Err.
int Abre_Banco();

// Opens the connection again on the database of the login (after the backup copy).
int Reabre_Banco();

// Closes the connection (before the backup copy, at the end of the program).
void Fecha_Banco();

namespace AbreBD {
// Back to the state at program start (tests).
void reset();
}
