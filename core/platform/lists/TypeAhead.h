#pragma once

#include <QString>

// Type-ahead completion over a text column: the first value, in the order
// of the collation PTBR (Database::compareText), whose folded text
// (Database::fold) begins with the folded typed text. It gives exactly what
//
//     SELECT col FROM t WHERE sem_acento(col) LIKE :prefix ESCAPE '\'
//     ORDER BY col COLLATE PTBR LIMIT 1
//
// gives (likePrefix), without reading the whole table: it walks the
// column's plain index (binary order), one letter at a time. At each step
// it keeps the few spellings of the folded text so far that the column
// holds ("JO", "Jo", "JÕ" for "jo"), asks the index which letters follow
// each of them (one look-up per distinct letter), and goes on with the
// letters of the smallest folded letter; the first spelling that is a whole
// value ends the walk. A few hundred look-ups of the index, where the
// statement above folds and sorts every row. The column needs an index of
// its own (CREATE INDEX ... ON t (col)); the schema's indexes stay plain,
// so any SQLite tool can still write the table.
//
// Texts whose letters do not fold one by one into one letter each (Hangul
// syllables), or that are not valid UTF-8, are left to the statement above.
class TypeAhead
{
public:
    enum class Result {
        Found,   // *value holds the completion
        None,    // no value begins so
        Failed,  // the database failed (damaged, gone, locked): the reason, in words, is in Err
    };

    // Table and column names come from code (plain names only).
    static Result first(const QString &table, const QString &column, const QString &typed, QString *value);

    // The same by the statement that reads every row (the walk's reference,
    // and its way for texts it does not walk).
    static Result firstByScan(const QString &table, const QString &column, const QString &typed, QString *value);
};
