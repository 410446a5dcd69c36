#pragma once

#include <functional>

class QApplication;

// Program start: names the application, lays out the program's folder and
// shows the login window; and the one way the program ends.
namespace Inicio {

// Settings every start shares with the tools and the tests (application
// name, fonts).
void prepare();

// Makes Qt's own dialogs and buttons (print, preview, file and folder
// choosers, their questions) speak Brazilian Portuguese, from Qt's
// translations installed with the system. False when they are missing:
// those dialogs then stay in English.
bool instalaTraducoesQt();

// Lays out the program's folder, loads Qt's translations, shows the login
// window and runs the program until it ends.
int run(QApplication &app);

// Ends the program: every window closes and the event loop stops with
// `code`. Used by "Cancelar" on the login window, a failed opening of the
// database and the closing of the main window.
void encerra(int code = 0);

// Replaces what encerra() does (tests record the request instead of
// stopping their event loop); an empty function restores the default.
void setEncerraHandler(std::function<void(int)> handler);

} // namespace Inicio
