#pragma once
// The application: names the settings store, fixes number formats to the C locale and runs the
// main window until it closes.

class CSorvApp
{
public:
    int run(int argc, char** argv);
};
