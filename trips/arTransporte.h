#pragma once

#include "core/platform/report/Report.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The sheet "PLANILHA DIÁRIA DOS TRANSPORTES": the letterhead, a heading of
// captioned boxes (body, destination, vehicle, dates, reason), the table
// "DEMONSTRATIVO DAS DESPESAS CONTRAÍDAS" of the expense lines with their
// total, and at the foot of every page the driver, the companions, the
// remarks and two signature lines.
//
// The layout is one; a Forma says which columns of the rows fill it, so
// that any log of journeys prints on it. Its rows are one per expense line,
// each carrying the journey's columns; a journey without lines is one row
// whose line columns are NULL, which prints the heading, no line and a
// total of 0,00.
//
//     std::unique_ptr<Report> folha = arTransporte::Viagem(item);  // the trip log's sheet
//     ... arTransporte::Transporte(item) ...                        // a transport sheet
//     if (!folha) Mostra_Erro(...);  // the failure is pending in Err
//     folha->print(this, &erro);
class arTransporte
{
public:
    // One box of the heading or the foot: a caption over a value made of
    // one or more columns of the row.
    struct Caixa
    {
        QString nome;          // the value's element name
        QString titulo;        // the caption
        QStringList colunas;   // the columns shown, joined by `separador`; an empty one is left out
        QStringList formatos;  // a report format for each column ("" shows it as it is)
        QString separador = QStringLiteral(" ");
        QString sufixo;   // after a value that is not empty (" KM")
        int largura = 0;  // twips; boxes of width 0 share what their line leaves
        int linhas = 1;   // lines of text; in the heading a box of several lines grows with its text
    };

    struct Forma
    {
        QString titulo;                 // what the print queue and the preview call the document
        QList<QList<Caixa>> cabecalho;  // the heading's lines of boxes, top to bottom
        // The columns of each expense line.
        QString colunaData;
        QString colunaHistorico;
        QString colunaOrdem;
        QString colunaValor;
        QList<Caixa> rodape;  // the foot's boxes, one per line, top to bottom
    };

    // The trip log's sheet, over the rows of consultaViagem.
    static Forma formaViagem();

    // The trip `viagem` with its expense lines (the lines of its own
    // advance only), by document date, then key. No row when there is no
    // such trip; nullopt with the error pending in Err.
    static std::optional<ReportData> consultaViagem(qint64 viagem);

    // The transport sheet's, over the rows of consultaTransporte: the
    // sheet's date and destination, the place, the vehicle, its plate and
    // odometer readings with the distance driven, the reason; the lines'
    // document date, supplier, document number and amount; the driver,
    // the companions and the remarks at the foot.
    static Forma formaTransporte();

    // The transport sheet `item` with its lines, by document date, then
    // key; one row without a line when it has none. No row when there is
    // no such sheet; nullopt with the error pending in Err.
    static std::optional<ReportData> consultaTransporte(qint64 item);

    // The sheet laid out by `forma` over `dados`.
    static std::unique_ptr<Report> criar(const Forma &forma, const ReportData &dados);

    // The sheet of the trip `viagem`; nullptr with the error pending in Err.
    static std::unique_ptr<Report> Viagem(qint64 viagem);
    // The transport sheet `item`; nullptr with the error pending in Err.
    static std::unique_ptr<Report> Transporte(qint64 item);
};
