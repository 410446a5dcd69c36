#pragma once

#include <QImage>
#include <QString>

// The letterhead of the printed documents: the municipality's arms and
// the name of its state.
namespace Timbre {

// The arms picture in the program's folder (brasao.png), which an office
// replaces with its own; the first start lays out a neutral one.
QString arquivoBrasao();

// The arms to print: the program folder's picture, or the shipped neutral
// one when the file is missing or is no picture.
QImage brasao();

// The line under the municipality's name.
QString estado();

} // namespace Timbre
