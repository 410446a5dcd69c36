/*
 * Reads and writes Config.ini through the program's INI routines, reading the file again on every
 * call, and turns two [Requisicao] keys into print choices.
 */
#include "core/ConfigIni.h"

#include "core/ProgramFolder.h"
#include "core/Rotinas.h"

namespace ConfigIni {

QString path()
{
    return ProgramFolder::configIni();
}

QString read(const QString &section, const QString &key)
{
    return Ler_INI(section, key, path());
}

bool write(const QString &section, const QString &key, const QString &value)
{
    return Grava_INI(section, key, value, path());
}

bool mostraProtocolo()
{
    bool ok = false;
    const int v = read(QStringLiteral("Requisicao"), QStringLiteral("valor")).trimmed().toInt(&ok);
    // Only a value that parses to exactly 1 turns it on: " 1 " does after trimming, while "2" and
    // "sim" do not.
    return ok && v == 1;
}

bool previewAntesDeImprimir()
{
    bool ok = false;
    const int v = read(QStringLiteral("Requisicao"), QStringLiteral("valor2")).trimmed().toInt(&ok);
    // Defaults to the preview: only a value that parses to 0, such as "0" or " 00 ", skips it.
    return !ok || v != 0;
}

} // namespace ConfigIni
