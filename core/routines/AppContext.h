#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

// Holds the program's one instance of each record class, created on first
// use and kept until the program ends; tests reset it between cases.
class AppContext
{
public:
    template<class T>
    static T &instance()
    {
        auto &held = table();
        auto it = held.find(std::type_index(typeid(T)));
        if (it == held.end()) {
            auto holder = std::shared_ptr<void>(new T(), [](void *p) { delete static_cast<T *>(p); });
            it = held.emplace(std::type_index(typeid(T)), std::move(holder)).first;
        }
        return *static_cast<T *>(it->second.get());
    }

    // Drops every instance; the next use creates a fresh one.
    static void reset() { table().clear(); }

private:
    static std::unordered_map<std::type_index, std::shared_ptr<void>> &table();
};
