#pragma once

#include "core/platform/base/Money.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ListView;

// The expense-line text file, which carries the expense lines of one
// advance from one window to another: plain text in Windows-1252, one line
// per expense line ended by CR LF (the last one too), no header, six fields
// separated by ";" without quoting:
//
//     0012;00012/14;05/03/2014;123;POSTO CENTRAL;1.234,50
//
// key in the writer's list; empenho ("00000/00", or its bare digits);
// document date "dd/MM/yyyy"; document number; supplier or description;
// amount "#,##0.00". No field may hold ";" or a line break: the writer puts
// a blank in their place. Written by the accounting page, the second
// accounting window and the transport sheet (Temp.txt), read by the import.

// One line of the file.
struct LinhaArquivo
{
    QString seq;         // field 0: the key as the writer listed it ("0012"); never stored
    qint64 empenho = 0;  // field 1
    QDate data;          // field 2
    QString ordem;       // field 3
    QString historico;   // field 4
    Money valor;         // field 5
};

// The bytes of the file for these lines, in their order.
QByteArray Texto_Arquivo_Despesas(const QList<LinhaArquivo> &linhas);

// Writes the file whole or not at all (WholeFile): an existing file keeps
// its bytes unless the new ones were written completely. False with the
// error pending in Err, naming the file and why (ErrorNumber::DiskFull for
// a full disk, PathFileAccess otherwise).
bool Grava_Arquivo_Despesas(const QString &caminho, const QList<LinhaArquivo> &linhas);

// Where a list of expense lines shows each field of a line: by default
// as cPrestContas::Lista_Prest fills it.
struct ColunasDespesa
{
    int seq = 0;
    int data = 1;
    int ordem = 2;
    int historico = 3;
    int valor = 4;
};

// The lines of a list of expense lines (dates and amounts by their sort
// values), in the order the list shows them (a list re-sorted by a column
// is written in that order), as lines of the empenho `empenho`.
QList<LinhaArquivo> Linhas_Da_Lista(const ListView *lista, qint64 empenho, const ColunasDespesa &colunas = {});

// A line of a file that cannot be read, by its number (counted from 1,
// blank lines included).
struct FalhaArquivo
{
    int linha = 0;
    QString motivo;
};

// A whole file read and checked.
struct LeituraArquivo
{
    QList<LinhaArquivo> linhas;  // the lines, blank lines left out
    QList<FalhaArquivo> falhas;  // every line that cannot be stored, in file order
    bool falhou = false;         // the check of an empenho failed: the error is pending in Err
};

// Reads the bytes of a file (Windows-1252, or UTF-8) and checks every
// line: six fields (blank fields after the sixth are let pass), an
// empenho that is a number and, by `empenhoExiste`, an advance (nullopt
// when the look-up failed), a real date, an amount above zero and at most
// Valor_Maximo (cPrestContas::Valor_Aceito), and one empenho for the whole
// file. Blank lines are ignored.
LeituraArquivo Le_Arquivo_Despesas(const QByteArray &bytes,
                                   const std::function<std::optional<bool>(qint64)> &empenhoExiste);

// The text telling the failures of a file, one line each, at most `maximo`
// of them followed by how many more there are.
QString Texto_Falhas(const QList<FalhaArquivo> &falhas, int maximo = 15);

// The transfer file of the transport sheet: Temp/Temp.txt in the program's folder.
QString Caminho_Transporte();
