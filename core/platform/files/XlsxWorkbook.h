#pragma once

#include "core/platform/base/Money.h"
#include "core/platform/files/WholeFile.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Fills cells of an existing .xlsx workbook: the values go into the sheet
// XML inside the file, and everything else of the workbook (the other
// sheets and cells, labels, borders, merged cells, page setup, formulas)
// stays as it was. The workbook is changed in memory and written whole or
// not at all (WholeFile). Cells keep their own style; a number format
// is added only where asked for. Text goes in as inline strings.
//
//     XlsxWorkbook book;
//     if (!book.open(path)) ... book.errorString();
//     book.setText(1, "D6", name);
//     book.setDate(1, "D9", date);
//     if (!book.save()) ...
class XlsxWorkbook
{
public:
    XlsxWorkbook();
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook &) = delete;
    XlsxWorkbook &operator=(const XlsxWorkbook &) = delete;

    // Reads the workbook and its structure (its sheets in order). False,
    // with errorString(), when the file is missing or not a workbook.
    bool open(const QString &path);
    QString errorString() const { return m_error; }

    int sheetCount() const { return int(m_sheets.size()); }
    QStringList sheetNames() const;

    // Sheets are counted from 1 in the workbook's order; cells are "A1"
    // references. A later write to the same cell replaces an earlier one.
    // An empty text leaves the cell blank (its style kept).
    void setText(int sheet, const QString &cell, const QString &text);
    // A date (a serial day number); the cell gets the format "dd/mm/yyyy"
    // unless its own format already shows a date.
    void setDate(int sheet, const QString &cell, const QDate &date);
    // An amount. With `always` the cell gets `format`; without it, the
    // format is added only to a cell whose own format is General.
    void setAmount(int sheet, const QString &cell, Money amount,
                   const QString &format = QStringLiteral("#,##0.00"), bool always = false);

    // Writes the workbook with the queued cells over the file opened.
    // Formulas of the sheets written lose their stored results, and the
    // workbook asks to be calculated when opened, so totals show the new
    // values.
    bool save();
    // The same into another file; with Existing::Refuse it is not written
    // over a file that exists (writeFailure().code is then EEXIST).
    bool saveAs(const QString &path, WholeFile::Existing existing);
    // Why the last save could not write its file (code 0: it was not the writing).
    const WholeFile::Failure &writeFailure() const { return m_writeFailure; }

private:
    enum class Kind {
        Text,
        Number,
        Blank
    };
    enum class Style {
        Keep,
        Date,
        FormatIfGeneral,
        Format
    };
    struct Write
    {
        int row = 0;
        int col = 0;
        Kind kind = Kind::Blank;
        QString value;
        Style style = Style::Keep;
        QString format;
    };
    struct Sheet
    {
        QString name;
        QString part;  // path of its XML inside the file
    };

    void queue(int sheet, const QString &cell, Write w);
    bool fail(const QString &why);

    QString m_path;
    QByteArray m_bytes;  // the file as opened, or as last saved
    WholeFile::Failure m_writeFailure;
    QString m_error;
    QString m_workbookPart;
    QString m_stylesPart;
    QList<Sheet> m_sheets;
    QHash<int, QList<Write>> m_writes;  // by sheet position
};
