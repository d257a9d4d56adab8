#pragma once
// The features that join the window later (backups, live results, judges' devices) put their
// commands into the window's menus; they find a menu by the title the operator sees.

class QMenu;
class QString;
class QWidget;

namespace controls {

// The menu of `window`'s menu bar titled `title` ("Options"; the "&" of a title's shortcut is
// ignored), or nullptr when the window has no menu bar or no such menu.
QMenu* findMenu(QWidget* window, const QString& title);

} // namespace controls
