#include "core/widgets/ComboRecarregavel.h"

#include <QKeyEvent>

void ComboRecarregavel::showPopup()
{
    if (aoAbrir)
        aoAbrir();
    QComboBox::showPopup();
}

void ComboRecarregavel::keyPressEvent(QKeyEvent *event)
{
    // The space bar opens the list, as on any combo box.
    const bool caractere = !event->text().isEmpty() && event->text().at(0).isPrint()
        && event->key() != Qt::Key_Space && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (digitacaoIgnorada && caractere) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}
