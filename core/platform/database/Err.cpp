/*
 * Keeps the program's one pending error (its number, description and source, plus the SQLite code
 * and text behind it) in file-level state, and turns SQLite result codes into that error and into
 * Portuguese messages for the user. raiseSql takes a Qt driver error, recovers the fullest SQLite
 * code it can from the error or from the connection, and passes it to raiseSqlite. raiseSqlite
 * maps the primary code to an ErrorNumber or keeps the code itself. Each raise replaces the whole
 * previous error, clear() empties it, and the readers return whatever the last raise left;
 * messages name the open database through Database::path().
 */
#include "core/platform/database/Err.h"

#include "core/platform/base/FileAccess.h"
#include "core/platform/database/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>

#include <sqlite3.h>

namespace {
// The pending error: each raise sets all five, so they describe a single failure.
int g_number = 0;
QString g_description;
QString g_source;
int g_engineCode = 0;
QString g_engineText;

const QString kSqlite = QStringLiteral("SQLite");

// A database, for the sentences that name it.
QString nomeDoBanco(const QString &path)
{
    // An empty path reads in the sentence as the program's own database.
    return path.isEmpty() ? QStringLiteral("do programa") : QDir::toNativeSeparators(path);
}

// A database file (or its folder, where SQLite writes its journal) that can
// no longer be written: opened for writing, it was made read-only since.
bool folderNowReadOnly()
{
    // Uses the path kept by the last successful open; with no database open, there is nothing to
    // judge.
    const QString path = Database::path();
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.absoluteDir().exists()
        && (!FileAccess::canWrite(info.absoluteFilePath()) || !FileAccess::canWrite(info.absolutePath()));
}

// "no such table: X" names what is missing: the name is worth keeping.
QString missingObject(const QString &engineText)
{
    // Only names made of letters, digits, '_' and '.' are captured, so "no such column: t.nome"
    // gives " (falta o campo t.nome)".
    static const QRegularExpression re(QStringLiteral("^no such (table|column): *([A-Za-z0-9_.]+)"));
    const QRegularExpressionMatch m = re.match(engineText);
    if (!m.hasMatch())
        return QString();
    return m.captured(1) == QLatin1String("table") ? QStringLiteral(" (falta a tabela %1)").arg(m.captured(2))
                                                   : QStringLiteral(" (falta o campo %1)").arg(m.captured(2));
}

Err::Constraint constraintOf(int code)
{
    // Only the primary code SQLITE_CONSTRAINT counts; the extended code then picks the kind, and a
    // bare SQLITE_CONSTRAINT (19, no extended part) falls to Other.
    if ((code & 0xff) != SQLITE_CONSTRAINT)
        return Err::Constraint::None;
    switch (code) {
    case SQLITE_CONSTRAINT_FOREIGNKEY: return Err::Constraint::ForeignKey;
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID: return Err::Constraint::Unique;
    case SQLITE_CONSTRAINT_NOTNULL: return Err::Constraint::NotNull;
    case SQLITE_CONSTRAINT_CHECK:
    case SQLITE_CONSTRAINT_DATATYPE: return Err::Constraint::Check;
    default: return Err::Constraint::Other;
    }
}

// An engine's text without its code: the code whose text it is, else -1.
int codeOfText(const QString &text)
{
    // Compares the text with SQLite's own text for each primary code from 1 to SQLITE_WARNING,
    // e.g. "database is locked" gives SQLITE_BUSY (5). Only primary codes can be found this way,
    // and an empty text matches none.
    if (text.isEmpty())
        return -1;
    for (int code = 1; code <= SQLITE_WARNING; ++code) {
        if (text == QString::fromUtf8(sqlite3_errstr(code)))
            return code;
    }
    return -1;
}

}  // namespace

QString Err::programSource()
{
    return QStringLiteral("Verbalia");
}

void Err::raise(ErrorNumber number, const QString &description, const QString &source)
{
    raise(int(number), description, source);
}

void Err::raise(int number, const QString &description, const QString &source)
{
    g_number = number;
    g_description = description;
    // A source left empty becomes the program's own. The engine code and text are cleared, so that
    // constraint() and engineText() do not report an earlier SQLite failure.
    g_source = source.isEmpty() ? programSource() : source;
    g_engineCode = 0;
    g_engineText.clear();
}

void Err::raiseSql(const QSqlError &error)
{
    bool ok = false;
    // toInt(&ok) fails on an empty or non-numeric native code; that case and 0 both mean the
    // driver kept no code.
    int n = error.nativeErrorCode().toInt(&ok);
    QString text = error.databaseText();
    // Falls back to the driver's text when the engine gave none, so the stored text is empty only
    // when both are.
    if (text.isEmpty())
        text = error.text();
    if (!ok || n == 0) {
        // Some of the driver's errors (a failed COMMIT) carry SQLite's text
        // without its code: the text tells the code.
        n = codeOfText(error.databaseText());
    } else if (sqlite3 *h = Database::handle()) {
        // The driver keeps the primary code; the connection still holds
        // the extended one of the statement that failed (which rule of the
        // table it broke).
        const int extended = sqlite3_extended_errcode(h);
        // The extended code is taken only when its low byte matches the driver's primary code, so
        // an extended code of another kind is not mixed in: driver 19 with extended 787
        // (SQLITE_CONSTRAINT_FOREIGNKEY) gives 787.
        if ((extended & 0xff) == (n & 0xff))
            n = extended;
    }
    raiseSqlite(n, text);
}

void Err::raiseSqlite(int code, const QString &text)
{
    // Switches on the primary code; the full code is stored only after the raise.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: raise(ErrorNumber::DatabaseInUse, Database::inUseText(), kSqlite); break;
    case SQLITE_READONLY: raise(ErrorNumber::DatabaseReadOnly, sqliteText(code, text), kSqlite); break;
    case SQLITE_FULL: raise(ErrorNumber::DiskFull, Database::fullText(Database::path()), kSqlite); break;
    case SQLITE_CANTOPEN:
        // The journal could not be made beside the file: its folder (or
        // the file) was made read-only after the opening.
        if (folderNowReadOnly()) {
            raise(ErrorNumber::DatabaseReadOnly, Database::readOnlyText(Database::path()), kSqlite);
            break;
        }
        raise(code & 0xff, sqliteText(code, text), kSqlite);
        break;
    // Negative codes, such as -1 from codeOfText when no text matched, are kept as they are;
    // others are cut to the primary code, so 2067 (SQLITE_CONSTRAINT_UNIQUE) raises 19.
    default: raise(code < 0 ? code : code & 0xff, sqliteText(code, text), kSqlite);
    }
    // Set after raise(), which clears both fields, so that constraint() and engineText() see this
    // failure's full code and text.
    g_engineCode = code;
    g_engineText = text;
}

QString Err::sqliteReason(int code)
{
    // A short phrase for the primary code, meant to sit inside a longer sentence such as open()'s
    // unrecognised-format message; unknown positive codes show their number, while zero and
    // negative codes do not.
    switch (code & 0xff) {
    case SQLITE_PERM:
    case SQLITE_AUTH: return QStringLiteral("sem permissão de acesso");
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("está em uso por outro computador");
    case SQLITE_NOMEM: return QStringLiteral("falta memória no computador");
    case SQLITE_READONLY: return QStringLiteral("somente leitura");
    case SQLITE_ABORT:
    case SQLITE_INTERRUPT: return QStringLiteral("a operação foi interrompida");
    case SQLITE_IOERR: return QStringLiteral("erro de leitura ou gravação no disco");
    case SQLITE_CORRUPT: return QStringLiteral("está danificado");
    case SQLITE_FULL: return QStringLiteral("disco cheio");
    case SQLITE_CANTOPEN: return QStringLiteral("não foi possível abri-lo");
    case SQLITE_PROTOCOL: return QStringLiteral("as travas da pasta compartilhada falharam");
    case SQLITE_SCHEMA: return QStringLiteral("a estrutura do banco de dados mudou durante a operação");
    case SQLITE_TOOBIG: return QStringLiteral("um valor grande demais");
    case SQLITE_CONSTRAINT: return QStringLiteral("uma regra do cadastro não foi obedecida");
    case SQLITE_MISMATCH: return QStringLiteral("um valor de tipo errado");
    case SQLITE_NOLFS: return QStringLiteral("o arquivo ficou grande demais para o disco");
    case SQLITE_NOTADB: return QStringLiteral("não é um banco de dados");
    case SQLITE_ERROR: return QStringLiteral("não tem a forma que este programa espera");
    default:
        return code > 0 ? QStringLiteral("falha interna do banco de dados, erro %1").arg(code)
                        : QStringLiteral("falha interna do banco de dados");
    }
}

QString Err::sqliteText(int code, const QString &engineText)
{
    // Names the database open now; sqliteTextFor takes the path of another connection instead.
    return sqliteTextFor(Database::path(), code, engineText);
}

QString Err::sqliteTextFor(const QString &databasePath, int code, const QString &engineText)
{
    const QString banco = nomeDoBanco(databasePath);
    // Every message says that nothing was changed, and the damaged and not-a-database cases also
    // ask for the last backup to be restored.
    const QString nada = QStringLiteral(" Nada foi alterado.");
    const QString restaure = QStringLiteral(" Peça a todos que saiam do programa e restaure a última cópia de "
                                            "segurança do banco de dados (\"Backup de Dados\").");
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Database::inUseText();
    case SQLITE_READONLY:
        // Among the read-only codes, only SQLITE_READONLY_DBMOVED gets its own message; every
        // other one reads as the general read-only text.
        if (code == SQLITE_READONLY_DBMOVED)
            return QStringLiteral("O banco de dados %1 (ou a pasta dele) foi movido, renomeado ou apagado enquanto o "
                                  "programa o usava.")
                       .arg(banco)
                + nada
                + QStringLiteral(" Feche o programa, verifique onde o banco de dados está e abra o programa de novo.");
        return Database::readOnlyText(databasePath);
    case SQLITE_FULL: return Database::fullText(databasePath);
    case SQLITE_ERROR:
        return QStringLiteral("O banco de dados %1 não tem a forma que este programa espera%2: ele pode ser de outra "
                              "versão do programa ou ter sido alterado por outra ferramenta.")
                   .arg(banco, missingObject(engineText))
            + nada
            + QStringLiteral(" Peça ao responsável pela informática que confira o arquivo ou restaure a última "
                             "cópia de segurança (\"Backup de Dados\").");
    case SQLITE_PERM:
        return QStringLiteral("O sistema negou o acesso ao banco de dados %1 (sem permissão).").arg(banco) + nada
            + QStringLiteral(" Peça ao responsável pela informática que devolva ao seu usuário a permissão de ler e "
                             "gravar o arquivo e a pasta dele.");
    case SQLITE_AUTH:
        return QStringLiteral("O banco de dados %1 negou a autorização para esta operação.").arg(banco) + nada
            + QStringLiteral(" Peça ao responsável pela informática que verifique o acesso ao banco de dados.");
    case SQLITE_ABORT:
    case SQLITE_INTERRUPT:
        return QStringLiteral("A operação no banco de dados foi interrompida antes do fim e desfeita.") + nada
            + QStringLiteral(" Tente novamente.");
    case SQLITE_NOMEM:
        return QStringLiteral("Falta memória no computador para concluir a operação no banco de dados.") + nada
            + QStringLiteral(" Feche outros programas e tente novamente.");
    case SQLITE_IOERR:
        return QStringLiteral("Erro de leitura ou gravação no disco ao usar o banco de dados %1: o disco, a rede ou a "
                              "pasta compartilhada falhou.")
                   .arg(banco)
            + nada
            + QStringLiteral(" Verifique a conexão com o servidor e tente novamente; se o erro continuar, peça ao "
                             "responsável pela informática que verifique o disco.");
    case SQLITE_CORRUPT:
        return QStringLiteral("O banco de dados %1 está danificado.").arg(banco) + nada + restaure;
    case SQLITE_NOTADB:
        return QStringLiteral("O arquivo %1 não é mais um banco de dados: ele foi substituído ou danificado.")
                   .arg(banco)
            + nada + restaure;
    case SQLITE_CANTOPEN:
        return QStringLiteral("Não foi possível abrir o banco de dados %1 nem gravar ao lado dele o arquivo de "
                              "controle de que ele precisa: a pasta dele pode não existir mais, estar fora do alcance "
                              "(a rede) ou não poder mais ser gravada.")
                   .arg(banco)
            + nada
            + QStringLiteral(" Verifique a conexão com a pasta do banco de dados e tente novamente; se o erro "
                             "continuar, peça ao responsável pela informática que confira a pasta.");
    case SQLITE_PROTOCOL:
        return QStringLiteral("O banco de dados %1 não pôde ser bloqueado para a operação: as travas da pasta "
                              "compartilhada falharam.")
                   .arg(banco)
            + nada + QStringLiteral(" Tente novamente em instantes.");
    case SQLITE_SCHEMA:
        return QStringLiteral("A estrutura do banco de dados mudou durante a operação (outro computador a alterou).")
            + nada + QStringLiteral(" Tente novamente.");
    case SQLITE_TOOBIG:
        return QStringLiteral("Um texto ou valor é grande demais para o banco de dados.") + nada
            + QStringLiteral(" Encurte o que foi digitado e tente novamente.");
    case SQLITE_MISMATCH:
        return QStringLiteral("Um valor não é do tipo que o banco de dados espera (um texto onde deve haver um "
                              "número).")
            + nada + QStringLiteral(" Confira os dados digitados.");
    case SQLITE_NOLFS:
        return QStringLiteral("O banco de dados %1 ficou grande demais para o disco onde está.").arg(banco) + nada
            + QStringLiteral(" Peça ao responsável pela informática que o mude para outro disco.");
    case SQLITE_CONSTRAINT:
        // A trigger's RAISE carries the words of whoever wrote the rule.
        if (code == SQLITE_CONSTRAINT_TRIGGER && !engineText.trimmed().isEmpty())
            return engineText;
        // Other constraint failures get a fixed message chosen by the extended code; a trigger
        // with blank text reaches the default message here.
        switch (constraintOf(code)) {
        case Constraint::ForeignKey:
            return QStringLiteral("O banco de dados recusou a operação porque ela desfaria a ligação entre cadastros: "
                                  "um registro ligado a outro que não existe, ou a exclusão de um registro que outros "
                                  "ainda usam.")
                + nada + QStringLiteral(" Confira o cadastro ligado a este.");
        case Constraint::Unique:
            return QStringLiteral("O banco de dados recusou a gravação porque já existe um registro com um valor que "
                                  "não pode se repetir.")
                + nada + QStringLiteral(" Confira os dados digitados.");
        case Constraint::NotNull:
            return QStringLiteral("O banco de dados recusou a gravação porque falta um dado obrigatório.") + nada
                + QStringLiteral(" Preencha os campos obrigatórios e tente novamente.");
        case Constraint::Check:
            return QStringLiteral("O banco de dados recusou a gravação porque um dos valores está fora do permitido.")
                + nada + QStringLiteral(" Confira os dados digitados.");
        default:
            return QStringLiteral("O banco de dados recusou a gravação porque ela não obedece às regras do cadastro.")
                + nada + QStringLiteral(" Confira os dados digitados.");
        }
    default:
        // An unhandled code shows its full number only when positive, e.g. 2 gives " (erro 2)",
        // while -1 shows none.
        return QStringLiteral("O banco de dados %1 encontrou uma falha interna%2 e a operação não foi feita.")
                   .arg(banco, code > 0 ? QStringLiteral(" (erro %1)").arg(code) : QString())
            + nada + QStringLiteral(" Feche o programa, abra-o de novo e tente outra vez.");
    }
}

Err::Constraint Err::constraint()
{
    // None when the last raise had no SQLite code behind it.
    return g_engineCode == 0 ? Constraint::None : constraintOf(g_engineCode);
}

QString Err::engineText()
{
    return g_engineText;
}

int Err::number()
{
    return g_number;
}

QString Err::description()
{
    return g_description;
}

QString Err::source()
{
    return g_source;
}

void Err::clear()
{
    // Resets all five fields to the same empty state as at program start.
    g_number = 0;
    g_description.clear();
    g_source.clear();
    g_engineCode = 0;
    g_engineText.clear();
}
