/*
 * Plays the console end of the station link. onStationBytes cuts the incoming bytes into frames,
 * logs each in words through describe, and answers each valid frame by its id: acknowledgements,
 * the settings report, and updates to the judge count, panel count and settings. While silent it
 * only logs. command turns an operator's line into frames to send or into a change of the
 * simulator's own state. With auto marks set, each entry opened on page 05 or 06 yields a timed
 * batch of mark frames from the seeded generator, sized by the judges and panels the station last
 * set.
 */
#include "console/ConsoleSimulator.h"

#include "link/FixedFormat.h"
#include "link/Frame.h"
#include "link/FrameLog.h"
#include "link/FrameValidation.h"
#include "link/MessageIds.h"
#include "link/Payloads.h"
#include "link/SettingsExchange.h"
#include "scoring/Numbers.h"
#include "scoring/Text.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace consolesim {

namespace {

// These ids are for frames the console sends (judge status, a mark, the settings report); the
// station's ids come from consolelink.
constexpr std::string_view kIdStatus = "0026";
constexpr std::string_view kIdMark = "0027";
constexpr std::string_view kIdReport = "0028";

// Splits on whitespace, so a blank line gives no words.
std::vector<std::string> words(std::string_view line)
{
    std::istringstream in{std::string(line)};
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

bool toInt(const std::string& s, int& v)
{
    char* end = nullptr;
    const long l = std::strtol(s.c_str(), &end, 10);
    // The empty test is needed because strtol leaves end at the terminator for "", which would
    // pass the test that follows. The accepted values run from -99 to 999.
    if (s.empty() || *end != '\0' || l < -99 || l > 999)
        return false;
    v = static_cast<int>(l);
    return true;
}

bool toMark(const std::string& s, double& v)
{
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    // A mark is accepted from 0 to 10 inclusive; "10.5", "-1" and "7,5" fail.
    return !s.empty() && *end == '\0' && v >= 0.0 && v <= 10.0;
}

std::string trimmed(std::string_view s)
{
    return std::string(scoring::trimBlanks(s));
}

} // namespace

std::string markFrame(int judge, int panel, double mark)
{
    // Any panel other than 2 gets the code '5'.
    std::string data(1, panel == 2 ? '6' : '5');
    data += scoring::formatFixed(mark, 4, 1);
    return consolelink::buildFrame(kIdMark, consolelink::twoDigits(judge), data);
}

void ConsoleSimulator::setAutoMarks(const AutoMarks& autoMarks)
{
    m_autoMarks = true;
    m_autoSettings = autoMarks;
    // Reseeding restarts the sequence, so the same AutoMarks give the same marks from the next
    // entry on.
    m_random.seed(autoMarks.seed);
}

std::vector<LaterFrame> ConsoleSimulator::autoMarksForEntry()
{
    // Raw draws of the generator (its output is fixed by the standard), not a distribution
    // (whose output is not), so a seed gives the same marks with any library.
    auto draw = [this](int count) {
        // Modulo of the raw 64-bit output: draw(26) gives 0 to 25.
        return static_cast<int>(m_random() % static_cast<unsigned>(count));
    };
    std::vector<LaterFrame> out;
    // The draws come in a fixed order: the level, then for each panel its offset followed by its
    // judges' offsets. A different judge or panel count therefore changes later marks for the same
    // seed. For example, a level of 72 plus a panel draw of 3 gives 73, and a judge draw of 0
    // gives 70, a mark of 7.0.
    const int level = 60 + draw(26); // the entry's level: 6.0 to 8.5
    // Delays add up across both panels: with 5 judges, 2 panels and the default settings, the
    // marks come at 3000, 3250, ... 5250 ms.
    int after = m_autoSettings.firstAfterMs;
    for (int panel = 1; panel <= m_panels; ++panel) {
        const int panelLevel = level + draw(5) - 2;
        for (int judge = 1; judge <= m_judges; ++judge) {
            const int tenths = std::clamp(panelLevel + draw(7) - 3, 10, 100);
            out.push_back({after, markFrame(judge, panel, tenths / 10.0)});
            after += m_autoSettings.spacingMs;
        }
    }
    return out;
}

std::string ConsoleSimulator::settingsReport() const
{
    return consolelink::buildFrame(kIdReport, consolelink::kParamNone,
                                   consolelink::settingsReportData(m_settings));
}

std::string ConsoleSimulator::describe(std::string_view f)
{
    // A frame that fails validation is shown as raw bytes only.
    if (consolelink::validateConsoleFrame(f) != consolelink::FrameCheck::Valid)
        return "garbled: " + consolelink::readableBytes(f);
    // The id is characters 1 to 4 and the parameter is 5 to 6; the data lies between the header
    // and the trailer.
    const std::string_view id = f.substr(1, 4);
    const std::string param(f.substr(5, 2));
    const std::string_view data =
        f.substr(consolelink::kHeaderSize, f.size() - consolelink::kFrameOverhead);
    using namespace consolelink;
    if (id == kIdHeartbeat)
        return "heartbeat";
    if (id == kIdNak)
        return "refused (0000)";
    if (id == kIdAck)
        return "acknowledged (0001)";
    if (id == kIdStatus)
        return "judge status " + std::string(data);
    // Each size test guards the fixed offsets that follow it, since substr throws when its start
    // is past the end. The code '6' means panel 2, and any other code means panel 1, as markFrame
    // writes them.
    if (id == kIdMark && data.size() == 5)
        return "mark: judge " + std::to_string(scoring::readLeadingInt(param)) + ", panel " +
               (data[0] == '6' ? "2" : "1") + ", " + trimmed(data.substr(1));
    if (id == kIdReport && data.size() >= 13)
        return "settings report: lines " +
               std::to_string(scoring::readLeadingInt(data.substr(2, 2))) + ", multisport " +
               std::string(1, data[6]) + ", scoreboard " + std::string(1, data[7]) + ", RTD " +
               std::string(1, data[8]) + ", meet manager " + std::string(1, data[9]) +
               ", logging " + std::string(1, data[12]);
    if (id == kIdLinkRestored)
        return "link restored (0002)";
    if (id == kIdResetConsole)
        return "reset console (0005)";
    if (id == kIdRequestSettings)
        return "asks for the console's settings (0054)";
    if (id == kIdSetJudges)
        return "judges per panel: " + param.substr(1);
    if (id == kIdSetPanels)
        return "panels: " + param.substr(1);
    if (id == kIdJudgeScore && data.size() == 5)
        return "typed mark: judge " + std::to_string(scoring::readLeadingInt(param)) + ", panel " +
               (data[0] == '6' ? "2" : "1") + ", " + trimmed(data.substr(1));
    // Panel 1 has nine 4-character marks from offset 59 and a 7-character total at 95; panel 2 has
    // marks from 102 and a total at 138. A blank mark prints as "-".
    if (id == kIdEventToScore && data.size() == kEventToScoreSize) {
        std::string s = "entry to score, page " + param + ": draw " + trimmed(data.substr(0, 4)) +
                        ", " + trimmed(data.substr(4, 20)) + ", " + trimmed(data.substr(24, 20)) +
                        ", age group " + trimmed(data.substr(44, 8)) + "; panel 1:";
        for (int j = 0; j < 9; ++j)
            s += " " + (trimmed(data.substr(59 + 4 * j, 4)).empty()
                            ? std::string("-")
                            : trimmed(data.substr(59 + 4 * j, 4)));
        s += " = " + trimmed(data.substr(95, 7)) + "; panel 2:";
        for (int j = 0; j < 9; ++j)
            s += " " + (trimmed(data.substr(102 + 4 * j, 4)).empty()
                            ? std::string("-")
                            : trimmed(data.substr(102 + 4 * j, 4)));
        s += " = " + trimmed(data.substr(138, 7)) + "; penalties " + trimmed(data.substr(145, 4));
        return s;
    }
    if (id == kIdScoreboard && data.size() == kScoreboardSize)
        return "scoreboard page " + param + ": " + trimmed(data.substr(0, 30)) + ", " +
               trimmed(data.substr(52, 20)) + ", place " + trimmed(data.substr(44, 4));
    for (std::string_view setting :
         {kIdNumLines, kIdScorePort, kIdRtdPort, kIdMeetPort, kIdLogging, kIdMultiDisplay})
        if (id == setting)
            return "setting " + std::string(id) + " = " + param;
    // A frame of any other id falls back to its id, parameter and readable data.
    return "frame " + std::string(id) + " " + param + " " + readableBytes(data);
}

Output ConsoleSimulator::onStationBytes(std::string_view bytes)
{
    using namespace consolelink;
    Output out;
    // m_cutter keeps partial frames between calls, so a frame split over two reads is described
    // once it is complete.
    for (const std::string& f : m_cutter.feed(bytes)) {
        out.lines.push_back("<- " + describe(f));
        // A silent console logs the frame but neither answers it nor applies it, so judge, panel
        // and settings changes are lost as well.
        if (m_silent)
            continue;
        if (validateConsoleFrame(f) != FrameCheck::Valid) {
            out.frames.push_back(buildFrame(kIdNak, kParamNone, {}));
            continue;
        }
        const std::string_view id = std::string_view(f).substr(1, 4);
        if (id == kIdRequestSettings) {
            out.frames.push_back(settingsReport());
        } else if (id == kIdEventToScore) {
            out.frames.push_back(buildFrame(kIdAck, kParamNone, {}));
            // Page 05 or 06 opens scoring of an entry ("Next"); any other page ends it.
            const std::string_view page = std::string_view(f).substr(5, 2);
            // Set for every entry to score, whatever the page, so marks still pending from the
            // last entry are dropped. Only pages 05 and 06 with auto marks on queue new ones.
            out.dropLater = true;
            if (m_autoMarks && (page == "05" || page == "06"))
                out.later = autoMarksForEntry();
        } else if (id == kIdSetJudges || id == kIdSetPanels) {
            out.frames.push_back(buildFrame(kIdAck, kParamNone, {}));
            // The two parameter characters are read as a number and clamped, so a judge count of
            // 12 becomes 9 and a panel count of 0 becomes 1.
            const int v = scoring::readLeadingInt(std::string_view(f).substr(5, 2));
            if (id == kIdSetJudges)
                m_judges = std::clamp(v, 3, 9);
            else
                m_panels = std::clamp(v, 1, 2);
        } else if (id == kIdHeartbeat) {
            out.frames.push_back(buildFrame(kIdAck, kParamNone, {}));
        } else if (id == kIdMultiDisplay || id == kIdNumLines || id == kIdScorePort ||
                   id == kIdRtdPort || id == kIdMeetPort || id == kIdLogging) {
            // The console takes the station's settings as they come.
            const int v = scoring::readLeadingInt(std::string_view(f).substr(5, 2));
            if (id == kIdNumLines)
                m_settings.numLines = v;
            else if (id == kIdScorePort)
                m_settings.scorePort = v;
            else if (id == kIdRtdPort)
                m_settings.rtdPort = v;
            else if (id == kIdMeetPort)
                m_settings.meetPort = v;
            else if (id == kIdLogging)
                m_settings.logging = v;
            else
                m_settings.multiDisplay = v;
        }
    }
    // Replies are logged after every incoming line, so a batch reads as all "<-" lines and then
    // all "->" lines.
    for (const std::string& f : out.frames)
        out.lines.push_back("-> " + describe(f));
    return out;
}

Output ConsoleSimulator::command(std::string_view line)
{
    Output out;
    const std::vector<std::string> w = words(line);
    // A blank line or a line whose first word starts with '#' produces nothing. The emptiness test
    // must come first, since w[0] exists only when it fails.
    if (w.empty() || w[0][0] == '#')
        return out;
    const std::string& c = w[0];
    int a = 0;
    int b = 0;
    double m = 0.0;
    // A mark needs judge 1 to 9, panel 1 or 2 and a mark from 0 to 10. If any test fails, the line
    // falls through to "unknown command".
    if (c == "mark" && w.size() == 4 && toInt(w[1], a) && toInt(w[2], b) && toMark(w[3], m) &&
        a >= 1 && a <= 9 && (b == 1 || b == 2)) {
        out.frames.push_back(markFrame(a, b, m));
    } else if (c == "panel" && w.size() >= 2 && w.size() <= 11 && toInt(w[1], b) &&
               (b == 1 || b == 2)) {
        // Judges are numbered from 1 in the order the marks are given, up to nine. One bad mark
        // clears every frame of the line, so a panel is sent whole or not at all.
        for (std::size_t j = 2; j < w.size(); ++j) {
            if (!toMark(w[j], m)) {
                out.frames.clear();
                out.lines.push_back("bad mark: " + w[j]);
                return out;
            }
            out.frames.push_back(markFrame(static_cast<int>(j - 1), b, m));
        }
    } else if (c == "status" && w.size() == 2 && w[1].size() <= 18) {
        out.frames.push_back(consolelink::buildFrame(kIdStatus, consolelink::kParamNone, w[1]));
    } else if (c == "silence") {
        m_silent = true;
        out.lines.push_back("silent: nothing is answered");
    } else if (c == "talk") {
        m_silent = false;
        out.lines.push_back("answering again");
    } else if (c == "garbled") {
        std::string f = markFrame(1, 1, 5.0);
        f[f.size() - 2] = f[f.size() - 2] == '0' ? '1' : '0'; // wrong check character
        out.frames.push_back(f);
    } else if (c == "settings" && w.size() == 7) {
        // The six numbers are kept in the order given, but nothing is sent until "report".
        int v[6];
        for (int i = 0; i < 6; ++i) {
            if (!toInt(w[i + 1], v[i])) {
                out.lines.push_back("usage: settings LINES MULTI SCORE RTD MEET LOGGING");
                return out;
            }
        }
        m_settings = {v[0], v[1], v[2], v[3], v[4], v[5]};
        out.lines.push_back("settings kept; \"report\" sends them");
    } else if (c == "report") {
        out.frames.push_back(settingsReport());
    } else if (c == "sleep" && w.size() == 2 && toInt(w[1], a) && a >= 0) {
        out.sleepMs = a;
    } else if (c == "help") {
        out.lines.push_back(helpText());
    } else if (c == "quit") {
        out.quit = true;
    } else {
        out.lines.push_back("unknown command: " + std::string(line) + " (help lists them)");
    }
    // Each frame to send is logged in words with "->".
    for (const std::string& f : out.frames)
        out.lines.push_back("-> " + describe(f));
    return out;
}

std::string ConsoleSimulator::helpText()
{
    return "commands:\n"
           "  mark J P M           judge J (1-9), panel P (1 or 2), mark M (0-10)\n"
           "  panel P M1 M2 ...    marks of judges 1, 2, ... of panel P\n"
           "  status 110000000     judge status, one character per slot\n"
           "  settings L M S R T G console settings (lines, multisport, scoreboard, RTD,\n"
           "                       meet manager, logging); report sends them\n"
           "  silence / talk       stop / resume answering (a lost link)\n"
           "  garbled              a frame with a wrong check\n"
           "  sleep MS             pause the commands\n"
           "  quit";
}

} // namespace consolesim
