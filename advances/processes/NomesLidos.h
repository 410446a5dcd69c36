#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

// The names of one reading of many rows, each kept once in a list of
// names that the rows point into by place (0 is the empty name): a list of
// a hundred thousand rows holds the few thousand names of its servants,
// bodies and types once, and folds each once when it is sorted.
class NomesLidos
{
public:
    explicit NomesLidos(QStringList &nomes);
    // The place of a name given by the bytes of a value (UTF-8); 0 for none.
    quint32 operator()(QByteArrayView bytes);

private:
    struct Hash
    {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    QStringList &m_nomes;
    std::unordered_map<std::string, quint32, Hash, std::equal_to<>> m_vistos;
};
