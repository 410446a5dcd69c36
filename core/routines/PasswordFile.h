#pragma once

#include <QString>

// Set.dat in the program's folder: the three login passwords of section
// [Number], keys valor1..valor3, each kept as a salted argon2id hash.
//  - Any of the three admits; case counts.
//  - A slot that still holds a plain password from the older program admits
//    that text; at that login the file is rewritten with every slot still
//    in the clear stored as its hash.
//  - An empty or missing slot admits the empty password only while all
//    three slots are empty; once any slot holds a password, empty slots
//    admit nobody.
//  - Only a missing file is a fresh installation. A file that exists but
//    cannot be read, is not text, is empty, lacks any of the three slots
//    of [Number] (a copy cut short) or holds a damaged hash admits nobody
//    (a file emptied or cut by a full disk must not open the door); so does
//    a program folder that is gone.
//  - Every write rewrites the three slots at once, whole or not at all.
class PasswordFile
{
public:
    static constexpr int Slots = 3;
    static constexpr int MaxLength = 15;

    struct Check
    {
        bool admitted = false;
        // The file exists but cannot be read or is damaged: nobody is
        // admitted, and the error, naming the file and what to do, is
        // pending in Err.
        bool unreadable = false;
        // Admitted by a password kept in the clear that could not be
        // rewritten as a hash: the warning to give the user, else "".
        QString notProtected;
    };

    static QString path();
    static Check check(const QString &password);
    static bool admits(const QString &password) { return check(password).admitted; }
    // Stores the password of slot 1..3 as a hash, in one write of the three
    // slots. False, with the error pending in Err, when it could not be
    // written (the file is then as it was) or the file is damaged.
    static bool store(int slot, const QString &password);
    static bool allEmpty();
    static bool isHash(const QString &stored);
    // A hash that the password check can read (not cut short or altered).
    static bool wellFormed(const QString &stored);
    static QString keyOf(int slot) { return QStringLiteral("valor%1").arg(slot); }

    static QString hash(const QString &password);
    static bool verify(const QString &stored, const QString &password);
};
