/*
 * Fills list views from SQL statements according to a column description. Prepara_Lista sets the
 * headers once. Preenche_Lista runs the statement, finds each described column's position in the
 * result and builds every row with preenche by the column's kind. It then swaps the rows in at
 * once, keeping running sums for Acumulado columns and reporting an overflowed sum as a failure.
 * Soma_Coluna totals a money column from the values already in the list.
 */
#include "core/records/PreencheLista.h"

#include "core/platform/base/Formats.h"
#include "core/platform/base/Money.h"
#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/lists/ListView.h"
#include "core/routines/Valores.h"
#include "core/widgets/CursorEspera.h"

#include <QSqlError>
#include <QSqlRecord>

namespace {

// This is the default alignment: only a column aligned otherwise gets an explicit alignment on its
// cells.
const Qt::Alignment Esquerda = Qt::AlignLeft | Qt::AlignVCenter;

ColunaLista coluna(const QString &titulo, int largura, ColunaLista::Tipo tipo, const QString &campo)
{
    return {.titulo = titulo, .largura = largura, .tipo = tipo, .campo = campo};
}

// Where a column's values stand in the statement's rows.
struct Posicao
{
    // Index of campo, or of campoNome, in the result record; -1 when the statement has no column
    // of that name.
    int valor = -1;
    int nome = -1;
};

// An amount as the list shows it, in whole cents: a row stored with a
// fraction of a cent, or as a real or a text by another tool, counts in
// the running totals as it shows.
Money dinheiro(const QVariant &v)
{
    return Money::fromStored(v).roundedToCents();
}

// One cell of a row, by its column's kind; `acumulado` is the column's sum so far.
void preenche(ListItem &item, int c, const ColunaLista &col, const Posicao &p, const QSqlQuery &q,
              Money &acumulado)
{
    const QVariant v = q.value(p.valor);
    switch (col.tipo) {
    case ColunaLista::Tipo::Chave:
        if (col.formato)
            item.setValue(c, col.formato(v.toLongLong()), QVariant::fromValue<qint64>(v.toLongLong()));
        else
            item.setNumber(c, v.toLongLong(), col.digitos);
        // The row's key is the raw number, whatever text formato gives the cell.
        item.setKey(v.toLongLong());
        break;
    case ColunaLista::Tipo::Referencia:
        item.setValue(c, Fmt::zeros(v.toLongLong(), col.digitos) + QStringLiteral(" - ") + Sql::text(q.value(p.nome)),
                      QVariant());
        break;
    case ColunaLista::Tipo::Texto:
        // Texts of several lines show on one line of the list.
        item.setText(c, Sql::text(v).replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' '));
        break;
    case ColunaLista::Tipo::Numero:
        // NULL is tested before converting, since toLongLong would turn it into 0 and show a
        // number that is not stored.
        if (v.isNull())
            item.setValue(c, QString(), QVariant());
        else if (col.formato)
            item.setValue(c, col.formato(v.toLongLong()), QVariant::fromValue<qint64>(v.toLongLong()));
        else
            item.setNumber(c, v.toLongLong());
        break;
    case ColunaLista::Tipo::Data:
        item.setDate(c, Fmt::fromIso(Sql::text(v)));
        break;
    case ColunaLista::Tipo::Dinheiro:
        item.setMoney(c, dinheiro(v));
        break;
    case ColunaLista::Tipo::Acumulado:
        // The sum grows down the rows in the statement's order: amounts 10.00 and 5.50 show 10.00
        // and then 15.50.
        acumulado += dinheiro(v);
        item.setMoney(c, acumulado);
        break;
    }
    if (col.alinhamento != Esquerda)
        item.setTextAlignment(c, col.alinhamento);
}

// The rows of the statement into the list; `somas` keeps the sums of the Acumulado columns.
bool preencheLinhas(ListView *lista, const FormaLista &forma, const QString &sql, const QVariantList &valores,
                    QList<Money> &somas)
{
    // The wait cursor stays for the whole fill, until this function returns.
    CursorEspera espera;
    QSqlQuery q = Sql::query();
    if (!Sql::exec(q, sql, valores)) {
        // A statement that did not run leaves an empty list.
        lista->clear();
        return false;
    }
    const QSqlRecord registro = q.record();
    QList<Posicao> posicoes;
    for (const ColunaLista &c : forma.colunas)
        posicoes.append({int(registro.indexOf(c.campo)), int(registro.indexOf(c.campoNome))});
    // With no campoMarca, or a statement without that column, no row's check state is set.
    const int iMarca = forma.campoMarca.isEmpty() ? -1 : int(registro.indexOf(forma.campoMarca));
    QList<ListItem> linhas;
    while (q.next()) {
        ListItem item;
        for (int c = 0; c < forma.colunas.size(); ++c)
            preenche(item, c, forma.colunas[c], posicoes[c], q, somas[c]);
        if (iMarca >= 0)
            item.setChecked(q.value(iMarca).toLongLong() != 0);
        linhas << std::move(item);
    }
    // The old rows go and the new ones come in one step.
    lista->clear();
    // Rows read before an error in the middle of reading are still added; the error is raised just
    // below.
    lista->add(std::move(linhas));
    if (q.lastError().isValid()) {
        Err::raiseSql(q.lastError());
        return false;
    }
    // A running total that overflowed shows no figure from there on, and
    // the list tells it as a failure.
    for (const Money &soma : std::as_const(somas)) {
        if (soma.isOverflow()) {
            // A single overflowed sum fails the whole fill, though the rows stay in the list.
            Levanta_Estouro();
            return false;
        }
    }
    return true;
}

}  // namespace

ColunaLista ColunaLista::chave(const QString &titulo, int largura, const QString &campo, int digitos)
{
    ColunaLista c = coluna(titulo, largura, Tipo::Chave, campo);
    c.digitos = digitos;
    return c;
}

ColunaLista ColunaLista::chave(const QString &titulo, int largura, const QString &campo,
                               QString (*formato)(qint64))
{
    ColunaLista c = coluna(titulo, largura, Tipo::Chave, campo);
    c.formato = formato;
    return c;
}

ColunaLista ColunaLista::referencia(const QString &titulo, int largura, const QString &campo,
                                    const QString &campoNome, int digitos)
{
    ColunaLista c = coluna(titulo, largura, Tipo::Referencia, campo);
    c.campoNome = campoNome;
    c.digitos = digitos;
    return c;
}

ColunaLista ColunaLista::texto(const QString &titulo, int largura, const QString &campo)
{
    return coluna(titulo, largura, Tipo::Texto, campo);
}

ColunaLista ColunaLista::numero(const QString &titulo, int largura, const QString &campo)
{
    return coluna(titulo, largura, Tipo::Numero, campo);
}

ColunaLista ColunaLista::numero(const QString &titulo, int largura, const QString &campo,
                                QString (*formato)(qint64))
{
    ColunaLista c = coluna(titulo, largura, Tipo::Numero, campo);
    c.formato = formato;
    return c;
}

ColunaLista ColunaLista::data(const QString &titulo, int largura, const QString &campo)
{
    return coluna(titulo, largura, Tipo::Data, campo);
}

ColunaLista ColunaLista::dinheiro(const QString &titulo, int largura, const QString &campo)
{
    return coluna(titulo, largura, Tipo::Dinheiro, campo).alinhada(Qt::AlignRight | Qt::AlignVCenter);
}

ColunaLista ColunaLista::acumulado(const QString &titulo, int largura, const QString &campo)
{
    return coluna(titulo, largura, Tipo::Acumulado, campo).alinhada(Qt::AlignRight | Qt::AlignVCenter);
}

void Prepara_Lista(ListView *lista, const FormaLista &forma)
{
    QList<ListView::Column> colunas;
    for (const ColunaLista &c : forma.colunas) {
        const bool dinheiro = c.tipo == ColunaLista::Tipo::Dinheiro || c.tipo == ColunaLista::Tipo::Acumulado;
        // Money columns carry the widest amount's text as a width reference; other columns carry
        // an empty text.
        colunas.append({c.titulo, c.largura, c.alinhamento, dinheiro ? Texto_Valor_Mais_Largo() : QString()});
    }
    lista->setColumns(colunas);
    lista->setCheckBoxes(!forma.campoMarca.isEmpty(), false);
}

bool Preenche_Lista(ListView *lista, const FormaLista &forma, const QString &sql, const QVariantList &valores,
                    QList<Money> *acumulados)
{
    // There is one sum per column, so somas[c] matches forma.colunas[c]; entries for columns that
    // are not Acumulado stay zero.
    QList<Money> somas(forma.colunas.size());
    const bool ok = preencheLinhas(lista, forma, sql, valores, somas);
    // The sums are handed out even when the fill failed, holding the rows read up to then. With
    // columns Chave, Dinheiro, Acumulado, Acumulado, the caller receives somas[2] and then
    // somas[3].
    if (acumulados) {
        acumulados->clear();
        for (int c = 0; c < forma.colunas.size(); ++c)
            if (forma.colunas[c].tipo == ColunaLista::Tipo::Acumulado)
                acumulados->append(somas[c]);
    }
    return ok;
}

Money Soma_Coluna(const ListView *lista, int coluna)
{
    Money total;
    for (int i = 0; i < lista->count(); ++i)
        total += Money::fromUnits(lista->row(i).data(coluna, ListItem::SortRole).toLongLong());
    if (total.isOverflow())
        Levanta_Estouro();
    // The total is rounded once, after the whole sum.
    return total.roundedToCents();
}
