#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

class ListView;
class QComboBox;
class QWidget;

// Lookups and combo loaders. They take table names, column names or
// statements, so they are the record classes' tools: a record class offers
// a named lookup or loader built on them (cOrgao::Carrega_Combo,
// cTipos::Carrega_Ativos), and windows call that, never naming a table or
// writing a statement. Table and column names come from code only; every
// value is a bound parameter. A NULL column reads as "".

// Type-ahead completion: the first value of `coluna` in `tabela`, in
// alphabetical order, that begins with `texto` (without regard to case or
// accents; % and _ are taken literally); `texto` itself when none does.
// A failure shows the error box with `origem` (the type-ahead of a window
// gives its handler's, "Função cmbnome_Change") over `janela` and gives "".
QString Consulta_combo(QWidget *janela, const QString &tabela, const QString &texto, const QString &coluna,
                       const QString &origem = QStringLiteral("Função Consulta_combo"));
// The same completion without a box, for the type-ahead of a box
// (Instala_Busca_Automatica, which tells a failure itself): a failure gives
// `texto` back and leaves the error pending in Err.
QString Completa_Texto(const QString &tabela, const QString &texto, const QString &coluna);

// Empties the target's text, then gives the first column of the first row
// of the statement as a whole number; 0 when there is no row, the value
// is NULL or not a number, or the statement fails (no message).
qint64 Consulta_Valor(QWidget *alvo, const QString &sql, const QVariantList &valores = {});

// Where Carrega_Controles reads its rows, numbered as it always was.
enum class Carga {
    Tabela = 0,     // every row of `tabela`, ordered by `colunaTexto` (Portuguese order)
    Ativos = 1,     // the rows of `tabela` with ATIVO = 1, in the table's order
    Instrucao = 2,  // `tabela` is the whole statement, run with `valores` bound
};

// Fills a combo box: one item per row, its text the row's `colunaTexto`,
// its item data (Qt::UserRole, qint64) the row's `colunaChave`. A row whose
// key is NULL gets no item data. The box is left with no item chosen (the
// user picks one). A failure shows the error box ("Carrega_Controles")
// over the combo box's window; the items added before it stay.
void Carrega_Controles(QComboBox *combo, const QString &tabela, const QString &colunaTexto,
                       const QString &colunaChave, Carga modo, const QVariantList &valores = {});

// Fills a combo box with the first column of the statement's rows, texts
// only, none chosen. A single name (no blank) is read as a saved query: "Sel_Uf".
// A failure shows the error box ("Carrega_Combo") over the box's window.
void Carrega_Combo(QComboBox *combo, const QString &sql, const QVariantList &valores = {});

// A column header of the list was clicked (0 is the first column): the
// list's one sort direction is reversed and the list sorted by that column.
// Columns of dates, amounts and numbers sort by value, text columns by
// text. From the list's first direction (ascending) the first click sorts
// descending, the second ascending.
void Ordena_Lista(ListView *lista, int coluna);

// The next transport-sheet number: tipo 1, the highest PLANILHA of the
// sheets of empenho `processo` plus one; tipo 2, the highest ITEM of all
// sheets plus one. 0 when there is no sheet yet, or on any failure.
qint64 ProximoNumero(int tipo, qint64 processo);

// The item data of the chosen item of a combo box filled by
// Carrega_Controles; nullopt when nothing is chosen or the item has none.
std::optional<qint64> Chave_Combo(const QComboBox *combo);

// Chooses the first item whose item data equals `chave`; with none, the
// combo box is left with no choice. True when one was found.
bool Seleciona_Chave(QComboBox *combo, qint64 chave);
