#pragma once

#include "core/platform/base/Money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class QProgressBar;
class QWidget;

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

// One expense line of the accounting.
struct LinhaPlanilha
{
    QDate data;
    QString documento;  // the document's number
    QString historico;  // the supplier or the description
    Money valor;
};

// The advance the spreadsheet's header and footer tell of.
struct DadosPlanilha
{
    QString nome;                   // the responsible servant
    QString funcao;                 // the servant's post
    std::optional<qint64> empenho;  // shown "00000/00"; none leaves its cell blank
    QDate abertura;                 // an invalid date leaves its cell blank
    QDate retirada;
    Money valor;         // the value of the advance
    QDate encerramento;  // the closing: "dd/MM/yyyy - hh:mm" and the place and date line
};

// Fills a new copy of the form `modelo` (the form itself is never written)
// with `linhas` and the advance's `dados`, from sheet number `planilha` on,
// 46 lines a sheet, and opens the copy with the desktop's spreadsheet
// program. Each sheet that receives lines gets the header and footer; no
// line fills the header and footer of the first. `planilha` goes up by one
// for each sheet filled. `barra`, when given, shows the lines written and
// is hidden at the end; `gravada`, when given, receives the copy's path.
//
// False, after a box over `janela` saying why (stop icon) and with nothing
// written, when the form is missing or unreadable, the lines are more
// than its sheets from `planilha` on can hold, or the value or a line's
// amount is no figure (Money::isAmount).
bool Exporta_Planilha(QWidget *janela, const QString &modelo, const QList<LinhaPlanilha> &linhas,
                      const DadosPlanilha &dados, int &planilha, QProgressBar *barra = nullptr,
                      QString *gravada = nullptr);
