/*
 * Turns a string of ASCII digits into the bars of an Interleaved 2 of 5 symbol through zint's
 * vector output, returned as rectangles scaled to the symbol's own width and height so the caller
 * can stretch them over any box. Empty input gives an empty list with no message; any other
 * failure gives an empty list with a message in `error` when one is asked for.
 */
#include "core/platform/report/Barcode.h"

#include <zint.h>

#include <memory>

namespace Barcode {

QList<QRectF> interleaved2of5(const QString &digits, QString *error)
{
    QList<QRectF> bars;
    if (digits.isEmpty())
        return bars;
    for (const QChar c : digits) {
        // QChar::isDigit also accepts digits of other scripts; the check above 127 keeps only
        // ASCII ones, so toLatin1 below passes the digits unchanged.
        if (!c.isDigit() || c.unicode() > 127) {
            if (error)
                *error = QStringLiteral("O código de barras só admite algarismos: %1").arg(digits);
            return bars;
        }
    }
    // The deleter frees the symbol on every return below, the error paths included.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol *)> s(ZBarcode_Create(), ZBarcode_Delete);
    if (!s) {
        if (error)
            *error = QStringLiteral("Não foi possível gerar o código de barras.");
        return bars;
    }
    s->symbology = BARCODE_C25INTER;
    s->show_hrt = 0;
    s->output_options |= BARCODE_NO_QUIET_ZONES;
    const QByteArray data = digits.toLatin1();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        s.get(), reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()), 0);
    // A return code under ZINT_ERROR is only a warning and the bars are still used; a symbol
    // without a positive size is treated as a failure.
    if (rc >= ZINT_ERROR || !s->vector || s->vector->width <= 0 || s->vector->height <= 0) {
        if (error)
            *error = QStringLiteral("Não foi possível gerar o código de barras: %1")
                         .arg(QString::fromLatin1(s->errtxt));
        return bars;
    }
    const double w = s->vector->width;
    const double h = s->vector->height;
    for (const zint_vector_rect *r = s->vector->rectangles; r; r = r->next) {
        if (r->colour > 0 && r->colour != 7)  // anything but the foreground (or black)
            continue;
        // Dividing by the symbol's size gives fractions: a bar at x 10, 2 wide, in a symbol 100
        // wide becomes x 0.1, width 0.02.
        bars.append(QRectF(r->x / w, r->y / h, r->width / w, r->height / h));
    }
    return bars;
}

}  // namespace Barcode
