/*
 * Searches the first QMenuBar under the window in two passes, object names before visible texts,
 * so an object-name match wins over another menu's text.
 */
#include "controls/MenuLookup.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace controls {

QMenu* findMenu(QWidget* window, const QString& title)
{
    const QMenuBar* bar = window ? window->findChild<QMenuBar*>() : nullptr;
    if (!bar)
        return nullptr;
    for (QAction* a : bar->actions())
        if (a->menu() && a->menu()->objectName() == title)
            return a->menu();
    for (QAction* a : bar->actions())
        if (a->menu() && a->text().remove(QLatin1Char('&')) == title)
            return a->menu();
    return nullptr;
}

} // namespace controls
