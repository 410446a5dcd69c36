#include "core/AbreBD.h"

#include "core/AppContext.h"
#include "core/ProgramFolder.h"
#include "core/Rotinas.h"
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
    const QString config = ProgramFolder::configIni();
    gCaminhoBanco = QDir::fromNativeSeparators(Ler_INI(QStringLiteral("Diretorio"), QStringLiteral("caminhogeral"), config));
    gCaminhoContador = QDir::fromNativeSeparators(Ler_INI(QStringLiteral("Diretorio"), QStringLiteral("number"), config));
    return Reabre_Banco();
}

int Reabre_Banco()
{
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
    AppContext::reset();
}
