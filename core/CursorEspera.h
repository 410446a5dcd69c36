#pragma once

// The hourglass while the program reads or writes: shown while an object of
// this class lives. Guards nest.
//
//     CursorEspera espera;
//     ... read the rows ...
class CursorEspera
{
public:
    CursorEspera();
    ~CursorEspera();
    CursorEspera(const CursorEspera &) = delete;
    CursorEspera &operator=(const CursorEspera &) = delete;
};
