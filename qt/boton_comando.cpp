/*
 * Turns an unambiguous access-key shortcut into an immediate click; Qt handles ambiguous ones.
 */
#include "boton_comando.h"

#include <QShortcutEvent>

bool BotonComando::event(QEvent* evento)
{
    if (evento->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(evento)->isAmbiguous()) {
        click();
        return true;
    }
    return QPushButton::event(evento);
}
