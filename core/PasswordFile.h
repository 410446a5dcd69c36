#pragma once

#include <QString>

// Set.dat in the program's folder: the three login passwords of section
// [Number], keys valor1..valor3, each kept as a salted argon2id hash.
//  - Any of the three admits; case counts.
//  - A slot that still holds a plain password from the older program admits
//    that text and is rewritten as a hash at that login.
//  - An empty or missing slot admits the empty password only while all
//    three slots are empty (a fresh installation); once any slot holds a
//    password, empty slots admit nobody.
//  - Only a missing file is a fresh installation: a file that exists but
//    cannot be read or is not text admits nobody.
class PasswordFile
{
public:
    static constexpr int Slots = 3;
    static constexpr int MaxLength = 15;

    struct Check
    {
        bool admitted = false;
        // The file exists but cannot be read: nobody is admitted, and the
        // error, naming the file and what to do, is pending in Err.
        bool unreadable = false;
        // Admitted by a password kept in the clear that could not be
        // rewritten as a hash: the warning to give the user, else "".
        QString notProtected;
    };

    static QString path();
    static Check check(const QString &password);
    static bool admits(const QString &password) { return check(password).admitted; }
    // Stores the password of slot 1..3 as a hash. False when it could not be written.
    static bool store(int slot, const QString &password);
    static bool allEmpty();
    static bool isHash(const QString &stored);
    static QString keyOf(int slot) { return QStringLiteral("valor%1").arg(slot); }

    static QString hash(const QString &password);
    static bool verify(const QString &stored, const QString &password);
};
