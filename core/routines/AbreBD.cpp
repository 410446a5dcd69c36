/*
 * Gives access to the program-wide paths and list filter held in AppContext, and opens and closes
 * the database connection. Abre_Banco reads the database and counter paths from Config.ini and
 * hands over to Reabre_Banco, which opens the stored path and returns 0 or the pending error
 * number.
 */
#include "core/routines/AbreBD.h"

#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/routines/AppContext.h"
#include "core/routines/ConfigIni.h"

#include <QDir>

namespace {
EstadoPrograma &estado()
{
    return AppContext::instance<EstadoPrograma>();
}
}  // namespace

QString &gCaminhoBanco()
{
    return estado().caminhoBanco;
}

QString &gCaminhoContador()
{
    return estado().caminhoContador;
}

QString &gCaminhoDocumento()
{
    return estado().caminhoDocumento;
}

int &gFiltroLista()
{
    return estado().filtroLista;
}

int Abre_Banco()
{
    gCaminhoBanco() = QDir::fromNativeSeparators(ConfigIni::le(ConfigIni::Chave::CaminhoGeral));
    gCaminhoContador() = QDir::fromNativeSeparators(ConfigIni::le(ConfigIni::Chave::Contador));
    return Reabre_Banco();
}

int Reabre_Banco()
{
    // Cleared first so that an error left pending by an earlier operation is not returned as this
    // open's.
    Err::clear();
    if (Database::open(gCaminhoBanco()))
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
    AppContext::reset();
}
