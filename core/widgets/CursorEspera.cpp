/*
 * Overrides the application cursor with the wait cursor until destruction restores it.
 */
#include "core/widgets/CursorEspera.h"

#include <QApplication>

CursorEspera::CursorEspera()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CursorEspera::~CursorEspera()
{
    QApplication::restoreOverrideCursor();
}
