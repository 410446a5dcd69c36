#pragma once

class QApplication;

// Program start: names the application, lays out the program's folder and
// shows the first window.
namespace Inicio {

// Settings every start shares with the tools and the tests (application
// name, fonts).
void prepare();

int run(QApplication &app);

} // namespace Inicio
