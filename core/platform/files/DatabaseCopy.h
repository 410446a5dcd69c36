#pragma once

#include <QString>

#include <functional>

// A consistent copy of an SQLite database file, also while other computers
// write to it: SQLite's online backup, page by page, from one read
// transaction on the source, so the copy is the database as it stood at one
// moment (writers wait, or fail with "busy", until it ends). The copy is
// written to a temporary file beside the target (WholeFile::Temporary),
// checked with `PRAGMA integrity_check`, and only then renamed over the
// target: a failure leaves no partial file and an existing target as it
// was. Making the temporary removes those that earlier copies to the same
// target left when they were interrupted (WholeFile::removeLeftovers), and
// nothing else of the folder.
class DatabaseCopy
{
public:
    // Told after each step: pages still to copy and the source's pages.
    using Progress = std::function<void(int remaining, int total)>;

    // Why a copy was not made.
    struct Failure
    {
        QString text;  // the sentence for the user, naming the files and what to do
        // The source is damaged (or no longer a database): told in the
        // words of every damaged database, which advise restoring the last
        // backup copy; trying again cannot help.
        bool sourceDamaged = false;
    };

    // The size in bytes of the copy made, or -1 with why in `failure`.
    static qint64 copy(const QString &source, const QString &target, const Progress &progress,
                       Failure *failure = nullptr);
};
