#pragma once
// The features that join the window later (backups, live results, judges' devices) put their
// commands into the window's menus; they find a menu by the title the operator sees.

class QMenu;
class QString;
class QWidget;

namespace controls {

// The menu of `window`'s menu bar named `title` ("Options"): the menu whose object name is
// `title` (the English title, which a menu shown in another language keeps there), else the one
// titled `title` (the "&" of a title's shortcut ignored); nullptr when there is none.
QMenu* findMenu(QWidget* window, const QString& title);

} // namespace controls
