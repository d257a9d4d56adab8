/*
 * Adds a Language entry to the window's Options menu. Choosing it runs the language dialog,
 * installs the chosen translators, and remembers the code in QSettings once installing succeeds.
 */
#include "app/LanguageCommand.h"

#include "controls/MenuLookup.h"
#include "i18n/LanguageChoice.h"
#include "i18n/LanguageDialog.h"
#include "i18n/TranslatedText.h"
#include "i18n/Translators.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

LanguageCommand::LanguageCommand(QWidget* window, i18n::Translators& translators)
    : QObject(window), m_window(window), m_translators(translators)
{
    QMenu* options = controls::findMenu(window, QStringLiteral("Options"));
    // Without an Options menu, the constructor stops here, m_action stays null and nothing
    // connects to choose.
    if (!options)
        return;
    m_action = options->addAction(QString());
    m_action->setObjectName(QStringLiteral("languageCommand"));
    // The text is set through i18n with this class's name as its translation context.
    i18n::setTranslatedText(m_action, staticMetaObject.className(), QT_TR_NOOP("&Language..."));
    connect(m_action, &QAction::triggered, this, &LanguageCommand::choose);
}

void LanguageCommand::choose()
{
    i18n::LanguageDialog dialog(m_translators.current(), m_window);
    dialog.setObjectName(QStringLiteral("LanguageDialog"));
    if (dialog.exec() == QDialog::Accepted)
        apply(dialog.chosen());
}

bool LanguageCommand::apply(const std::string& code)
{
    // A code the translators refuse is never written to the settings.
    if (!m_translators.install(code))
        return false;
    QSettings settings;
    i18n::rememberLanguage(settings, code);
    return true;
}
