#include "core/PasswordFile.h"

#include "core/ProgramFolder.h"
#include "core/Rotinas.h"

#include <sodium.h>

namespace {
const QString kSection = QStringLiteral("Number");

bool sodiumReady()
{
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

bool PasswordFile::admits(const QString &password)
{
    QString stored[Slots];
    bool anySet = false;
    for (int i = 0; i < Slots; ++i) {
        stored[i] = Ler_INI(kSection, keyOf(i + 1), path());
        anySet = anySet || !stored[i].isEmpty();
    }
    if (!anySet)
        return password.isEmpty();
    for (int i = 0; i < Slots; ++i) {
        if (stored[i].isEmpty())
            continue;
        if (isHash(stored[i])) {
            if (verify(stored[i], password))
                return true;
        } else if (stored[i] == password) {
            // A password from the older program: keep it only as a hash from now on.
            store(i + 1, password);
            return true;
        }
    }
    return false;
}

bool PasswordFile::store(int slot, const QString &password)
{
    if (slot < 1 || slot > Slots)
        return false;
    const QString h = password.isEmpty() ? QString() : hash(password);
    if (!password.isEmpty() && h.isEmpty())
        return false;
    return Grava_INI(kSection, keyOf(slot), h, path());
}
