/*
 * Keeps an optional fixed moment; while it is invalid, now() reads the machine's clock.
 */
#include "core/platform/base/Clock.h"

namespace {
QDateTime g_fixed;
}

QDate Clock::today()
{
    return now().date();
}

QDateTime Clock::now()
{
    return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime();
}

void Clock::set(const QDateTime &moment)
{
    g_fixed = moment;
}

void Clock::reset()
{
    g_fixed = QDateTime();
}
