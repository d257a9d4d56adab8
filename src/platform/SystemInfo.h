#pragma once
// Facts about this machine for the about box.

#include <QString>

struct SystemInfo
{
    QString userName;
    QString osVersion;
    QString memory;           // total and free physical memory
    QString freeDiskSpace;    // of the volume holding `folder`
    QString networkProtocols; // address families of the interfaces that are up, then the protocols
    QString processor;

    // Gathers the facts; `folder` is the station's data folder.
    static SystemInfo gather(const QString& folder);
};
