/*
 * Keeps the instance table in a function-local static, built on first call.
 */
#include "core/routines/AppContext.h"

std::unordered_map<std::type_index, std::shared_ptr<void>> &AppContext::table()
{
    static std::unordered_map<std::type_index, std::shared_ptr<void>> t;
    return t;
}
