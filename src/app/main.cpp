#include "app/CSorvApp.h"

int main(int argc, char** argv)
{
    CSorvApp app;
    return app.run(argc, argv);
}
