/*
 * A single announcer of process changes; a Lote counts nested batches, so announcements made
 * inside them emit alteracao once, when the count returns to zero.
 */
#include "core/records/Processos.h"

#include "core/routines/AppContext.h"

Processos &Processos::instancia()
{
    return AppContext::instance<Processos>();
}

void Processos::alterados()
{
    Processos &p = instancia();
    if (p.m_lotes > 0) {
        p.m_pendente = true;
        return;
    }
    emit p.alteracao();
}

Processos::Lote::Lote()
{
    ++instancia().m_lotes;
}

Processos::Lote::~Lote()
{
    Processos &p = instancia();
    if (--p.m_lotes > 0 || !p.m_pendente)
        return;
    p.m_pendente = false;
    emit p.alteracao();
}
