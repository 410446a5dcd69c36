#pragma once

#include "core/platform/base/Money.h"

#include <QList>
#include <QString>
#include <QVariantList>

class ListView;

// The one way a list view is filled from the database: a statement with
// its bound values and the description of the list's columns. Each row of
// the statement becomes one row of the list, built by the kinds of its
// columns; the row's key comes from its Chave column. (The lists of many
// thousands of rows are read another way, straight from SQLite: the main
// window's process list, cTodos::Lista_Movimento, and the advance picker,
// cTodos::Lista_Procura.)
//
//     const FormaLista forma{{ColunaLista::chave("ORDEM", 70, "IDORGAO"),
//                             ColunaLista::texto("SECRETARIA", 380, "ORGAO")},
//                            QString()};  // no check marks
//     Prepara_Lista(lista, forma);  // once, when the window is built
//     if (!Preenche_Lista(lista, forma, "SELECT IDORGAO, ORGAO FROM Orgao ORDER BY IDORGAO"))
//         Mostra_Erro(this, QStringLiteral("Função Lista_Orgao"));

// How one column of a list shows a column (`campo`) of the statement's rows.
struct ColunaLista
{
    enum class Tipo {
        Chave,       // the row's key: a whole number shown with at least `digitos` digits
                     // ("0012"), or by `formato` ("0012/26"); sorted by value
        Referencia,  // a referenced key and the name in `campoNome`: "007 - Saúde"
        Texto,       // the text on one line (NULL shows empty)
        Numero,      // a whole number, sorted by value (NULL shows empty)
        Data,        // an ISO date shown "dd/MM/yyyy", sorted by date (NULL shows empty)
        Dinheiro,    // money units shown "#,##0.00", sorted by amount, right-aligned
        Acumulado,   // money units summed down the rows in the statement's order: each row
                     // shows the sum up to itself, "#,##0.00", sorted by amount, right-aligned
    };
    QString titulo{};
    int largura = 100;  // pixels
    Tipo tipo = Tipo::Texto;
    QString campo{};
    QString campoNome{};                                           // Referencia: the column with the referenced name
    int digitos = 0;                                               // Chave and Referencia: the least number of digits
    QString (*formato)(qint64) = nullptr;                          // Chave, Numero: the text of the number, in place of the digits
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;  // the header's and the cells'

    static ColunaLista chave(const QString &titulo, int largura, const QString &campo, int digitos = 4);
    static ColunaLista chave(const QString &titulo, int largura, const QString &campo,
                             QString (*formato)(qint64));
    static ColunaLista referencia(const QString &titulo, int largura, const QString &campo,
                                  const QString &campoNome, int digitos = 3);
    static ColunaLista texto(const QString &titulo, int largura, const QString &campo);
    static ColunaLista numero(const QString &titulo, int largura, const QString &campo);
    static ColunaLista numero(const QString &titulo, int largura, const QString &campo,
                              QString (*formato)(qint64));
    static ColunaLista data(const QString &titulo, int largura, const QString &campo);
    static ColunaLista dinheiro(const QString &titulo, int largura, const QString &campo);
    static ColunaLista acumulado(const QString &titulo, int largura, const QString &campo);
    ColunaLista &alinhada(Qt::Alignment a)
    {
        alinhamento = a;
        return *this;
    }
};

// The columns of a list and, optionally, its check marks.
struct FormaLista
{
    QList<ColunaLista> colunas;
    // The statement's column (a 0/1 flag) shown as each row's check mark in
    // the first column; empty for a list without check boxes. The marks
    // only show the stored flag: a click on them changes nothing.
    QString campoMarca;
};

// Gives a list its headers, widths and alignments and, with a campoMarca,
// its check boxes. Once, when the window is built. A money column is at
// least as wide as the widest amount (Texto_Valor_Mais_Largo) at the
// list's font.
void Prepara_Lista(ListView *lista, const FormaLista &forma);

// Empties the list and fills it with the rows of the statement (every
// value bound), under the wait cursor. False when the statement failed,
// with the error pending in Err and the rows read before it kept: the
// caller shows it with its own origin; so is a running total that
// overflowed (ErrorNumber::Overflow, its cells "Estouro" from there on).
// Amounts count as they show, in whole cents. `acumulados`, when given,
// receives the sum of each Acumulado column over the rows read, in column
// order.
bool Preenche_Lista(ListView *lista, const FormaLista &forma, const QString &sql,
                    const QVariantList &valores = {}, QList<Money> *acumulados = nullptr);

// The sum of a Dinheiro column over the list's rows, rounded to the cent
// (the total a list of expense lines shows under it). Money::overflow()
// when it overflowed, with ErrorNumber::Overflow pending in Err for the
// caller to show.
Money Soma_Coluna(const ListView *lista, int coluna);
