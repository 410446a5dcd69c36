#include "core/platform/files/WholeFile.h"

#include "core/platform/base/FileAccess.h"
#include "core/platform/database/Err.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

WholeFile::Fault g_fault;

// Writes all of `size` bytes, or gives the error number.
int writeAll(int fd, const char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        done += n;
    }
    return 0;
}

// The folder's own entry of a renamed file reaches the disk too.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Puts `from` in the place of `to`; with `replace` false, fails with EEXIST
// when `to` exists, in one step.
int putInPlace(const QString &from, const QString &to, bool replace)
{
    const QByteArray a = QFile::encodeName(from);
    const QByteArray b = QFile::encodeName(to);
    if (replace)
        return std::rename(a.constData(), b.constData()) == 0 ? 0 : errno;
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without that rename: a second name, then the first one goes.
    if (::link(a.constData(), b.constData()) == 0) {
        ::unlink(a.constData());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    // Nor with second names (a shared folder of another system): the check
    // and the rename are then two steps.
    struct stat st;
    if (::lstat(b.constData(), &st) == 0)
        return EEXIST;
    return std::rename(a.constData(), b.constData()) == 0 ? 0 : errno;
}

// The mark of the program's temporaries, after the file's own name.
const QString kMark = QStringLiteral(".verbalia-");
const QString kJournal = QStringLiteral("-journal");

// The byte a temporary holds locked while its write is under way: far past
// any content, and apart from the bytes SQLite locks in a database written
// into it. An open file description's lock (not the process's): it stays
// while SQLite opens and closes the same file, and is seen from this
// process too.
constexpr off_t HeldByte = off_t(1) << 62;

bool holdWhileWriting(int fd)
{
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = HeldByte;
    fl.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

enum class Use {
    Free,     // nobody writes it: a leftover
    Held,     // a write under way holds it (ours, or SQLite's on a database)
    Unknown,  // the file system keeps no locks
};

// Whether anyone holds a lock on the file: a lock of the whole of it is
// refused while any other is held.
Use useOf(int fd)
{
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0)
        return Use::Free;
    return errno == EAGAIN || errno == EACCES ? Use::Held : Use::Unknown;
}

// Where locks tell nothing, a leftover is one nobody has touched for this long.
constexpr qint64 UntouchedSeconds = 24 * 60 * 60;

// Removes the leftover at `path` unless a write under way holds it.
bool removeIfLeft(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    bool left = false;
    struct stat st;
    switch (useOf(fd)) {
    case Use::Free: left = true; break;
    case Use::Held: left = false; break;
    case Use::Unknown:
        left = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::time(nullptr) - st.st_mtime > UntouchedSeconds;
        break;
    }
    // Removed while the lock is ours: no writer can take it meanwhile.
    const bool removed = left && ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

unsigned currentUmask()
{
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

unsigned modeOf(QFileDevice::Permissions p)
{
    unsigned m = 0;
    if (p & QFileDevice::ReadOwner)
        m |= S_IRUSR;
    if (p & QFileDevice::WriteOwner)
        m |= S_IWUSR;
    if (p & QFileDevice::ExeOwner)
        m |= S_IXUSR;
    if (p & QFileDevice::ReadGroup)
        m |= S_IRGRP;
    if (p & QFileDevice::WriteGroup)
        m |= S_IWGRP;
    if (p & QFileDevice::ExeGroup)
        m |= S_IXGRP;
    if (p & QFileDevice::ReadOther)
        m |= S_IROTH;
    if (p & QFileDevice::WriteOther)
        m |= S_IWOTH;
    if (p & QFileDevice::ExeOther)
        m |= S_IXOTH;
    return m;
}

}  // namespace

bool WholeFile::Failure::diskFull() const
{
    return code == ENOSPC || code == EDQUOT;
}

void WholeFile::Failure::raise() const
{
    Err::raise(diskFull() ? ErrorNumber::DiskFull : ErrorNumber::PathFileAccess, text);
}

QString WholeFile::reason(int code)
{
    switch (code) {
    case ENOSPC: return QStringLiteral("disco cheio");
    case EDQUOT: return QStringLiteral("disco cheio: a cota do seu usuário acabou");
    case EACCES:
    case EPERM: return QStringLiteral("sem permissão de gravação");
    case EROFS: return QStringLiteral("o disco é somente leitura");
    case ENOENT: return QStringLiteral("a pasta não existe");
    case ENOTDIR: return QStringLiteral("o caminho da pasta não é uma pasta");
    case EISDIR: return QStringLiteral("há uma pasta com esse nome");
    case EEXIST: return QStringLiteral("já existe um arquivo com esse nome");
    case EIO: return QStringLiteral("erro de gravação no disco");
    case ENAMETOOLONG: return QStringLiteral("o nome é longo demais");
    case EFBIG: return QStringLiteral("o arquivo ficaria grande demais");
    case EMFILE:
    case ENFILE: return QStringLiteral("arquivos abertos demais");
    default: return QStringLiteral("erro %1 do sistema: %2").arg(code).arg(QString::fromLocal8Bit(std::strerror(code)));
    }
}

QString WholeFile::advice(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral(" Libere espaço no disco e tente novamente.");
    case EACCES:
    case EPERM: return QStringLiteral(" Peça ao responsável pela informática que permita ao seu usuário gravar nele.");
    case EROFS:
        return QStringLiteral(" O disco (ou a pasta compartilhada) está montado só para leitura: peça ao responsável "
                              "pela informática que o libere para gravação.");
    case ENOENT: return QStringLiteral(" Verifique se a pasta existe.");
    default: return QString();
    }
}

QString WholeFile::failureText(const QString &path, int code, bool existed)
{
    QString text = QStringLiteral("Não foi possível gravar o arquivo %1 (%2)")
                       .arg(QDir::toNativeSeparators(path), reason(code));
    text += existed ? QStringLiteral(": ele continua como estava.") : QStringLiteral(".");
    return text + advice(code);
}

QStringList WholeFile::leftovers(const QString &target)
{
    const QFileInfo info(target);
    const QRegularExpression own(QStringLiteral("^\\.%1%2[A-Za-z0-9]{6}(%3)?$")
                                     .arg(QRegularExpression::escape(info.fileName()),
                                          QRegularExpression::escape(kMark), kJournal));
    QStringList out;
    const QDir folder = info.absoluteDir();
    const QStringList names = folder.entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (own.match(name).hasMatch() && !QFileInfo(folder.filePath(name)).isSymLink())
            out << folder.filePath(name);
    }
    return out;
}

QStringList WholeFile::removeLeftovers(const QString &target)
{
    QStringList removed;
    const QStringList found = leftovers(target);
    for (const QString &path : found) {
        if (!path.endsWith(kJournal) && removeIfLeft(path))
            removed << path;
    }
    // A journal goes with its temporary.
    for (const QString &path : found) {
        if (path.endsWith(kJournal) && !QFileInfo::exists(path.chopped(kJournal.size())) && removeIfLeft(path))
            removed << path;
    }
    return removed;
}

void WholeFile::setFault(Fault fault)
{
    g_fault = std::move(fault);
}

bool WholeFile::write(const QString &path, const QByteArray &bytes, Failure *failure)
{
    return write(path, bytes, failure, Options());
}

bool WholeFile::write(const QString &path, const QByteArray &bytes, Failure *failure, const Options &options)
{
    Temporary temp(path, options);
    const bool ok = temp.write(bytes) && temp.commit();
    if (!ok && failure)
        *failure = temp.failure();
    return ok;
}

// ---------------------------------------------------------------- the temporary

WholeFile::Temporary::Temporary(const QString &target)
    : Temporary(target, Options())
{
}

WholeFile::Temporary::Temporary(const QString &target, const Options &options)
    : m_options(options)
{
    // A link is followed: the file it names is the one written.
    const QFileInfo link(target);
    m_target = link.isSymLink() ? link.symLinkTarget() : link.absoluteFilePath();
    const QFileInfo info(m_target);
    struct stat st;
    m_existed = ::stat(QFile::encodeName(m_target).constData(), &st) == 0;
    if (m_existed) {
        if (S_ISDIR(st.st_mode)) {
            fail(EISDIR);
            return;
        }
        if (m_options.existing == Existing::Refuse) {
            fail(EEXIST);
            return;
        }
        // Renaming would also replace a read-only file: refuse that as the write it is.
        if (!FileAccess::canWrite(m_target)) {
            fail(EACCES);
            return;
        }
        m_mode = st.st_mode & 07777;
    } else {
        m_mode = m_options.newFile == NewFile::OwnerOnly ? (S_IRUSR | S_IWUSR) : (0666 & ~currentUmask());
    }
    if (m_options.permissions)
        m_mode = modeOf(*m_options.permissions);

    removeLeftovers(m_target);
    const QString pattern = info.absoluteDir().filePath(QStringLiteral(".") + info.fileName() + kMark
                                                        + QStringLiteral("XXXXXX"));
    for (int attempt = 0;; ++attempt) {
        QByteArray name = QFile::encodeName(pattern);
        m_fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (m_fd < 0) {
            fail(errno);
            return;
        }
        // Held from now on; where the file system keeps no locks, the
        // leftovers' age tells instead.
        holdWhileWriting(m_fd);
        // Another writer's cleaning could have taken it before the lock:
        // then another one.
        struct stat mine;
        struct stat there;
        if (::fstat(m_fd, &mine) == 0 && ::lstat(name.constData(), &there) == 0 && mine.st_dev == there.st_dev
            && mine.st_ino == there.st_ino) {
            m_path = QFile::decodeName(name);
            return;
        }
        ::close(m_fd);
        m_fd = -1;
        if (attempt == 3) {
            fail(EEXIST);
            return;
        }
    }
}

WholeFile::Temporary::~Temporary()
{
    discard();
}

void WholeFile::Temporary::discard()
{
    if (!m_path.isEmpty()) {
        ::unlink(QFile::encodeName(m_path).constData());
        // SQLite's journal of a database written into it.
        ::unlink(QFile::encodeName(m_path + kJournal).constData());
    }
    m_path.clear();
    // Closed last: the lock shows the write under way until it is gone.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool WholeFile::Temporary::fail(int code)
{
    m_failure.code = code;
    m_failure.reason = reason(code);
    m_failure.text = failureText(m_target, code, m_existed);
    discard();
    return false;
}

bool WholeFile::Temporary::write(const QByteArray &bytes)
{
    if (m_fd < 0)
        return false;
    const int code = writeAll(m_fd, bytes.constData(), bytes.size());
    return code == 0 || fail(code);
}

bool WholeFile::Temporary::commit()
{
    if (m_path.isEmpty())
        return false;
    // Another writer may have put a file of its own at the temporary's
    // name: the checks are made on what is there now. The temporary's own
    // descriptor stays open, holding the lock, until the file is in place.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    int code = g_fault ? g_fault(m_target) : 0;
    // What was written through the temporary's own descriptor (a network
    // folder may tell a full disk only now), then what is there.
    if (code == 0 && m_fd >= 0 && ::fsync(m_fd) != 0)
        code = errno;
    if (code == 0 && ::fsync(fd) != 0)
        code = errno;
    if (code == 0 && ::fchmod(fd, mode_t(m_mode)) != 0)
        code = errno;
    if (::close(fd) != 0 && code == 0)
        code = errno;
    if (code == 0)
        code = putInPlace(m_path, m_target, m_options.existing == Existing::Replace);
    if (code != 0)
        return fail(code);
    m_path.clear();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    syncFolder(QFileInfo(m_target).absolutePath());
    return true;
}
