// Writes the fuzz target's starting inputs into the folder given as the only argument: every
// message the station accepts or sends, built by the codec, alone, in pairs, split by stray
// bytes, and with one byte of the check, length or end spoiled.

#include "link/Frame.h"
#include "link/MessageFrames.h"
#include "link/Payloads.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace consolelink;

namespace {

// Returns well-built frames. Some are hand-built through buildFrame with various ids, sub-codes
// and payloads, including empty payloads and the 0001 and 0000 ids that the fuzz target treats as
// acknowledgements. One comes from each message builder, with a sample entry and marks for the two
// builders that carry an entry.
std::vector<std::string> validFrames()
{
    EventToScoreInput toScore;
    tagDRAWREC row;
    row.drawNumber = 12;
    row.firstName = "Anna";
    row.lastName = "Lee";
    toScore.entry = row;
    toScore.boxes.marks[0][0] = "8.5";
    toScore.boxes.results[0] = "42.500";
    ScoreboardInput board;
    board.entry = row;
    board.setup.title = "Solo 13-15";
    return {
        buildFrame("0026", "00", "110000000"),
        buildFrame("0026", "00", "101010101010101010"),
        buildFrame("0026", "00", std::string(25, '1')),
        buildFrame("0027", "03", "5 8.5"),
        buildFrame("0027", "09", "610.0"),
        buildFrame("0027", "10", "5 7.0"),
        buildFrame("0027", "01", "5 -1."),
        buildFrame("0027", "01", "7 8.0"),
        buildFrame("0028", "00", "0010002110003"),
        buildFrame("0028", "00", "00"),
        buildFrame("0001", "00", ""),
        buildFrame("0000", "00", ""),
        buildFrame("0000", "01", "x"),
        buildFrame("0002", "00", ""),
        heartbeatFrame(),
        resetConsoleFrame(),
        setJudgesFrame(5),
        setPanelsFrame(2),
        judgesScoreFrame(9, 6, 10.0),
        eventToScoreFrame(15, toScore),
        scoreboardFrame(11, board),
    };
}

// Returns six damaged copies of f. Either check characters are lowercased, the last check
// character is changed, the length's last digit is raised, the closing byte becomes 0x03, the
// leading byte is dropped, or only the first half is kept.
std::vector<std::string> spoiled(const std::string& f)
{
    std::string lowerCheck = f;
    // The two check characters sit just before the closing byte. OR 0x20 lowercases hex letters
    // A..F and leaves digits as they are, so a check made only of digits stays unchanged.
    for (std::size_t k = f.size() - 3; k < f.size() - 1; ++k) {
        lowerCheck[k] = static_cast<char>(lowerCheck[k] | 0x20);
    }
    std::string badCheck = f;
    badCheck[f.size() - 2] = badCheck[f.size() - 2] == '0' ? '1' : '0';
    std::string badLength = f;
    // Index 9 is the last of the three length digits at 7..9. It rises by one and 9 wraps to 0, so
    // a declared 005 becomes 006.
    badLength[9] = static_cast<char>(badLength[9] == '9' ? '0' : badLength[9] + 1);
    return {lowerCheck,  badCheck,
            badLength,   f.substr(0, f.size() - 1) + "\x03",
            f.substr(1), f.substr(0, f.size() / 2)};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SEED_FOLDER\n", argv[0]);
        return 2;
    }
    std::vector<std::string> seeds;
    const std::vector<std::string> frames = validFrames();
    for (const std::string& f : frames) {
        seeds.push_back(f);
        // Each frame also arrives after stray bytes, one prefix ending in 0x04. Each spoiled copy
        // is also followed directly by the intact frame.
        seeds.push_back("zz" + f);
        seeds.push_back("8.5C1\x04" + f);
        for (const std::string& s : spoiled(f)) {
            seeds.push_back(s);
            seeds.push_back(s + f);
        }
    }
    for (std::size_t k = 0; k + 1 < frames.size(); ++k) {
        seeds.push_back(frames[k] + frames[k + 1]);
    }
    int written = 0;
    for (const std::string& s : seeds) {
        char name[32];
        // Names run seed-000, seed-001 and so on in the order built; the slash-prefixed name is
        // appended to argv[1].
        std::snprintf(name, sizeof name, "/seed-%03d", written);
        std::ofstream out(std::string(argv[1]) + name, std::ios::binary);
        out.write(s.data(), static_cast<std::streamsize>(s.size()));
        // Checking the stream after the write also catches a file that could not be opened; the
        // run stops with status 1 at the first failure.
        if (!out) {
            std::fprintf(stderr, "cannot write %s%s\n", argv[1], name);
            return 1;
        }
        ++written;
    }
    std::printf("%d seeds in %s\n", written, argv[1]);
    return 0;
}
