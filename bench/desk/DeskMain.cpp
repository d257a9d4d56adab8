// The operator's benchmarks: every desk action driven through the window on meets whose scoring
// wrote their change records, at 1,000, 10,000 and 50,000 entries per routine, each beside its
// floor; the table of figures and goals is printed at the end. AQUAVOX_DESK_STARTUP=<meet> makes
// this program one measured start-up instead (see BenchStartUp.cpp).
#include "BenchMeet.h"
#include "DeskDriver.h"
#include "DeskTable.h"

#include "platform/prompts/Prompts.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <sys/resource.h>

namespace desk {
int startUpChild(int argc, char** argv, const char* meet);
}

namespace {

// The offscreen platform's note on every window shown says nothing about the desk.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (text.contains(QLatin1String("propagateSizeHints")))
        return;
    std::cerr << (type == QtWarningMsg ? "warning: " : "") << text.toStdString() << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings of this run only: no station's own choices (a backup folder, live results
    // turned on) reach the benchmarks.
    static bench::TempFolder settings;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(settings.path()));
    if (const char* meet = std::getenv("AQUAVOX_DESK_STARTUP"))
        return desk::startUpChild(argc, argv, meet);
    // Two hundred phones hold two connections each in this process.
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // Questions are answered by the benchmarks; any other box is recorded, never shown.
    Prompts::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    desk::printTable(std::cout);
    return 0;
}
