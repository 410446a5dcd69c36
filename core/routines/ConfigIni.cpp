/*
 * Each Chave maps to its section and key in Config.ini through local(), and every read and write
 * goes through that map to the file at ProgramFolder::configIni(), read afresh on each call. Flags
 * are stored as "1" or "0" and read through numero(), so marcada and previewAntesDeImprimir differ
 * only in the number they compare against. The list form of grava compares each key with the file
 * first, then writes all the entries in one Grava_INI call.
 */
#include "core/routines/ConfigIni.h"

#include "core/platform/files/IniFile.h"
#include "core/routines/ProgramFolder.h"
#include "core/routines/Rotinas.h"

#include <optional>

namespace ConfigIni {

namespace {

struct Local
{
    QString secao;
    QString chave;
};

Local local(Chave chave)
{
    switch (chave) {
    case Chave::Caminho: return {QStringLiteral("Diretorio"), QStringLiteral("caminho")};
    case Chave::Caminho2: return {QStringLiteral("Diretorio"), QStringLiteral("caminho2")};
    case Chave::Contador: return {QStringLiteral("Diretorio"), QStringLiteral("number")};
    case Chave::CaminhoGeral: return {QStringLiteral("Diretorio"), QStringLiteral("caminhogeral")};
    case Chave::MostraProtocolo: return {QStringLiteral("Requisicao"), QStringLiteral("valor")};
    case Chave::Preview: return {QStringLiteral("Requisicao"), QStringLiteral("valor2")};
    case Chave::Secretaria: return {QStringLiteral("Secretaria"), QStringLiteral("nome")};
    case Chave::FinancasNome: return {QStringLiteral("Financas"), QStringLiteral("nome")};
    case Chave::FinancasCargo: return {QStringLiteral("Financas"), QStringLiteral("cargo")};
    case Chave::FtpEndereco: return {QStringLiteral("FTP"), QStringLiteral("endereco")};
    case Chave::FtpUsuario: return {QStringLiteral("FTP"), QStringLiteral("user")};
    case Chave::FtpSenha: return {QStringLiteral("FTP"), QStringLiteral("senha")};
    }
    // Reached only for a value outside the listed enumerators: empty section and key.
    return {};
}

std::optional<int> numero(Chave chave)
{
    bool ok = false;
    // " 1 " trims to "1" and gives 1; "", "abc" or a missing key fail toInt and give nullopt.
    const int v = le(chave).trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

}  // namespace

QString path()
{
    return ProgramFolder::configIni();
}

QString le(Chave chave)
{
    const Local l = local(chave);
    return Ler_INI(l.secao, l.chave, path());
}

bool grava(Chave chave, const QString &valor)
{
    return grava({{chave, valor}});
}

bool grava(const QList<std::pair<Chave, QString>> &valores)
{
    QList<IniFile::Entry> entradas;
    bool muda = false;
    for (const auto &[chave, valor] : valores) {
        const Local l = local(chave);
        entradas.append({l.secao, l.chave, valor});
        // The has() test is needed because le() gives "" for a missing key, so writing "" to a
        // missing key would otherwise be skipped.
        muda = muda || !IniFile::has(path(), l.secao, l.chave) || le(chave) != valor;
    }
    // Values the file already holds are not written again: a login on the
    // database it used last writes nothing, so it works on a full disk and
    // with a Config.ini the user may not write.
    if (!muda)
        return true;
    // Every entry is passed, unchanged ones too, so the keys are written together.
    return Grava_INI(path(), entradas);
}

QString marca(bool marcada)
{
    return marcada ? QStringLiteral("1") : QStringLiteral("0");
}

bool marcada(Chave chave)
{
    // nullopt never equals 1, so a missing or non-numeric flag is unticked; "01" parses to 1 and
    // is ticked.
    return numero(chave) == 1;
}

bool gravaMarca(Chave chave, bool marcada)
{
    return grava(chave, marca(marcada));
}

bool mostraProtocolo()
{
    return marcada(Chave::MostraProtocolo);
}

bool previewAntesDeImprimir()
{
    // nullopt differs from 0, so a missing or non-numeric value shows the preview; only text that
    // parses to 0 skips it.
    return numero(Chave::Preview) != 0;
}

}  // namespace ConfigIni
