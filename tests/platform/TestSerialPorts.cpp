// The serial ports listed for the setup dialog, read from a device folder laid out as Linux's.
#include "platform/SerialPorts.h"
#include "support/TempDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Creates an empty file at the path, truncating any existing one; a failed open is reported with
// the path, so the message says which entry could not be made.
void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Entries are made in scrambled order, yet the list comes back grouped and ascending within each
// group; tty0 and null are left out.
TEST(SerialPorts, ListsUsbAcmByIdAndBoardPortsInThatOrder)
{
    TempFolder dev;
    const QString root = QString::fromStdString(dev.path());
    // One mkpath makes both serial and serial/by-id, which must exist before the by-id entry is
    // touched.
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("serial/by-id")));
    for (const char* name : {"ttyS1", "ttyS0", "ttyUSB1", "ttyUSB0", "ttyACM0", "tty0", "null",
                             "serial/by-id/usb-FTDI_FT232R-if00-port0"})
        touch(root + QLatin1Char('/') + QString::fromLatin1(name));
    // Expected paths are the root as given joined with each name, so the listing must not
    // normalise the root.
    const std::string r = dev.path();
    EXPECT_EQ(platform::serialPortPaths(r),
              (std::vector<std::string>{r + "/ttyUSB0", r + "/ttyUSB1", r + "/ttyACM0",
                                        r + "/serial/by-id/usb-FTDI_FT232R-if00-port0",
                                        r + "/ttyS0", r + "/ttyS1"}));
}

TEST(SerialPorts, MissingFolderListsNothing)
{
    // A root that cannot be read yields an empty list, not an error.
    EXPECT_TRUE(platform::serialPortPaths("/nonexistent-device-root").empty());
}

TEST(SerialPorts, DefaultIsNeverAWindowsNameOnLinux)
{
    const std::string port = platform::defaultSerialPort();
    EXPECT_NE(port, "COM1");
    // With no root given, the default must be the first entry of that same list, or empty when
    // nothing is found.
    const std::vector<std::string> all = platform::serialPortPaths();
    EXPECT_EQ(port, all.empty() ? std::string() : all.front());
}

} // namespace
