#pragma once

#include <QString>
#include <QVariantList>

#include <memory>

// Faults the tests put in the program's way: files that cannot be read and
// a database that another computer holds.
namespace Faults {

// Makes an existing settings file unreadable in one of three ways:
//  "sem permissão": no read permission (a user who may not read it);
//  "pasta": a folder in its place;
//  "não é texto": its contents turned into UTF-16, which holds NUL bytes.
// False when the way does not work here (root reads any file whatever its
// permissions): the test then skips that case.
bool makeUnreadable(const QString &path, const QString &how);

// The ways of makeUnreadable, for the tests' tables.
QStringList unreadableWays();

// Damages a database file in use, as a failing disk or a copy over it
// while the program runs does: every page but the first (the header and
// the list of tables), or only the first page of the table `table`,
// overwritten with garbage, and the header's change counter moved on, so
// that a connection open on it reads the pages again and meets the damage
// ("database disk image is malformed"). False when the file could not be
// written.
bool damageDatabase(const QString &path, const QString &table = QString());

// A second connection to a database file holding `BEGIN EXCLUSIVE`, as
// another computer writing to a shared file does: nobody else can read or
// write the file until it is released (or the object is dropped).
class ExclusiveLock
{
public:
    explicit ExclusiveLock(const QString &databasePath);
    ~ExclusiveLock();
    ExclusiveLock(const ExclusiveLock &) = delete;
    ExclusiveLock &operator=(const ExclusiveLock &) = delete;

    bool held() const;
    void release();

private:
    struct Data;
    std::unique_ptr<Data> d;
};

// A second connection to a database file, as another computer running the
// program on the same shared file: its statements change rows behind the
// back of the program's own connection (foreign keys on, as the program
// has them).
class OtherComputer
{
public:
    explicit OtherComputer(const QString &databasePath);
    ~OtherComputer();
    OtherComputer(const OtherComputer &) = delete;
    OtherComputer &operator=(const OtherComputer &) = delete;

    // Runs one statement with positional values (whole numbers, reals,
    // texts, NULL); false, with the reason in error(), when it fails.
    bool exec(const QString &sql, const QVariantList &values = {});
    QString error() const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};

// A small disk of its own (a tmpfs of `size`, "256k"), as an office's
// nearly full one or one mounted read-only; made only where the tests run
// as the administrator, as CI runs them (mounted() says, why() says why
// not).
class SmallDisk
{
public:
    explicit SmallDisk(const QString &size);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const;
    QString why() const;
    QString path() const;
    QString file(const QString &name) const;

    // Takes all of the room left but `left` bytes (a file "enchimento").
    bool fill(qint64 left);
    // Mounts it again read-only, as a disk that turned read-only.
    bool makeReadOnly();

private:
    struct Data;
    std::unique_ptr<Data> d;
};

}  // namespace Faults
