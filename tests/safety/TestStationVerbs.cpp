// The programs' command lines run for real: a verb the station does not know, the help and the
// version end at once with their exit code and never open a window. The display is one that
// cannot start, so a window opened by mistake fails instead of waiting for an operator.
#include "support/TableName.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <string>

namespace {

struct VerbCase
{
    std::string name;
    const char* program;
    QStringList args;
    int exitCode;
    const char* out; // a piece of the standard output ("" for none expected)
    const char* err; // a piece of the error output
};

class StationVerbs : public testing::TestWithParam<VerbCase>
{
};

TEST_P(StationVerbs, EndWithTheirExitCodeWithoutAWindow)
{
    const VerbCase& c = GetParam();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-display"));
    p.setProcessEnvironment(env);
    p.start(QString::fromUtf8(c.program), c.args);
    ASSERT_TRUE(p.waitForFinished(120000));
    const std::string out = p.readAllStandardOutput().toStdString();
    const std::string err = p.readAllStandardError().toStdString();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << err;
    EXPECT_EQ(p.exitCode(), c.exitCode) << out << err;
    EXPECT_NE(out.find(c.out), std::string::npos) << out;
    EXPECT_NE(err.find(c.err), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Programs, StationVerbs,
    testing::Values(
        VerbCase{"Version", AQUAVOX_BIN, {"--version"}, 0, "aquavox 1.", ""},
        VerbCase{"UnknownVerb",
                 AQUAVOX_BIN,
                 {"exprot"},
                 2,
                 "",
                 "aquavox: unknown command \"exprot\"\nUsage: aquavox"},
        VerbCase{"Help", AQUAVOX_BIN, {"--help"}, 0, "Usage: aquavox", ""},
        VerbCase{"ConsoleHelp", AQUAVOX_CONSOLE_EXE, {"--help"}, 0, "usage: aquavox-console", ""},
        VerbCase{"ConsoleWrongOption",
                 AQUAVOX_CONSOLE_EXE,
                 {"--prot"},
                 2,
                 "",
                 "usage: aquavox-console"}),
    TableName());

} // namespace
