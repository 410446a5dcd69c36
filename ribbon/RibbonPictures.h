#pragma once

#include <QPixmap>
#include <QString>

// The pictures of the command bar's three colour themes. Each theme is a
// set named "BLACK", "BLUE" or "SILVER" holding the pictures numbered 101
// to 103 (the band), 118 to 140 (groups, tabs, glyphs and button frames)
// and 141 (the host's background). They are drawn here at their fixed
// pixel sizes; the bar measures its pieces by them.
namespace RibbonPictures {

// The set name of a theme number: 0 "BLACK", 1 "BLUE", 2 "SILVER";
// empty for any other number.
QString typeName(int theme);

// The picture `id` of the set `resType`. A set or number that does not
// exist gives a null pixmap and raises error 326 with the source
// "Verbalia.cLoadResPicture".
QPixmap load(int id, const QString &resType);

}  // namespace RibbonPictures
