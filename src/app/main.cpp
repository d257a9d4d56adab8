#include "app/CSorvApp.h"
#include "interchange/CommandLine.h"
#include "platform/DataPaths.h"
#include "platform/FileLimit.h"
#include "safety/CommandLine.h"

#include <QCoreApplication>
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // import, export and draw run without a window.
    if (const auto code = interchange::runCommandLine(argc, argv, std::cout, std::cerr))
        return *code;
    // Room for the meet, the link and the logs however many clients the pool's network sends.
    platform::raiseOpenFileLimit();
    // check, backup, restore and port run without a window (and without a display) too.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (safety::isCommandLine(args)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
        QCoreApplication::setApplicationName(QStringLiteral("Aquavox"));
        std::setlocale(LC_NUMERIC, "C");
        return safety::runCommandLine(args, platform::databasePath(), std::cout, std::cerr);
    }
    CSorvApp app;
    return app.run(argc, argv);
}
