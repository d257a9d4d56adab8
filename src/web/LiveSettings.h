#pragma once
// The "Live Results" choices, kept in the station's settings store between runs.

#include <QString>

namespace web {

struct LiveSettings
{
    bool enabled = false; // off until the operator turns it on
    QString address;      // one interface's address, or empty for all
    int port = 8080;
    QString folder; // where the pages are also written; empty: nowhere
    // How long the video overlay shows a result after Accept, in seconds (1 to 300).
    int overlayHold = 10;
    // PEM certificate and key files for HTTPS; both empty: plain HTTP.
    QString tlsCert;
    QString tlsKey;

    static LiveSettings load();
    void save() const;
};

} // namespace web
