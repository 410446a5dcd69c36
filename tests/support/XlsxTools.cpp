/*
 * Reads .xlsx files back for tests. zipEntry pulls one XML part out of the zip with libzip.
 * cellsOf walks a sheet's XML with a streaming reader and builds one Cell per c element.
 */
#include "support/XlsxTools.h"

#include <QDate>
#include <QFile>
#include <QXmlStreamReader>

#include <zip.h>

namespace XlsxTools {

QByteArray zipEntry(const QString &file, const QString &name)
{
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &err);
    if (!z)
        return {};
    QByteArray data;
    zip_stat_t st;
    zip_stat_init(&st);
    // A missing file or entry gives an empty array; the buffer is sized from zip_stat before
    // reading, and zip_discard closes the archive without writing.
    if (zip_stat(z, name.toUtf8().constData(), 0, &st) == 0) {
        if (zip_file_t *f = zip_fopen(z, name.toUtf8().constData(), 0)) {
            data.resize(qsizetype(st.size));
            zip_fread(f, data.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_discard(z);
    return data;
}

QHash<QString, Cell> cellsOf(const QString &file, int sheet)
{
    QHash<QString, Cell> cells;
    QXmlStreamReader r(zipEntry(file, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet)));
    QString ref;
    Cell cell;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == u"c") {
                ref = r.attributes().value("r").toString();
                cell = Cell();
                cell.type = r.attributes().value("t").toString();
                cell.style = r.attributes().value("s").toInt();
            } else if (r.name() == u"v") {
                cell.value = r.readElementText();
                cell.hasCachedValue = true;
            } else if (r.name() == u"t") {
                cell.value += r.readElementText();
            } else if (r.name() == u"f") {
                cell.formula = r.readElementText();
            }
        } else if (r.isEndElement() && r.name() == u"c") {
            cells.insert(ref, cell);
        }
    }
    return cells;
}

QString serial(const QDate &date)
{
    // Days counted from 30/12/1899, e.g. 01/01/1900 gives "2".
    return QString::number(QDate(1899, 12, 30).daysTo(date));
}

}  // namespace XlsxTools
