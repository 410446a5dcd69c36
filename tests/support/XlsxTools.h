#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

class QDate;

// Reading written workbooks (.xlsx) back in tests, straight from their XML.
namespace XlsxTools {

// The bytes of one entry of the zip file; empty when it is not there.
QByteArray zipEntry(const QString &file, const QString &name);

struct Cell
{
    QString type;  // the t attribute: "" number, "inlineStr", "s", "str"
    int style = 0;
    QString value;  // number or text
    QString formula;
    bool hasCachedValue = false;
};

// The cells of sheet n by reference ("A14"); the sheets of these
// workbooks are sheet1.xml, sheet2.xml, ...
QHash<QString, Cell> cellsOf(const QString &file, int sheet);

// A date as the sheets hold it: its serial day number.
QString serial(const QDate &date);

}  // namespace XlsxTools
