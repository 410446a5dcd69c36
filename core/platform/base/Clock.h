#pragma once

#include <QDate>
#include <QDateTime>

// The one source of "today" and "now" of the program. Tests set it; the
// program runs on the machine's clock.
class Clock
{
public:
    static QDate today();
    static QDateTime now();

    // Fixes the clock at a moment; it then stands still until set again.
    static void set(const QDateTime &moment);
    static void set(const QDate &day) { set(QDateTime(day, QTime(10, 0))); }
    // Back to the machine's clock.
    static void reset();
};
