#pragma once

#include <functional>

// The one way the program ends: used by "Cancelar" on the login window, a
// failed opening of the database, the paths window shown alone and the
// closing of the main window.
namespace Programa {

// Ends the program: every window closes and the event loop stops with `code`.
void encerra(int code = 0);

// Replaces what encerra() does (tests record the request instead of
// stopping their event loop); an empty function restores the default.
void setEncerraHandler(std::function<void(int)> handler);

}  // namespace Programa
