/*
 * Writes and reads the expense-line text file. To write, Linhas_Da_Lista takes the lines from a
 * list, Texto_Arquivo_Despesas joins their six fields with ";" and ends each line with CR LF in
 * Windows-1252, and Grava_Arquivo_Despesas writes the result whole. To read, Le_Arquivo_Despesas
 * decodes the bytes, unifies line endings and checks each line field by field. A line stops at its
 * first failed check and is listed once among the failures; otherwise it is kept. Texto_Falhas
 * turns the failures into the text of a message.
 */
#include "advances/accounting/ArquivoDespesas.h"

#include "advances/accounting/cPrestContas.h"
#include "advances/advance/cAdiantamento.h"
#include "core/platform/base/Formats.h"
#include "core/platform/database/Err.h"
#include "core/platform/files/IniFile.h"
#include "core/platform/files/WholeFile.h"
#include "core/platform/lists/ListView.h"
#include "core/routines/Numeros.h"
#include "core/routines/ProgramFolder.h"
#include "core/routines/Valores.h"

#include <QDir>
#include <QHash>

namespace {

constexpr int Campos = 6;

// A field as it may stand in the file: no separator, no line break.
QString campo(const QString &texto)
{
    QString t = texto;
    for (QChar &c : t) {
        // Each character is replaced one for one, so a field keeps its place: "A;B" becomes "A B"
        // instead of splitting into two fields.
        if (c == u';' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return t;
}

QDate leData(const QString &texto)
{
    const QString t = texto.trimmed();
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    // The second format also accepts dates without leading zeros, such as 5/3/2014.
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    return d;
}

}  // namespace

QByteArray Texto_Arquivo_Despesas(const QList<LinhaArquivo> &linhas)
{
    QString texto;
    for (const LinhaArquivo &l : linhas) {
        // Only the free-text fields go through campo. The empenho, date and amount are formatted
        // by the program and cannot hold ";".
        texto += QStringList{campo(l.seq), Formata_Empenho(l.empenho), Fmt::date(l.data), campo(l.ordem),
                             campo(l.historico), l.valor.toString()}
                     .join(u';');
        // Ending the last line too leaves an empty piece after the final break, which the reader
        // drops.
        texto += QLatin1String("\r\n");
    }
    return IniFile::encodeWindows1252(texto);
}

bool Grava_Arquivo_Despesas(const QString &caminho, const QList<LinhaArquivo> &linhas)
{
    WholeFile::Failure falha;
    if (WholeFile::write(caminho, Texto_Arquivo_Despesas(linhas), &falha))
        return true;
    // Leaves the error pending in Err, naming the file and the reason.
    falha.raise();
    return false;
}

QList<LinhaArquivo> Linhas_Da_Lista(const ListView *lista, qint64 empenho, const ColunasDespesa &c)
{
    QList<LinhaArquivo> linhas;
    for (int i = 0; i < lista->count(); ++i) {
        const ListRow r = lista->row(i);
        // Date and amount come from the sort values, a QDate and whole units, not from the text as
        // the list shows it.
        linhas.append({r.text(c.seq), empenho, r.data(c.data, ListItem::SortRole).toDate(), r.text(c.ordem),
                       r.text(c.historico), Money::fromUnits(r.data(c.valor, ListItem::SortRole).toLongLong())});
    }
    return linhas;
}

LeituraArquivo Le_Arquivo_Despesas(const QByteArray &bytes,
                                   const std::function<std::optional<bool>(qint64)> &empenhoExiste)
{
    LeituraArquivo out;
    QString texto = IniFile::decode(bytes);
    // CR LF is replaced first, so "a\r\nb" counts as one break and not two; any lone CR left over
    // is a break too.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(u'\r', u'\n');
    QStringList linhas = texto.split(u'\n');
    // Removes the empty piece after a final line ending.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();  // what follows the last line's ending

    // Caches each empenho's look-up, so empenhoExiste is called only once for each empenho.
    QHash<qint64, bool> existe;
    qint64 empenhoDoArquivo = 0;  // the empenho of the first good line
    int numeroPrimeira = 0;
    for (int n = 0; n < linhas.size(); ++n) {
        // Counted from 1 over every line, blank ones included, so the number matches a text
        // editor's line count.
        const int numero = n + 1;
        const QString &linha = linhas[n];
        if (linha.trimmed().isEmpty())
            continue;
        const auto falha = [&](const QString &motivo) { out.falhas.append({numero, motivo}); };
        const QStringList f = linha.split(u';');
        bool sobra = false;
        // Extra fields are accepted only when blank: "a;b;c;d;e;f;" splits into seven and passes,
        // while "a;b;c;d;e;f;x" fails.
        for (qsizetype i = Campos; i < f.size(); ++i)
            sobra = sobra || !f[i].trimmed().isEmpty();
        if (f.size() < Campos || sobra) {
            falha(QStringLiteral("tem %1 campos; cada linha deve ter %2 campos separados por \";\".")
                      .arg(f.size())
                      .arg(Campos));
            continue;
        }
        LinhaArquivo l;
        l.seq = f[0];
        l.ordem = f[3];
        l.historico = f[4];
        const std::optional<qint64> empenho = Le_Numero(f[1]);
        if (!empenho || *empenho <= 0) {
            falha(QStringLiteral("o empenho \"%1\" não é um número de empenho.").arg(f[1].trimmed()));
            continue;
        }
        l.empenho = *empenho;
        l.data = leData(f[2]);
        if (!l.data.isValid()) {
            falha(QStringLiteral("a data \"%1\" não é uma data válida.").arg(f[2].trimmed()));
            continue;
        }
        const LeituraValor valor = Le_Valor(f[5]);
        // The range is checked before the parse. An amount above the maximum, or a parsed amount
        // Valor_Aceito refuses, gets the range message. Only text that is no amount at all gets
        // the message below.
        if (valor.acimaDoMaximo || (valor.valor && !cPrestContas::Valor_Aceito(*valor.valor))) {
            falha(QStringLiteral("o valor \"%1\" deve ser maior que zero e até %2.")
                      .arg(f[5].trimmed(), Texto_Valor_Maximo()));
            continue;
        }
        if (!valor.valor) {
            falha(QStringLiteral("o valor \"%1\" não é um valor.").arg(f[5].trimmed()));
            continue;
        }
        l.valor = *valor.valor;
        if (!existe.contains(l.empenho)) {
            const std::optional<bool> e = empenhoExiste(l.empenho);
            // A failed look-up ends the whole read, with the lines and failures found so far and
            // falhou set.
            if (!e) {
                out.falhou = true;
                return out;
            }
            existe.insert(l.empenho, *e);
        }
        if (!existe.value(l.empenho)) {
            falha(cAdiantamento::Nao_Cadastrado(l.empenho) + u'.');
            continue;
        }
        // Zero can mean "none yet" because an empenho of 0 or less was already refused above.
        if (empenhoDoArquivo == 0) {
            empenhoDoArquivo = l.empenho;
            numeroPrimeira = numero;
        } else if (l.empenho != empenhoDoArquivo) {
            falha(QStringLiteral("o empenho %1 não é o da linha %2 (%3): um arquivo traz as despesas de um só "
                                 "empenho.")
                      .arg(Formata_Empenho(l.empenho))
                      .arg(numeroPrimeira)
                      .arg(Formata_Empenho(empenhoDoArquivo)));
            continue;
        }
        out.linhas.append(l);
    }
    return out;
}

QString Texto_Falhas(const QList<FalhaArquivo> &falhas, int maximo)
{
    QStringList out;
    // With 20 failures and the default maximum of 15, the text lists 15 lines and then "... e mais
    // 5 linhas com erro.".
    for (qsizetype i = 0; i < falhas.size() && i < maximo; ++i)
        out << QStringLiteral("Linha %1: %2").arg(falhas[i].linha).arg(falhas[i].motivo);
    if (falhas.size() > maximo)
        out << QStringLiteral("... e mais %1 linhas com erro.").arg(falhas.size() - maximo);
    return out.join(u'\n');
}

QString Caminho_Transporte()
{
    return QDir(ProgramFolder::file(QStringLiteral("Temp"))).filePath(QStringLiteral("Temp.txt"));
}
