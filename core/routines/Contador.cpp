#include "core/routines/Contador.h"

#include "core/platform/base/Clock.h"
#include "core/platform/base/Formats.h"
#include "core/platform/database/Err.h"
#include "core/platform/desktop/Dialogs.h"
#include "core/platform/files/IniFile.h"
#include "core/platform/files/WholeFile.h"
#include "core/routines/Avisos.h"
#include "core/routines/Rotinas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>

#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kSecao = QStringLiteral("Contador");

// The leading digits of a text as a number; none counts as 0.
qint64 leadingNumber(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype n = 0;
    while (n < t.size() && n < 9 && t.at(n).isDigit())
        ++n;
    return n == 0 ? 0 : t.left(n).toLongLong();
}

std::optional<int> yearOf(const QString &text)
{
    bool ok = false;
    const int year = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return year;
}

// Why the lock file could not be made (QLockFile keeps no reason of its
// own for a full disk): the system's error number of making a file of the
// same few bytes in its place again, 0 when that works now.
int causaDoBloqueio(const QString &lockPath)
{
    const QByteArray nome = QFile::encodeName(lockPath);
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST ? 0 : errno;
    // About what a lock holds: its process, program and computer.
    const QByteArray bytes(64, ' ');
    int codigo = 0;
    const ssize_t escritos = ::write(fd, bytes.constData(), size_t(bytes.size()));
    if (escritos < 0)
        codigo = errno;
    else if (escritos < bytes.size())
        codigo = ENOSPC;
    if (codigo == 0 && ::fsync(fd) != 0)
        codigo = errno;
    ::close(fd);
    ::unlink(nome.constData());
    return codigo;
}

bool takeLock(QLockFile &lock, const QString &arquivo)
{
    if (lock.tryLock(Contador::LockTimeoutMs))
        return true;
    const QString nome = QDir::toNativeSeparators(arquivo);
    if (lock.error() == QLockFile::LockFailedError) {
        Err::raise(ErrorNumber::PermissionDenied,
                   QStringLiteral("O arquivo do contador %1 está em uso por outra janela ou outro "
                                  "computador. Tente novamente em alguns instantes.")
                       .arg(nome));
        return false;
    }
    const int codigo = causaDoBloqueio(Contador::lockPath(QDir::fromNativeSeparators(arquivo)));
    if (codigo == 0) {
        Err::raise(ErrorNumber::PathFileAccess,
                   QStringLiteral("Não foi possível bloquear o arquivo do contador %1: verifique se a "
                                  "pasta dele existe e pode ser gravada.")
                       .arg(nome));
        return false;
    }
    // In the words every other file of the program is told in.
    WholeFile::Failure falha;
    falha.code = codigo;
    falha.reason = WholeFile::reason(codigo);
    falha.text = QStringLiteral("Não foi possível bloquear o arquivo do contador %1 (%2): nada foi gravado.")
                     .arg(nome, falha.reason)
        + WholeFile::advice(codigo);
    falha.raise();
    return false;
}

}  // namespace

QString Contador::lockPath(const QString &arquivo)
{
    return QDir::fromNativeSeparators(arquivo) + QStringLiteral(".lock");
}

bool Zera_Contador(const QString &ano, const QString &valor, const QString &arquivo)
{
    // One write: a year never stands with another year's sequence.
    return Grava_INI(arquivo, {{kSecao, QStringLiteral("ano"), ano}, {kSecao, QStringLiteral("number"), valor}});
}

void Novo_item(QLineEdit *target, const QString &arquivo)
{
    const QString origem = QStringLiteral("Função Novo_item");
    const QString file = QDir::fromNativeSeparators(arquivo);
    const int anoAtual = Clock::today().year();

    // A file that is there but cannot be read (its permissions, a folder in
    // its place) is told as such, in the words of every settings file.
    QString porque;
    if (!IniFile::readable(file, &porque)) {
        Mostra_Erro(target, ErrorNumber::PathFileAccess, Texto_Arquivo_Ilegivel(arquivo, porque), origem);
        return;
    }
    if (!QFileInfo(file).isFile()) {
        Mostra_Erro(target,
                    ErrorNumber::FileNotFound,
                    QStringLiteral("Arquivo do contador não encontrado: %1").arg(QDir::toNativeSeparators(arquivo)),
                    origem);
        return;
    }
    std::optional<int> ano = yearOf(Ler_INI(QStringLiteral("contador"), QStringLiteral("ano"), file));
    if (!ano) {
        Mostra_Erro(target,
                    ErrorNumber::TypeMismatch,
                    QStringLiteral("Tipos incompatíveis: o ano do arquivo do contador %1 está vazio ou não "
                                   "é um número.")
                        .arg(QDir::toNativeSeparators(arquivo)),
                    origem);
        return;
    }
    if (anoAtual > *ano) {
        // A new year: restart the sequence, unless another window or
        // machine did so meanwhile.
        QLockFile lock(Contador::lockPath(file));
        if (!takeLock(lock, arquivo)) {
            Mostra_Erro(target, origem);
            return;
        }
        const std::optional<int> agora = yearOf(Ler_INI(kSecao, QStringLiteral("ano"), file));
        if ((!agora || anoAtual > *agora)
            && !Zera_Contador(QString::number(anoAtual), QStringLiteral("0"), file)) {
            Mostra_Erro(target, origem);
            return;
        }
        ano = yearOf(Ler_INI(kSecao, QStringLiteral("ano"), file));
    }
    if (!ano || anoAtual < *ano) {
        Dialogs::message(target,
                         QStringLiteral("Erro no relógio do micro ou o arquivo INI está adulterado."), Msg::OKOnly);
        return;
    }
    const qint64 proximo = leadingNumber(Ler_INI(kSecao, QStringLiteral("number"), file)) + 1;
    if (proximo > Contador::MaxSequencia) {
        Dialogs::message(target,
                         QStringLiteral("Não há mais números de processo para %1: as %2 requisições do ano já "
                                        "foram numeradas.")
                             .arg(anoAtual)
                             .arg(Contador::MaxSequencia),
                         Msg::OKOnly | Msg::Exclamation, QStringLiteral("Aviso"));
        return;
    }
    target->setText(Fmt::zeros(proximo, 4) + Fmt::zeros(anoAtual % 100, 2));
}

qint64 Ultima_Sequencia(int anoDoisDigitos, const QString &arquivo)
{
    const QString file = QDir::fromNativeSeparators(arquivo);
    const std::optional<int> ano = yearOf(Ler_INI(kSecao, QStringLiteral("ano"), file));
    if (!ano || *ano % 100 != anoDoisDigitos)
        return 0;
    return leadingNumber(Ler_INI(kSecao, QStringLiteral("number"), file));
}

bool Grava_Contador(qint64 processo, const QString &arquivo)
{
    const qint64 sequencia = processo / 100;
    const int yy = int(processo % 100);
    if (processo <= 0 || sequencia < 1 || sequencia > Contador::MaxSequencia) {
        Err::raise(ErrorNumber::InvalidCall, QStringLiteral("Número de processo inválido: %1.").arg(processo));
        return false;
    }
    const QString file = QDir::fromNativeSeparators(arquivo);
    QLockFile lock(Contador::lockPath(file));
    if (!takeLock(lock, arquivo))
        return false;

    const std::optional<int> ano = yearOf(Ler_INI(kSecao, QStringLiteral("ano"), file));
    const int anoAtual = Clock::today().year();
    if (ano && *ano % 100 == yy) {
        // The counter's own year: only forwards.
        if (leadingNumber(Ler_INI(kSecao, QStringLiteral("number"), file)) >= sequencia)
            return true;
        return Grava_INI(kSecao, QStringLiteral("number"), Fmt::zeros(sequencia, 4), file);
    }
    if (anoAtual % 100 == yy && (!ano || *ano < anoAtual)) {
        // The counter still holds an earlier year (or none): the number
        // belongs to the current one.
        return Zera_Contador(QString::number(anoAtual), Fmt::zeros(sequencia, 4), file);
    }
    // The counter has moved on to a later year: this number is of the past.
    return true;
}
