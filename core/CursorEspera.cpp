/*
 * Pushes Qt's override wait cursor when built and pops it when destroyed.
 */
#include "core/CursorEspera.h"

#include <QApplication>

CursorEspera::CursorEspera()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CursorEspera::~CursorEspera()
{
    QApplication::restoreOverrideCursor();
}
