#pragma once

#include <QImage>
#include <QString>

// The letterhead of the printed documents and the spreadsheet: the
// municipality's arms, its name and the name of its state. Every document
// takes them from here.
namespace Timbre {

// The arms picture in the program's folder (brasao.png), which an office
// replaces with its own; the first start lays out a neutral one.
QString arquivoBrasao();

// The arms to print: the program folder's picture, or the shipped neutral
// one when the file is missing or is no picture.
QImage brasao();

// The municipality's name as a place: "Vilamorena" (the place and date line).
QString municipio();

// The heading of the documents: "PREFEITURA MUNICIPAL DE VILAMORENA".
QString prefeitura();

// The line under it: "ESTADO DE MINAS GERAIS".
QString estado();

}  // namespace Timbre
