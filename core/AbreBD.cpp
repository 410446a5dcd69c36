/*
 * Keeps the program-wide paths and window flags declared in AbreBD.h, and opens or closes the
 * program's one database connection through Database. Abre_Banco reads the paths from Config.ini
 * and then opens the database. Reabre_Banco reopens from the path already stored, so Abre_Banco
 * must have run first.
 */
#include "core/AbreBD.h"

#include "core/AppContext.h"
#include "core/ConfigIni.h"
#include "core/platform/Database.h"
#include "core/platform/Err.h"

#include <QDir>

QString gCaminhoBanco;
QString gCaminhoContador;
QString gCaminhoDocumento;
bool gModoAlteracao = false;
bool gModoAlteracaoEmpenho = false;
bool gModoAlteracaoDespesa = false;
int gOrigemProcura = 0;
int gFiltroLista = 1;

int Abre_Banco()
{
    gCaminhoBanco = QDir::fromNativeSeparators(ConfigIni::le(ConfigIni::Chave::CaminhoGeral));
    gCaminhoContador = QDir::fromNativeSeparators(ConfigIni::le(ConfigIni::Chave::Contador));
    return Reabre_Banco();
}

int Reabre_Banco()
{
    // Cleared first, so that on failure the number returned is the one Database::open raised and
    // not one left over from an earlier call.
    Err::clear();
    if (Database::open(gCaminhoBanco))
        return 0;
    return Err::number();
}

void Fecha_Banco()
{
    Database::close();
}

void AbreBD::reset()
{
    Database::close();
    gCaminhoBanco.clear();
    gCaminhoContador.clear();
    gCaminhoDocumento.clear();
    gModoAlteracao = false;
    gModoAlteracaoEmpenho = false;
    gModoAlteracaoDespesa = false;
    gOrigemProcura = 0;
    gFiltroLista = 1;
    // Each global is set back to the same value as its definition above, so a test starts as a
    // fresh program would.
    AppContext::reset();
}
