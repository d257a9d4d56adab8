/*
 * Keeps every benchmark figure in a process-wide map, keyed by figure name and then by row count,
 * as a value and a floor that both stay -1 until recorded. record and recordFloor fill these in
 * independently, so a floor may come without its value. find treats a figure with no value as
 * absent. printTable walks the fixed lines from lines() and writes one Markdown row per line, with
 * a cell for each size in kSizes. It asks each line's check what misses at each size, gathers the
 * misses into a closing list and returns how many there were.
 */
#include "DeskTable.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

namespace desk {

namespace {

struct Figure
{
    // -1 means not recorded; cell and over show a floor only when it is above 0, so a floor of 0
    // is not shown either.
    double value = -1.0;
    double floor = -1.0;
};

std::map<std::string, std::map<int, Figure>>& figures()
{
    static std::map<std::string, std::map<int, Figure>> all;
    return all;
}

const int kSizes[] = {1000, 10000, 50000};

const Figure* find(const std::string& key, int rows)
{
    const auto k = figures().find(key);
    if (k == figures().end())
        return nullptr;
    const auto r = k->second.find(rows);
    // Null for an unknown key, for an unknown size, or when only the floor was recorded, since the
    // value is still negative then.
    return r == k->second.end() || r->second.value < 0 ? nullptr : &r->second;
}

std::string number(double v, const char* unit)
{
    char text[64];
    const std::string u = unit;
    // Bytes switch to KB from 10240 on, so 15360 gives "15.0 KB" and 2000 gives "2000 B"; KB
    // switch to MB from 1024 on.
    if (u == "B")
        std::snprintf(text, sizeof text, v >= 10240 ? "%.1f KB" : "%.0f B",
                      v >= 10240 ? v / 1024 : v);
    else if (u == "KB")
        std::snprintf(text, sizeof text, v >= 1024 ? "%.1f MB" : "%.1f KB",
                      v >= 1024 ? v / 1024 : v);
    else if (v >= 100)
        std::snprintf(text, sizeof text, "%.0f %s", v, unit);
    else if (v >= 10)
        std::snprintf(text, sizeof text, "%.1f %s", v, unit);
    else
        std::snprintf(text, sizeof text, "%.2f %s", v, unit);
    return text;
}

std::string sizeText(int rows)
{
    // Only the three benchmarked sizes get thousands separators; any other size is printed plain.
    return rows == 1000    ? "1,000"
           : rows == 10000 ? "10,000"
           : rows == 50000 ? "50,000"
                           : std::to_string(rows);
}

std::string ratio(double r)
{
    char text[32];
    // 12.4 gives "12×" and 2.46 gives "2.5×".
    std::snprintf(text, sizeof text, r >= 10 ? "%.0f×" : "%.1f×", r);
    return text;
}

// One cell: the figures of the keys, "a / b", each with its floor when it has one.
std::string cell(const std::vector<std::string>& keys, const char* unit, int rows)
{
    std::string out;
    for (const std::string& key : keys) {
        if (!out.empty())
            out += " / ";
        const Figure* f = find(key, rows);
        if (!f) {
            out += "–";
            continue;
        }
        // Accept at 4.2 with a floor of 1.4 reads "4.20 ms (floor 1.40 ms, 3.0×)"; a key with no
        // figure shows an en dash, and the keys are joined by " / ".
        out += number(f->value, unit);
        if (f->floor > 0)
            out += " (floor " + number(f->floor, unit) + ", " + ratio(f->value / f->floor) + ")";
    }
    return out;
}

// One line of the table and its goal: `check` says, for the figures of one size, what misses.
struct Line
{
    const char* action;
    std::vector<std::string> keys;
    const char* unit;
    const char* goal;
    // Empty when met (or not applicable at that size), else the miss in words.
    std::function<std::string(int rows)> check;
};

std::string over(const std::string& key, int rows, double limit, const char* unit, const char* what)
{
    const Figure* f = find(key, rows);
    if (!f)
        return {};
    // A value equal to the limit counts as a miss, because the goal is "under". Start-up at 320
    // for 10,000 gives "Start-up at 10,000 is 320 ms, the goal is under 300 ms".
    if (f->value < limit)
        return {};
    std::string s = std::string(what) + " at " + sizeText(rows) + " is " + number(f->value, unit) +
                    ", the goal is under " + number(limit, unit);
    if (f->floor > 0)
        s += " (its floor alone is " + number(f->floor, unit) + ")";
    return s;
}

// The order of the pushes is the order of the table's rows; lines whose goal is "–" have checks
// that never report a miss.
std::vector<Line> lines()
{
    std::vector<Line> out;
    out.push_back({"Accept (floor: durable commit)",
                   {"accept"},
                   "ms",
                   "≤ 3× floor at 1,000; ≤ 5 ms at 50,000",
                   [](int rows) -> std::string {
                       const Figure* f = find("accept", rows);
                       if (!f)
                           return {};
                       // The ratio is tested only at 1,000 and only when a floor was recorded;
                       // 50,000 has an absolute limit, and 10,000 has no test.
                       if (rows == 1000 && f->floor > 0 && f->value > 3 * f->floor)
                           return "Accept at 1,000 is " + ratio(f->value / f->floor) +
                                  " its floor, the goal is at most 3×";
                       if (rows == 50000 && f->value > 5)
                           return "Accept at 50,000 is " + number(f->value, "ms") +
                                  ", the goal is at most 5 ms";
                       return {};
                   }});
    out.push_back({"Insert / Delete after OK",
                   {"insert", "delete"},
                   "ms",
                   "< 5 ms at 50,000",
                   [](int rows) -> std::string {
                       if (rows != 50000)
                           return {};
                       std::string a = over("insert", rows, 5, "ms", "Insert after OK");
                       std::string b = over("delete", rows, 5, "ms", "Delete after OK");
                       // When both miss, the two texts are joined with "; " so the line counts one
                       // miss for that size.
                       return a.empty() ? b : b.empty() ? a : a + "; " + b;
                   }});
    out.push_back({"Add at end / Delete last",
                   {"addEnd", "deleteLast"},
                   "ms",
                   "< 5 ms at 50,000",
                   [](int rows) -> std::string {
                       if (rows != 50000)
                           return {};
                       std::string a = over("addEnd", rows, 5, "ms", "Add at end");
                       std::string b = over("deleteLast", rows, 5, "ms", "Delete last");
                       return a.empty() ? b : b.empty() ? a : a + "; " + b;
                   }});
    out.push_back({"Add dialog opening", {"addDialog"}, "ms", "< 100 ms", [](int rows) {
                       return over("addDialog", rows, 100, "ms", "The Add dialog");
                   }});
    out.push_back(
        {"a correction (Edit Penalties, after OK)", {"correction"}, "ms", "< 2 ms", [](int rows) {
             return over("correction", rows, 2, "ms", "A correction");
         }});
    out.push_back({"Total Results page",
                   {"totalResults"},
                   "ms",
                   "< 100 ms at 50,000",
                   [](int rows) -> std::string {
                       return rows == 50000 ? over("totalResults", rows, 100, "ms", "Total Results")
                                            : std::string();
                   }});
    out.push_back({"  its peak memory beyond the desk's", {"totalResultsPeak"}, "MB", "–", [](int) {
                       return std::string();
                   }});
    out.push_back({"start to window drawn", {"startup"}, "ms", "< 300 ms", [](int rows) {
                       return over("startup", rows, 300, "ms", "Start-up");
                   }});
    out.push_back(
        {"  start-up's peak memory (the background check included)",
         {"startupPeak"},
         "MB",
         "< 120 MB",
         [](int rows) { return over("startupPeak", rows, 120, "MB", "Start-up's peak"); }});
    out.push_back({"aquavox check (10 records since the kept head)", {"check"}, "ms", "–", [](int) {
                       return std::string();
                   }});
    out.push_back(
        {"  aquavox check --full (every record and row)", {"checkFull"}, "ms", "–", [](int) {
             return std::string();
         }});
    out.push_back({"live results on, 200 spectators: extra per Accept",
                   {"liveExtra"},
                   "ms",
                   "< 5 ms and < 5% of Accept at 10,000",
                   [](int rows) -> std::string {
                       // Both parts of this goal apply only at 10,000.
                       if (rows != 10000)
                           return {};
                       std::string s = over("liveExtra", rows, 5, "ms", "Live results' extra");
                       const Figure* extra = find("liveExtra", rows);
                       // Accept without live results, measured beside it in the same run.
                       const Figure* accept = find("liveAcceptOff", rows);
                       // Prefers the Accept measured without live results in the same run, and
                       // falls back to the separate Accept figure.
                       if (!accept)
                           accept = find("accept", rows);
                       // The share is tested only when the 5 ms limit passed. For example, 0.6 ms
                       // extra on an 8 ms Accept is 7.5%, which misses and prints as "7.50 %".
                       if (s.empty() && extra && accept && extra->value > 0.05 * accept->value)
                           s = "200 spectators add " +
                               number(100 * extra->value / accept->value, "%")
                                   .substr(0,
                                           number(100 * extra->value / accept->value, "%").size()) +
                               " to Accept at 10,000, the goal is under 5%";
                       return s;
                   }});
    out.push_back(
        {"bytes each spectator fetches per Accept",
         {"spectatorBytes"},
         "B",
         "< 2 KB per Accept",
         [](int rows) { return over("spectatorBytes", rows, 2048, "B", "A spectator's bytes"); }});
    out.push_back({"rolling backups: worker CPU per Accept (Accepts 1 s apart)",
                   {"backupCpu"},
                   "ms",
                   "< 20 ms at 50,000",
                   [](int rows) -> std::string {
                       return rows == 50000
                                  ? over("backupCpu", rows, 20, "ms", "Backup CPU per Accept")
                                  : std::string();
                   }});
    out.push_back({"  one copy's CPU, the desk idle", {"backupCopy"}, "ms", "–", [](int) {
                       return std::string();
                   }});
    out.push_back(
        {"  the newest Accept copied within", {"backupDelay"}, "s", "≤ 10 s", [](int rows) {
             // A limit just above 10 lets exactly 10 s pass, since over() counts a value equal to
             // the limit as a miss and this goal is "at most".
             return over("backupDelay", rows, 10.0001, "s", "The newest Accept's copy");
         }});
    return out;
}

} // namespace

void record(const std::string& key, int rows, double value)
{
    // operator[] creates the key and the size on first use, with the floor left at -1.
    figures()[key][rows].value = value;
}

void recordFloor(const std::string& key, int rows, double floor)
{
    figures()[key][rows].floor = floor;
}

double recorded(const std::string& key, int rows)
{
    const Figure* f = find(key, rows);
    // -1 when nothing was recorded, the same marker Figure uses.
    return f ? f->value : -1.0;
}

int printTable(std::ostream& out)
{
    std::vector<std::string> missed;
    out << "\n## The operator's table: window thread CPU per action, each beside its floor\n\n";
    out << "| action | 1,000 | 10,000 | 50,000 | goal | met |\n";
    out << "|---|---|---|---|---|---|\n";
    for (const Line& line : lines()) {
        out << "| " << line.action;
        bool any = false;
        std::vector<std::string> misses;
        for (const int rows : kSizes) {
            out << " | " << cell(line.keys, line.unit, rows);
            for (const std::string& key : line.keys)
                any = any || find(key, rows);
            const std::string miss = line.check(rows);
            if (!miss.empty())
                misses.push_back(miss);
        }
        out << " | " << line.goal << " | "
            << (!any             ? "not measured"
                : misses.empty() ? "yes"
                                 : "NO")
            << " |\n";
        missed.insert(missed.end(), misses.begin(), misses.end());
    }
    out << "\n";
    if (missed.empty()) {
        out << "Every goal measured here is met.\n";
    } else {
        out << "Goals missed:\n";
        for (const std::string& m : missed)
            out << "- MISSED: " << m << "\n";
    }
    // The note is printed when live results ran at 10,000 but not at 50,000; it is not added to
    // the count returned.
    if (find("liveExtra", 10000) && !find("liveExtra", 50000))
        out << "- NOT MEASURED: live results at 50,000: every entry's row lists its club's whole "
               "roster, and the pages' views of the seeded meet outgrow the machine's memory "
               "(about 8 GB at 10,000).\n";
    out << std::endl;
    // The number of misses across all lines and sizes, where one line can miss at more than one
    // size.
    return static_cast<int>(missed.size());
}

} // namespace desk
