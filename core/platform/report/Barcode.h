#pragma once

#include <QList>
#include <QRectF>
#include <QString>

// Bar codes drawn from zint's vector output.
namespace Barcode {

// The bars of an Interleaved 2 of 5 code of `digits` (an odd count gets a
// leading zero), without quiet zones, as fractions of the symbol's width
// and height. Empty with a message in `error` when the text is not digits.
QList<QRectF> interleaved2of5(const QString &digits, QString *error = nullptr);

}  // namespace Barcode
