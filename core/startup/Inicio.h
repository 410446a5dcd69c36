#pragma once

#include <QString>

class QApplication;

// Program start: names the application, lays out the program's folder and
// shows the login window.
namespace Inicio {

// Settings every start shares with the tools and the tests (application
// name, fonts).
void prepare();

// Makes Qt's own dialogs and buttons (print, preview, file and folder
// choosers, their questions) speak Brazilian Portuguese, from Qt's
// translations installed with the system. False when they are missing:
// those dialogs then stay in English.
bool instalaTraducoesQt();

// Lays out the program's folder at a start. At the first start (no
// Config.ini yet): Config.ini pointing inside the folder, the counter file
// of the current year and a new empty database from the shipped schema. At
// every start, media files and the spreadsheet form (ADIANTAMENTO.xlsx)
// that are missing are put back and the folder Temp made. Nothing that
// exists is ever overwritten. False with a message in `erro` when
// something could not be written.
bool preparaPasta(QString *erro = nullptr);

// Lays out the program's folder, loads Qt's translations, shows the login
// window and runs the program until it ends.
int run(QApplication &app);

}  // namespace Inicio
