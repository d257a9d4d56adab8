#include "app/CSorvApp.h"

#include "app/CSorvDlg.h"
#include "app/GuardedApplication.h"
#include "app/LanguageCommand.h"
#include "i18n/LanguageChoice.h"
#include "i18n/Translators.h"
#include "platform/DataPaths.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <clocale>

int CSorvApp::run(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Aquavox"));
    // QApplication adopts the desktop's locale; numbers on the wire, in the database and in the
    // boxes always read and print as "40.000".
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());

    // The windows in the operator's language from the first one on; Options > Language...
    // changes it while the station runs.
    i18n::Translators translators;
    translators.install(i18n::startLanguage());
    CSorvDlg window(platform::databasePath());
    new LanguageCommand(&window, translators); // owned by the window
    // Opens at a comfortable size that the screen can hold (a desktop panel left free); the
    // lists below the score area take what is left over.
    if (const QScreen* screen = window.screen()) {
        const QSize room = screen->availableGeometry().size() - QSize(0, 40);
        window.resize(QSize(1024, 768).boundedTo(room).expandedTo(window.minimumSizeHint()));
    }
    window.show();
    return app.exec();
}
