#pragma once

#include <QString>

class QProgressBar;
class QTreeWidget;

// The office's spreadsheet form of an advance's accounting: ADIANTAMENTO.xlsx
// in the program's folder. A header (servant, function, empenho, opening and
// withdrawal dates, value of the advance), 46 rows of expense lines (rows 14
// to 59) and a footer (closing date, secretary, place and date line) on each
// of its ten sheets.

// Where the form lies: the program's folder, ADIANTAMENTO.xlsx.
QString Modelo_Planilha();

// Writes the program's own blank form to `caminho` (an existing file is
// never replaced). False with the reason in `erro` when it cannot be written.
bool Cria_Modelo_Planilha(const QString &caminho, QString *erro = nullptr);

// Fills a new copy of the form `modelo` (the form itself is never written)
// with the lines of `lista` (its items in list order; columns 1 to 4: date,
// document number, description, amount) and the advance's data, from sheet
// number `planilha` on, 46 lines a sheet, and opens the copy with the
// desktop's spreadsheet program. Each sheet that receives lines gets the
// header and footer; an empty list fills the header and footer of the first.
// `planilha` goes up by one for each sheet filled. `processo` is not used.
// The dates and amounts are the texts the window shows ("dd/MM/yyyy",
// "#,##0.00"). `barra`, when given, shows the lines written and is hidden
// at the end.
//
// False, after a box saying why (stop icon) and with nothing written, when a
// date or amount cannot be read, the form is missing or unreadable, or the
// lines are more than its sheets from `planilha` on can hold.
bool Exporta_Planilha(const QString &modelo, QTreeWidget *lista, QProgressBar *barra, int &planilha,
                      const QString &nome, const QString &funcao, const QString &empenho,
                      const QString &processo, const QString &abertura, const QString &retirada,
                      const QString &valor, const QString &encerramento);
