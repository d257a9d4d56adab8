#include "app/CSorvApp.h"
#include "interchange/CommandLine.h"

#include <iostream>

int main(int argc, char** argv)
{
    // import, export and draw run without a window.
    if (const auto code = interchange::runCommandLine(argc, argv, std::cout, std::cerr))
        return *code;
    CSorvApp app;
    return app.run(argc, argv);
}
