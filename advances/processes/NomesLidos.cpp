/*
 * Interns each non-empty name once: the first sighting appends it to the shared list and records
 * its place, and later sightings return that same place.
 */
#include "advances/processes/NomesLidos.h"

NomesLidos::NomesLidos(QStringList &nomes)
    : m_nomes(nomes)
{
}

quint32 NomesLidos::operator()(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return 0;
    const std::string_view chave(bytes.data(), size_t(bytes.size()));
    auto it = m_vistos.find(chave);
    if (it == m_vistos.end()) {
        m_nomes << QString::fromUtf8(bytes);
        it = m_vistos.emplace(std::string(chave), quint32(m_nomes.size() - 1)).first;
    }
    return it->second;
}
