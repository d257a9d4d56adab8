#pragma once
// "Options > Language...": the language dialog, and the windows shown in the chosen language at
// once (every window hears QEvent::LanguageChange), remembered for the next start.

#include <QObject>
#include <string>

class QAction;
class QWidget;

namespace i18n {
class Translators;
}

class LanguageCommand : public QObject
{
    Q_OBJECT
public:
    // Adds the command at the end of `window`'s "Options" menu (none when it has no such menu).
    LanguageCommand(QWidget* window, i18n::Translators& translators);

    // The command in the menu; null when the window had no "Options" menu.
    QAction* action() const { return m_action; }
    // Asks for a language and shows the windows in it.
    void choose();
    // Shows the windows in `code` and remembers it; false, changing nothing, for a language the
    // station does not speak.
    bool apply(const std::string& code);

private:
    QWidget* m_window;
    i18n::Translators& m_translators;
    QAction* m_action = nullptr;
};
