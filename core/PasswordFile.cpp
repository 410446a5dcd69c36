/*
 * Checks and stores the login passwords of Set.dat with libsodium's argon2 password hashing,
 * reading each slot through the program's INI routines on every call. check first makes sure the
 * file can be read, then tries the slots in order, turning a matching plain-text slot into a hash
 * on the spot. store writes one slot, and allEmpty tells whether no password has been set yet.
 */
#include "core/PasswordFile.h"

#include "core/Avisos.h"
#include "core/ProgramFolder.h"
#include "core/Rotinas.h"
#include "core/platform/Err.h"
#include "core/platform/IniFile.h"

#include <QDir>

#include <sodium.h>

namespace {
const QString kSection = QStringLiteral("Number");

bool sodiumReady()
{
    // sodium_init returns 1 when the library is already initialized, which also counts as ready;
    // only a negative result means it failed.
    static const bool ready = sodium_init() >= 0;
    return ready;
}
} // namespace

QString PasswordFile::path()
{
    return ProgramFolder::setDat();
}

bool PasswordFile::isHash(const QString &stored)
{
    // libsodium's hash strings begin with "$argon2", so anything else in a slot is taken as a
    // password kept in the clear.
    return stored.startsWith(QStringLiteral("$argon2"));
}

QString PasswordFile::hash(const QString &password)
{
    if (!sodiumReady())
        return QString();
    // crypto_pwhash_str writes one NUL-terminated string that carries the salt and the cost
    // parameters, so verify needs nothing besides this text.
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
    // The stored hash is plain ASCII, so converting it to Latin-1 gives back the same bytes that
    // hash produced.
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

PasswordFile::Check PasswordFile::check(const QString &password)
{
    Check result;
    QString why;
    // Checked first, so that an unreadable file refuses everyone instead of reaching the case
    // below where all slots are empty.
    if (!IniFile::readable(path(), &why)) {
        result.unreadable = true;
        Err::raise(ErrorNumber::PathFileAccess,
                   QStringLiteral("Ninguém pode entrar no programa enquanto o arquivo de senhas não puder ser lido. ")
                       + Texto_Arquivo_Ilegivel(path(), why));
        return result;
    }
    QString stored[Slots];
    bool anySet = false;
    for (int i = 0; i < Slots; ++i) {
        stored[i] = Ler_INI(kSection, keyOf(i + 1), path());
        anySet = anySet || !stored[i].isEmpty();
    }
    // With no slot set, only the empty password gets in, as on a fresh installation with no
    // Set.dat.
    if (!anySet) {
        result.admitted = password.isEmpty();
        return result;
    }
    for (int i = 0; i < Slots; ++i) {
        if (stored[i].isEmpty())
            continue;
        if (isHash(stored[i])) {
            // A hash that does not match leaves admitted false, and the loop moves on to the next
            // slot, so any of the three slots can admit.
            result.admitted = verify(stored[i], password);
        } else if (stored[i] == password) {
            // A password from the older program: keep it only as a hash from now on.
            result.admitted = true;
            // The plain password is rewritten as a hash in its own slot. If hashing or writing
            // fails, the user still gets in, and notProtected carries the warning to show.
            const QString h = hash(password);
            QString why;
            if (h.isEmpty())
                why = QStringLiteral("a criptografia da senha falhou");
            else if (!Grava_INI(kSection, keyOf(i + 1), h, path()))
                why = QStringLiteral("o arquivo não pôde ser gravado; peça ao responsável pela informática que "
                                     "permita ao seu usuário gravar nele");
            if (!why.isEmpty())
                result.notProtected =
                    QStringLiteral("A senha foi aceita, mas não pôde ser protegida: ela continua gravada sem "
                                   "criptografia no arquivo %1, porque %2. Ela será protegida numa próxima "
                                   "entrada.")
                        .arg(QDir::toNativeSeparators(path()), why);
        }
        if (result.admitted)
            return result;
    }
    return result;
}

bool PasswordFile::store(int slot, const QString &password)
{
    // Slots are numbered 1 to 3 here, matching the keys valor1 to valor3.
    if (slot < 1 || slot > Slots)
        return false;
    // An empty password clears the slot instead of hashing the empty text. A non-empty password
    // whose hash failed writes nothing and returns false.
    const QString h = password.isEmpty() ? QString() : hash(password);
    if (!password.isEmpty() && h.isEmpty())
        return false;
    return Grava_INI(kSection, keyOf(slot), h, path());
}
