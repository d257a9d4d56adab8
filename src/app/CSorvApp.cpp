#include "app/CSorvApp.h"

#include "app/CSorvDlg.h"
#include "app/GuardedApplication.h"
#include "platform/DataPaths.h"
#include "safety/CommandLine.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

int CSorvApp::run(int argc, char** argv)
{
    // The verbs run without a window (and without a display).
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (safety::isCommandLine(args)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
        QCoreApplication::setApplicationName(QStringLiteral("Aquavox"));
        std::setlocale(LC_NUMERIC, "C");
        return safety::runCommandLine(args, platform::databasePath(), std::cout, std::cerr);
    }
    GuardedApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Aquavox"));
    // QApplication adopts the desktop's locale; numbers on the wire, in the database and in the
    // boxes always read and print as "40.000".
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());

    CSorvDlg window(platform::databasePath());
    // Opens at a comfortable size that the screen can hold (a desktop panel left free); the
    // lists below the score area take what is left over.
    if (const QScreen* screen = window.screen()) {
        const QSize room = screen->availableGeometry().size() - QSize(0, 40);
        window.resize(QSize(1024, 768).boundedTo(room).expandedTo(window.minimumSizeHint()));
    }
    window.show();
    return app.exec();
}
