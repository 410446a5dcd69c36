#include "core/routines/PasswordFile.h"

#include "core/platform/database/Err.h"
#include "core/platform/files/IniFile.h"
#include "core/routines/Avisos.h"
#include "core/routines/ProgramFolder.h"
#include "core/routines/Rotinas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <optional>

#include <sodium.h>

namespace {
const QString kSection = QStringLiteral("Number");

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}
}  // namespace

QString PasswordFile::path()
{
    return ProgramFolder::setDat();
}

bool PasswordFile::isHash(const QString &stored)
{
    return stored.startsWith(QStringLiteral("$argon2"));
}

QString PasswordFile::hash(const QString &password)
{
    if (!sodiumReady())
        return QString();
    char out[crypto_pwhash_STRBYTES];
    const QByteArray pw = password.toUtf8();
    if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return QString();
    return QString::fromLatin1(out);
}

bool PasswordFile::verify(const QString &stored, const QString &password)
{
    if (!sodiumReady())
        return false;
    const QByteArray h = stored.toLatin1();
    const QByteArray pw = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), static_cast<unsigned long long>(pw.size()))
        == 0;
}

bool PasswordFile::allEmpty()
{
    for (int slot = 1; slot <= Slots; ++slot) {
        if (!Ler_INI(kSection, keyOf(slot), path()).isEmpty())
            return false;
    }
    return true;
}

namespace {

// Why the password file could not be used: the sentence for the user,
// and whether the file is damaged (to be restored) rather than unreadable.
struct Falha
{
    QString texto;
    bool danificado = false;
};

// The three slots as the file holds them; nullopt, with why, for a file
// that is there but cannot be read (Texto_Arquivo_Ilegivel), or that is
// empty, lacks any of the three slots (a copy cut short) or holds a
// damaged hash (Texto_Arquivo_Danificado). Only a missing file reads as
// three empty slots.
std::optional<std::array<QString, PasswordFile::Slots>> readSlots(Falha *falha)
{
    const QString file = PasswordFile::path();
    QString ilegivel;
    if (!IniFile::readable(file, &ilegivel)) {
        *falha = {Texto_Arquivo_Ilegivel(file, ilegivel), false};
        return std::nullopt;
    }
    QString porque;
    const auto danificado = [&] {
        *falha = {Texto_Arquivo_Danificado(file, porque), true};
        return std::nullopt;
    };
    std::array<QString, PasswordFile::Slots> stored;
    if (!QFileInfo::exists(file))
        return stored;
    QFile f(file);
    if (f.open(QIODevice::ReadOnly) && f.readAll().trimmed().isEmpty()) {
        porque = QStringLiteral("está vazio");
        return danificado();
    }
    QStringList faltam;
    for (int i = 0; i < PasswordFile::Slots; ++i) {
        const QString key = PasswordFile::keyOf(i + 1);
        if (!IniFile::has(file, kSection, key))
            faltam << QString::number(i + 1);
        stored[i] = Ler_INI(kSection, key, file);
        if (PasswordFile::isHash(stored[i]) && !PasswordFile::wellFormed(stored[i])) {
            porque = QStringLiteral("a senha do usuário %1 está danificada").arg(i + 1);
            return danificado();
        }
    }
    // The program always writes the three, and so did the older one: a
    // file without some of them was cut short, and its empty slots must not
    // read as a new installation.
    if (faltam.size() == PasswordFile::Slots) {
        porque = QStringLiteral("não tem as senhas dos usuários");
        return danificado();
    }
    if (!faltam.isEmpty()) {
        // One slot missing, or two: with all three missing the file was told above.
        porque = faltam.size() == 1 ? QStringLiteral("falta a senha do usuário %1").arg(faltam[0])
                                    : QStringLiteral("faltam as senhas dos usuários %1 e %2").arg(faltam[0], faltam[1]);
        return danificado();
    }
    return stored;
}

// Writes the three slots in one write: `slot` gets `value`, the others
// keep theirs, and every one in the clear (a file of the older program) is
// stored as its hash. False with why.
bool writeSlots(const std::array<QString, PasswordFile::Slots> &current, int slot, const QString &value,
                WholeFile::Failure *failure)
{
    QList<IniFile::Entry> entries;
    for (int i = 0; i < PasswordFile::Slots; ++i) {
        QString v = i + 1 == slot ? value : current[i];
        if (!v.isEmpty() && !PasswordFile::isHash(v)) {
            // Still in the clear (the older program's file): hashed now.
            v = PasswordFile::hash(v);
            if (v.isEmpty()) {
                *failure = {0, QStringLiteral("a criptografia da senha falhou"),
                            QStringLiteral("A senha não foi gravada: a criptografia da senha falhou.")};
                return false;
            }
        }
        entries.append({kSection, PasswordFile::keyOf(i + 1), v});
    }
    return IniFile::write(PasswordFile::path(), entries, IniFile::NewFile::OwnerOnly, failure);
}

}  // namespace

bool PasswordFile::wellFormed(const QString &stored)
{
    if (!sodiumReady())
        return false;
    const QByteArray h = stored.toLatin1();
    return crypto_pwhash_str_needs_rehash(h.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != -1;
}

PasswordFile::Check PasswordFile::check(const QString &password)
{
    Check result;
    if (!ProgramFolder::exists()) {
        // Not a new installation: the folder that held the file is gone.
        result.unreadable = true;
        Err::raise(ErrorNumber::PathFileAccess,
                   QStringLiteral("Ninguém pode entrar no programa: a pasta do programa %1, onde fica o arquivo de "
                                  "senhas, não existe mais. Peça ao responsável pela informática que a restaure "
                                  "de uma cópia.")
                       .arg(QDir::toNativeSeparators(ProgramFolder::path())));
        return result;
    }
    Falha falha;
    const auto stored = readSlots(&falha);
    if (!stored) {
        result.unreadable = true;
        Err::raise(ErrorNumber::PathFileAccess,
                   (falha.danificado ? QStringLiteral("Ninguém pode entrar no programa enquanto o arquivo de senhas "
                                                      "não for restaurado. ")
                                     : QStringLiteral("Ninguém pode entrar no programa enquanto o arquivo de senhas "
                                                      "não puder ser lido. "))
                       + falha.texto);
        return result;
    }
    bool anySet = false;
    for (const QString &s : *stored)
        anySet = anySet || !s.isEmpty();
    if (!anySet) {
        result.admitted = password.isEmpty();
        return result;
    }
    for (int i = 0; i < Slots; ++i) {
        const QString &s = (*stored)[i];
        if (s.isEmpty())
            continue;
        if (isHash(s)) {
            result.admitted = verify(s, password);
        } else if (s == password) {
            // A password from the older program: kept only as a hash from
            // now on, with every other one still in the clear.
            result.admitted = true;
            WholeFile::Failure failure;
            if (!writeSlots(*stored, i + 1, s, &failure))
                result.notProtected =
                    QStringLiteral("A senha foi aceita, mas não pôde ser protegida: ela continua gravada sem "
                                   "criptografia no arquivo %1, porque %2. Ela será protegida numa próxima "
                                   "entrada.")
                        .arg(QDir::toNativeSeparators(path()),
                             failure.code == 0 ? failure.reason
                                               : QStringLiteral("o arquivo não pôde ser gravado (%1)").arg(failure.reason));
        }
        if (result.admitted)
            return result;
    }
    return result;
}

bool PasswordFile::store(int slot, const QString &password)
{
    if (slot < 1 || slot > Slots) {
        Err::raise(ErrorNumber::InvalidCall, QStringLiteral("Não há o usuário %1.").arg(slot));
        return false;
    }
    Falha falha;
    const auto stored = readSlots(&falha);
    if (!stored) {
        // Rewritten, it would lose the other passwords.
        Err::raise(ErrorNumber::PathFileAccess, falha.texto);
        return false;
    }
    const QString h = password.isEmpty() ? QString() : hash(password);
    WholeFile::Failure failure;
    if (!password.isEmpty() && h.isEmpty())
        failure = {0, QStringLiteral("a criptografia da senha falhou"),
                   QStringLiteral("A senha não foi gravada: a criptografia da senha falhou.")};
    if (failure.text.isEmpty() && writeSlots(*stored, slot, h, &failure))
        return true;
    failure.raise();
    return false;
}
