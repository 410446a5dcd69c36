#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Every file the program writes is written whole or not at all: the new
// content goes to a temporary file beside the file, is forced to the disk
// and checked, and only then renamed over the file in one step. A failure
// at any point (a full disk, no permission, a file made read-only) leaves
// the file byte for byte as it was and removes the temporary.
//
// The temporaries carry a mark of the program's own that no other tool
// uses: ".<name>.verbalia-XXXXXX" (SQLite adds "-journal" for a database
// written into one). While its write is under way a temporary holds a lock
// on it. A program killed meanwhile leaves the file as it was and the
// temporary under that name: every later write of the same file removes
// such leftovers (not one that a write under way still holds), and nothing
// else of the folder: files of other tools or people named alike
// (".Verbalia.db.backup", rsync's ".Verbalia.db.Ab3xYz") stay.
class WholeFile
{
public:
    // Who may read a file that did not exist; an existing file keeps its own permissions.
    enum class NewFile {
        Shared,
        OwnerOnly
    };
    // Replace an existing file, or refuse to (a new file under a name chosen free).
    enum class Existing {
        Replace,
        Refuse
    };
    struct Options
    {
        NewFile newFile = NewFile::Shared;
        Existing existing = Existing::Replace;
        // The permissions the file gets, whatever it had.
        std::optional<QFileDevice::Permissions> permissions;
    };

    // Why a write failed.
    struct Failure
    {
        int code = 0;    // the system's error number
        QString reason;  // in words: "disco cheio", "sem permissão de gravação", ...
        QString text;    // the sentence for the user, naming the file and what to do
        bool diskFull() const;
        // Puts it in Err: ErrorNumber::DiskFull for a full disk, PathFileAccess otherwise.
        void raise() const;
    };

    // Writes `bytes` as the whole content of `path`. False when it could
    // not, with why in `failure`; the file is then as it was.
    static bool write(const QString &path, const QByteArray &bytes, Failure *failure, const Options &options);
    static bool write(const QString &path, const QByteArray &bytes, Failure *failure = nullptr);

    // The temporary of a file whose content another writer makes (a
    // database backup, a spreadsheet library) or that is written in parts:
    // write to path(), then commit(). Leaving the scope without a commit
    // removes it.
    class Temporary
    {
    public:
        Temporary(const QString &target, const Options &options);
        explicit Temporary(const QString &target);
        ~Temporary();
        Temporary(const Temporary &) = delete;
        Temporary &operator=(const Temporary &) = delete;

        // False when no temporary could be made: failure() says why.
        bool isOpen() const { return !m_path.isEmpty(); }
        QString path() const { return m_path; }
        // Appends to the temporary.
        bool write(const QByteArray &bytes);
        // Forces the temporary to the disk and puts it in the file's place.
        bool commit();
        const Failure &failure() const { return m_failure; }

    private:
        bool fail(int code);
        void discard();

        QString m_target;
        QString m_path;
        Options m_options;
        int m_fd = -1;
        bool m_existed = false;
        unsigned m_mode = 0;
        Failure m_failure;
    };

    // The reason of a system error number, in words.
    static QString reason(int code);
    // "Não foi possível gravar o arquivo X (disco cheio): ..." for a file
    // that existed (then kept) or not.
    static QString failureText(const QString &path, int code, bool existed);

    // What to do about a system error number, as a sentence (" Libere
    // espaço no disco e tente novamente."), or "" when there is nothing to say.
    static QString advice(int code);

    // The program's temporaries of `target` that lie beside it, with
    // SQLite's journals of them: ".<name>.verbalia-XXXXXX" and
    // ".<name>.verbalia-XXXXXX-journal", nothing else.
    static QStringList leftovers(const QString &target);
    // Removes those that interrupted writes left: not one that a write
    // under way holds, nor a journal whose temporary is still there. Gives
    // the files removed. Every write of `target` does it first.
    static QStringList removeLeftovers(const QString &target);

    // Tests: the commit of every file for which the hook gives an error
    // number fails with that number, as a full disk would make it fail.
    using Fault = std::function<int(const QString &path)>;
    static void setFault(Fault fault);
};
