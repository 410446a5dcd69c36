#pragma once

#include <QtGlobal>

// The hourglass while the program reads or writes: shown while an object of
// this class lives. Guards nest.
//
//     CursorEspera espera;
//     ... read the rows ...
class CursorEspera
{
    Q_DISABLE_COPY(CursorEspera)

public:
    CursorEspera();
    ~CursorEspera();
};
