#pragma once

#include <QString>

// Program-wide state shared between windows: the paths of the files in use
// and the main list's filter. It is held in AppContext with the record
// instances, so AbreBD::reset() (tests) drops it all at once; each name is
// an accessor to it.
struct EstadoPrograma
{
    QString caminhoBanco;      // the database file in use
    QString caminhoContador;   // the counter file Number.ini
    QString caminhoDocumento;  // the document last chosen in the document chooser
    int filtroLista = 1;       // filter of the main list, cTodos::Opcao 0..4; 1 at start
};

QString &gCaminhoBanco();
QString &gCaminhoContador();
QString &gCaminhoDocumento();
int &gFiltroLista();

// Reads the paths from Config.ini and opens the connection on the database
// in use. Returns 0 when it is open; otherwise the error number (3044 path
// not valid, 3024 file not found, or another), with the error pending in Err.
int Abre_Banco();

// Opens the connection again on the database of the login (after the backup copy).
int Reabre_Banco();

// Closes the connection (before the backup copy, at the end of the program).
void Fecha_Banco();

namespace AbreBD {
// Back to the state at program start (tests): the connection closed, the
// shared state and every record instance dropped.
void reset();
}  // namespace AbreBD
