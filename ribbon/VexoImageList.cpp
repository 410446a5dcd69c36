/*
 * Keeps the host's pictures in the order they were added, and maps the bar's one-based indices
 * onto zero-based vector positions.
 */
#include "ribbon/VexoImageList.h"

VexoImageList::VexoImageList(QObject *parent)
    : QObject(parent)
{
}

int VexoImageList::add(const QPixmap &picture)
{
    m_pictures.append(picture);
    return count();
}

QPixmap VexoImageList::picture(int index) const
{
    // Index 1 reads position 0; contains rejects 0, negative numbers and anything past the end.
    return contains(index) ? m_pictures.at(index - 1) : QPixmap();
}
