/*
 * Fills combo boxes from the database, reads and selects their keys, completes typed text from a
 * table column, and fetches single numbers. Table and column names are pasted into SQL text, so
 * the routines that build statements check them with nomeValido and raise an Err when one fails;
 * values travel as bound parameters. The box-filling routines show a pending error with
 * Mostra_Erro, while the number lookups clear it and give 0.
 */
#include "core/records/Listas.h"

#include "core/platform/database/Database.h"
#include "core/platform/database/Err.h"
#include "core/platform/lists/ListView.h"
#include "core/platform/lists/TypeAhead.h"
#include "core/routines/Rotinas.h"
#include "core/widgets/Janelas.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QSqlRecord>

namespace {

// Table and column names are pasted into statements: only plain names pass.
bool nomeValido(const QString &nome)
{
    // "PEDIDO_2" passes; "a b" and "x;y" do not.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(nome).hasMatch();
}

bool confereNomes(const QStringList &nomes)
{
    // Stops at the first bad name and raises ItemNotFound naming it.
    for (const QString &n : nomes) {
        if (!nomeValido(n)) {
            Err::raise(ErrorNumber::ItemNotFound,
                       QStringLiteral("O nome '%1' não é um nome de tabela ou campo válido.").arg(n));
            return false;
        }
    }
    return true;
}

}  // namespace

QString Completa_Texto(const QString &tabela, const QString &texto, const QString &coluna)
{
    QString valor;
    const TypeAhead::Result r = confereNomes({tabela, coluna}) ? TypeAhead::first(tabela, coluna, texto, &valor)
                                                               : TypeAhead::Result::Failed;
    // The typed text comes back unchanged unless a value was found.
    return r == TypeAhead::Result::Found ? valor : texto;
}

QString Consulta_combo(QWidget *janela, const QString &tabela, const QString &texto, const QString &coluna,
                       const QString &origem)
{
    // Clears first, so an error pending afterwards can only come from this lookup.
    Err::clear();
    const QString valor = Completa_Texto(tabela, texto, coluna);
    if (!Err::pending())
        return valor;
    Mostra_Erro(janela, origem);
    // On an error the box gets an empty text, not the typed one.
    return QString();
}

qint64 Consulta_Valor(QWidget *alvo, const QString &sql, const QVariantList &valores)
{
    // Cleared first, so the target is blank on every path.
    if (alvo)
        Limpa_Controle(alvo);
    QSqlQuery q = Sql::query();
    if (!Sql::exec(q, sql, valores)) {
        Err::clear();
        return 0;
    }
    // No row, a null or a non-number all give 0, which cannot be told apart from a stored 0.
    if (!q.next() || q.value(0).isNull())
        return 0;
    bool ok = false;
    const qint64 n = q.value(0).toLongLong(&ok);
    return ok ? n : 0;
}

void Carrega_Controles(QComboBox *combo, const QString &tabela, const QString &colunaTexto,
                       const QString &colunaChave, Carga modo, const QVariantList &valores)
{
    combo->clear();
    QString sql;
    switch (modo) {
    case Carga::Tabela:
        if (confereNomes({tabela, colunaTexto}))
            sql = QStringLiteral("SELECT * FROM %1 ORDER BY %2 COLLATE PTBR;").arg(tabela, colunaTexto);
        break;
    case Carga::Ativos:
        if (confereNomes({tabela}))
            sql = QStringLiteral("SELECT * FROM %1 WHERE ATIVO = 1;").arg(tabela);
        break;
    case Carga::Instrucao:
        sql = tabela;
        break;
    default:
        Err::raise(ErrorNumber::InvalidCall,
                   QStringLiteral("Chamada de procedimento ou argumento inválido (modo %1).").arg(int(modo)));
        break;
    }
    // An empty statement means a name check or the mode failed, and the error is already pending.
    if (sql.isEmpty()) {
        Mostra_Erro(combo, QStringLiteral("Carrega_Controles"));
        return;
    }
    QSqlQuery q = Sql::query();
    if (!Sql::exec(q, sql, valores)) {
        Mostra_Erro(combo, QStringLiteral("Carrega_Controles"));
        return;
    }
    const QSqlRecord rec = q.record();
    const int iTexto = rec.indexOf(colunaTexto);
    const int iChave = rec.indexOf(colunaChave);
    // Both columns must be in the result, or nothing is added.
    if (iTexto < 0 || iChave < 0) {
        Err::raise(ErrorNumber::ItemNotFound, QStringLiteral("Item não encontrado nesta coleção: '%1'.").arg(iTexto < 0 ? colunaTexto : colunaChave));
        Mostra_Erro(combo, QStringLiteral("Carrega_Controles"));
        return;
    }
    while (q.next()) {
        const QVariant chave = q.value(iChave);
        QVariant dado;
        // A null key leaves the item's data invalid, which Chave_Combo reads as no key.
        if (!chave.isNull())
            dado = QVariant::fromValue<qint64>(chave.toLongLong());
        combo->addItem(Sql::text(q.value(iTexto)), dado);
    }
    // A newly filled box offers its items without choosing one.
    combo->setCurrentIndex(-1);
}

void Carrega_Combo(QComboBox *combo, const QString &sql, const QVariantList &valores)
{
    combo->clear();
    QString statement = sql.trimmed();
    // A bare table name becomes SELECT * FROM that table; other text runs as it is.
    if (nomeValido(statement))
        statement = QStringLiteral("SELECT * FROM %1").arg(statement);
    QSqlQuery q = Sql::query();
    if (!Sql::exec(q, statement, valores)) {
        Mostra_Erro(combo, QStringLiteral("Carrega_Combo"));
        return;
    }
    // Only the first column, as text, with no key data.
    while (q.next())
        combo->addItem(Sql::text(q.value(0)));
    combo->setCurrentIndex(-1);
}

void Ordena_Lista(ListView *lista, int coluna)
{
    // Each call flips the direction, so sorting the same column twice returns it to the first
    // order.
    lista->setSortDirection(lista->sortDirection() == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                         : Qt::AscendingOrder);
    lista->sortByColumnNow(coluna);
}

qint64 ProximoNumero(int tipo, qint64 processo)
{
    QString sql;
    QVariantList valores;
    // Type 1 gives the highest PLANILHA of the processo plus one, type 2 the highest ITEM overall
    // plus one; with a highest value of 17 both give 18.
    if (tipo == 1) {
        sql = QStringLiteral("SELECT Max(PLANILHA) AS Id FROM IdentificaTransp WHERE PROCESSO = ?");
        valores << QVariant::fromValue<qint64>(processo);
    } else if (tipo == 2) {
        sql = QStringLiteral("SELECT Max(ITEM) AS Id FROM IdentificaTransp");
    } else {
        return 0;
    }
    bool ok = false;
    const QVariant v = Sql::scalar(sql, valores, &ok);
    if (!ok) {
        Err::clear();
        return 0;
    }
    // An empty table gives a null maximum and so 0, not 1.
    if (!v.isValid() || v.isNull())
        return 0;
    return v.toLongLong() + 1;
}

std::optional<qint64> Chave_Combo(const QComboBox *combo)
{
    // No value for a missing box, no current item, or an item without a key.
    if (!combo || combo->currentIndex() < 0)
        return std::nullopt;
    const QVariant v = combo->itemData(combo->currentIndex());
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

bool Seleciona_Chave(QComboBox *combo, qint64 chave)
{
    // Selects the first item whose key matches.
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant v = combo->itemData(i);
        if (v.isValid() && !v.isNull() && v.toLongLong() == chave) {
            combo->setCurrentIndex(i);
            return true;
        }
    }
    // When no key matches, the selection is cleared and false comes back.
    combo->setCurrentIndex(-1);
    return false;
}
