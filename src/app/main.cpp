#include "app/CSorvApp.h"
#include "interchange/CommandLine.h"
#include "platform/FileLimit.h"

#include <iostream>

int main(int argc, char** argv)
{
    // import, export and draw run without a window.
    if (const auto code = interchange::runCommandLine(argc, argv, std::cout, std::cerr))
        return *code;
    // Room for the meet, the link and the logs however many clients the pool's network sends.
    platform::raiseOpenFileLimit();
    CSorvApp app;
    return app.run(argc, argv);
}
