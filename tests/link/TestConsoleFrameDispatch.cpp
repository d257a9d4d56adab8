/*
 * Feeds console frames through validateConsoleFrame and ConsoleFrameDispatch on a LinkRig, whose
 * fake port records every reply and whose recording handler records every mark, recompute, status
 * redraw and settings call. Table cases break one field of a good frame at a time to show which
 * FrameCheck results. Fixture tests build frames with buildFrame and check what reached the
 * handler and what went back on the port. A scoring handler shows that marks from judges past the
 * routine's count leave panel scores alone. Further tests cover the frame log's discard reasons
 * and the judge status layout.
 */
#include "LinkFakes.h"

#include "link/Frame.h"
#include "link/FrameLog.h"
#include "link/FrameValidation.h"
#include "link/MessageFrames.h"
#include "scoring/MarkText.h"
#include "scoring/PanelScore.h"

#include <gtest/gtest.h>

using namespace linktest;

namespace {

// The one reply the dispatcher writes for a refused frame: all-zero identifier and parameter, zero
// length, then check characters, byte for byte the NAK that TestFrame pins.
const std::string kNakFrame = "\x01"
                              "000000000\x02"
                              "B2\x04";

// One validation case: a name that PrintTo and the test-name lambda use, the raw frame, and the
// FrameCheck that validateConsoleFrame must return.
struct Case
{
    const char* name;
    std::string frame;
    FrameCheck expected;
};

// gtest prints a failing case through this, so the report shows the name instead of the frame's
// control bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Replacing with.size() bytes by the same number keeps the length, so only one field changes. For
// example, replaced(kGood, 7, "006") rewrites just the three length digits.
std::string replaced(std::string s, std::size_t at, std::string_view with)
{
    return s.replace(at, with.size(), with);
}

// Frame layout: SOH at 0, identifier 1-4, parameter 5-6, length 7-9, STX at 10, data, two check
// characters, EOT. With five data bytes kGood is 19 bytes long, so its check characters sit at
// 16-17.
const std::string kGood = buildFrame("0027", "03", "5 8.5");

class Validation : public testing::TestWithParam<Case>
{
};

TEST_P(Validation, Steps)
{
    EXPECT_EQ(validateConsoleFrame(GetParam().frame), GetParam().expected);
}

// Each broken case changes one field of a valid frame. Where two faults meet, the result shows
// which step wins. OneByteShort loses its EOT but reports BadLength, and NegativeLength also
// carries a bad check "XY" but reports BadLength. TooShortForStx has only nine bytes, so index 10
// does not exist. LowerCaseCheck shows check characters are compared case-sensitively.
INSTANTIATE_TEST_SUITE_P(
    Frames, Validation,
    testing::Values(Case{"Good", kGood, FrameCheck::Valid},
                    Case{"HeartbeatShape",
                         "\x01"
                         "000304000\x02"
                         "B9\x04",
                         FrameCheck::Valid},
                    Case{"Empty", "", FrameCheck::BadStart},
                    Case{"TooShortForStx",
                         "\x01"
                         "00030400",
                         FrameCheck::BadStart},
                    Case{"NoSoh", replaced(kGood, 0, "X"), FrameCheck::BadStart},
                    Case{"NoStx", replaced(kGood, 10, "X"), FrameCheck::BadStart},
                    Case{"DeclaredOneMore", replaced(kGood, 7, "006"), FrameCheck::BadLength},
                    Case{"DeclaredOneLess", replaced(kGood, 7, "004"), FrameCheck::BadLength},
                    Case{"OneByteShort", kGood.substr(0, kGood.size() - 1), FrameCheck::BadLength},
                    Case{"NegativeLength",
                         "\x01"
                         "0003-1"
                         "-01\x02"
                         "XY\x04",
                         FrameCheck::BadLength},
                    Case{"NoEot", replaced(kGood, kGood.size() - 1, "\x05"), FrameCheck::BadEnd},
                    Case{"WrongCheck", replaced(kGood, kGood.size() - 3, "00"),
                         FrameCheck::BadCheck},
                    Case{"LowerCaseCheck",
                         "\x01"
                         "000304000\x02"
                         "b9\x04",
                         FrameCheck::BadCheck}),
    [](const auto& info) { return std::string(info.param.name); });

class DispatchTest : public testing::Test
{
protected:
    // buildFrame fills in the length and check characters, so each test states only the
    // identifier, parameter and data it cares about.
    FrameOutcome receive(std::string_view id, std::string_view param, std::string_view data)
    {
        return rig.dispatch.OnConsoleFrame(buildFrame(id, param, data));
    }
    // gtest builds a new fixture for every TEST_F, so port writes, handler records and the link
    // light start fresh in each test.
    LinkRig rig;
};

TEST_F(DispatchTest, RejectedFrameIsAnsweredWithZeroZeroAndNothingElse)
{
    // The light is set first so the final check can show that a refused frame leaves the indicator
    // untouched.
    rig.state.setLinkIndicator(kLightDataArrived);
    std::string frame = buildFrame("0027", "03", "5 8.5");
    // A lowercase first check character can never match (see LowerCaseCheck), so this frame fails
    // only its check.
    frame[frame.size() - 2] = 'f';
    EXPECT_EQ(rig.dispatch.OnConsoleFrame(frame), FrameOutcome::Rejected);
    // Exactly one write: the NAK, and no echo or other reply.
    EXPECT_EQ(rig.port.writes, std::vector<std::string>{kNakFrame});
    EXPECT_TRUE(rig.handler.marks.empty());
    EXPECT_EQ(rig.handler.recomputes, 0);
    EXPECT_EQ(rig.state.LinkIndicator(), kLightDataArrived);
}

TEST_F(DispatchTest, MarkOfJudgeThreeIsTrimmed)
{
    // Parameter "03" gives judge 3. The data's first character '5' selects panel 0, and the rest,
    // " 8.5", reaches the handler trimmed to "8.5". A mark gets one recompute and no port write.
    EXPECT_EQ(receive("0027", "03", "5 8.5"), FrameOutcome::Dispatched);
    ASSERT_EQ(rig.handler.marks.size(), 1u);
    EXPECT_EQ(rig.handler.marks[0].panel, 0);
    EXPECT_EQ(rig.handler.marks[0].judge, 3);
    EXPECT_EQ(rig.handler.marks[0].text, "8.5");
    EXPECT_EQ(rig.handler.recomputes, 1);
    EXPECT_TRUE(rig.port.writes.empty());
}

TEST_F(DispatchTest, MarkForTheSecondPanel)
{
    // Panel code '6' selects panel 1. "10.0" fills the mark field with no leading space to trim.
    receive("0027", "09", "610.0");
    ASSERT_EQ(rig.handler.marks.size(), 1u);
    EXPECT_EQ(rig.handler.marks[0].panel, 1);
    EXPECT_EQ(rig.handler.marks[0].judge, 9);
    EXPECT_EQ(rig.handler.marks[0].text, "10.0");
}

TEST_F(DispatchTest, UnknownPanelCodeIsANoOp)
{
    // '7' is neither panel code, and empty data has no panel code at all. Both frames are Ignored
    // before any box is set or panel recomputed.
    EXPECT_EQ(receive("0027", "03", "7 8.5"), FrameOutcome::Ignored);
    EXPECT_EQ(receive("0027", "03", ""), FrameOutcome::Ignored);
    EXPECT_TRUE(rig.handler.marks.empty());
    EXPECT_EQ(rig.handler.recomputes, 0);
}

TEST_F(DispatchTest, JudgeOutsideOneToNineSetsNoBoxButRecomputes)
{
    // "12" and "00" are valid two-digit judge numbers, so the frames pass validation. They fall
    // outside 1 to 9, so no box is set, but each frame still triggers one recompute, giving 2.
    receive("0027", "12", "5 8.5");
    receive("0027", "00", "5 8.5");
    EXPECT_TRUE(rig.handler.marks.empty());
    EXPECT_EQ(rig.handler.recomputes, 2);
}

// The judge number of a mark is exactly two digits; anything looser is an invalid frame, refused
// like a bad check, and reaches no judge.
class HostileJudgeNumber : public DispatchTest, public testing::WithParamInterface<const char*>
{
};

// Validation classes these frames as BadJudge. The dispatcher then treats them like any refused
// frame: one NAK, no mark, no recompute. The frame log gives its own reason for them.
TEST_P(HostileJudgeNumber, IsRefusedAndReachesNoJudge)
{
    const std::string frame = buildFrame("0027", GetParam(), "5 8.5");
    EXPECT_EQ(validateConsoleFrame(frame), FrameCheck::BadJudge);
    EXPECT_EQ(rig.dispatch.OnConsoleFrame(frame), FrameOutcome::Rejected);
    EXPECT_EQ(rig.port.writes, std::vector<std::string>{kNakFrame});
    EXPECT_TRUE(rig.handler.marks.empty());
    EXPECT_EQ(rig.handler.recomputes, 0);
    EXPECT_EQ(inboundDiscardReason(frame), "judge number is not two digits");
}

// What the frame log says of each kind of frame the station leaves unread.
TEST(InboundDiscardReason, NamesWhyAFrameWasLeftUnread)
{
    // An empty reason means the station reads the frame: a mark, a status, or identifier 0001. The
    // last case has no STX at index 10.
    const struct
    {
        std::string frame;
        std::string reason;
    } cases[] = {
        {buildFrame("0027", "03", "5 8.5"), ""},
        {buildFrame("0026", "00", "100000000000000000"), ""},
        {buildFrame("0001", "00", ""), ""},
        {buildFrame("0042", "00", "xyz"), "not a message the station takes"},
        {buildFrame("0027", "03", "7 8.5"), "no panel code 5 or 6"},
        {replaced(kGood, kGood.size() - 3, "00"), "check characters differ"},
        {"\x01zz\x04", "no SOH or STX where the frame format has them"},
    };
    // readableBytes names the control bytes in the failure message, so the failing frame can be
    // read.
    for (const auto& c : cases)
        EXPECT_EQ(inboundDiscardReason(c.frame), c.reason) << readableBytes(c.frame);
}

// Every value is two bytes long but not two digits: a space or tab, a sign, a trailing letter, or
// blanks.
INSTANTIATE_TEST_SUITE_P(Params, HostileJudgeNumber,
                         testing::Values(" 1", "1 ", "+1", "1x", "-1", "\t1", "0x", "  "));

// Holds the marks as the score area does (the keyboard text rule) and scores each panel over
// the routine's judge count N.
class ScoringHandler : public RecordingHandler
{
public:
    // Every judge slot of both panels starts at -1.0, so slots that no frame has set hold that
    // value instead of zero.
    explicit ScoringHandler(int judges) : m_judges(judges)
    {
        m_marks[0].fill(-1.0);
        m_marks[1].fill(-1.0);
    }
    void setConsoleMark(int panel, int judge, const std::string& text) override
    {
        // judge - 1 turns judges 1 to 9 into array slots 0 to 8. This relies on the dispatcher
        // never calling setConsoleMark for judges outside 1 to 9, as
        // JudgeOutsideOneToNineSetsNoBoxButRecomputes shows. The text goes through the same
        // NormalizeMarkText rule as keyboard entry.
        m_marks[panel][judge - 1] = scoring::NormalizeMarkText(text).value;
    }
    void recomputePanels() override
    {
        for (int panel = 0; panel < 2; ++panel) {
            // Both panels are rescored on every call, over only the first m_judges slots. That is
            // why marks stored in slots past N must not move the scores.
            scores[panel] = scoring::ComputePanelScore(m_marks[panel], m_judges);
        }
    }
    std::array<double, 2> scores{};

private:
    int m_judges;
    std::array<scoring::PanelMarks, 2> m_marks{};
};

class HiddenJudge : public testing::TestWithParam<int>
{
};

// A console on the link may report a judge that is not on this routine's panel (judge > N):
// the box is set, but the panel scores must not move.
TEST_P(HiddenJudge, MarkLeavesBothPanelScoresUnchanged)
{
    const int judges = GetParam();
    LinkRig rig;
    ScoringHandler handler(judges);
    // A second dispatcher wired to the rig's writers and state, but with the scoring handler
    // instead of the rig's recording one.
    ConsoleFrameDispatch dispatch(rig.writers, rig.state, handler);
    for (int judge = 1; judge <= judges; ++judge) {
        // Judge counts up to 8 keep "0" + digit at two characters. Panel 5 gets 7.5 and panel 6
        // gets 8.0 from every judge on the routine.
        dispatch.OnConsoleFrame(buildFrame("0027", "0" + std::to_string(judge), "5 7.5"));
        dispatch.OnConsoleFrame(buildFrame("0027", "0" + std::to_string(judge), "6 8.0"));
    }
    const std::array<double, 2> before = handler.scores;
    // Only the first panel's baseline is asserted to be above zero. A zero score could hide a
    // change that the later comparisons are meant to catch.
    ASSERT_GT(before[0], 0.0);
    for (int judge = judges + 1; judge <= kMaxJudges; ++judge) {
        // The highest and a low mark, for both panel codes, so any hidden judge that leaked into a
        // score would move it.
        for (const char* data : {"510.0", "5 0.5", "610.0", "6 0.5"}) {
            EXPECT_EQ(
                dispatch.OnConsoleFrame(buildFrame("0027", "0" + std::to_string(judge), data)),
                FrameOutcome::Dispatched);
            // The frame is still Dispatched, so the box is set, yet both scores must equal the
            // baseline after every single frame.
            EXPECT_EQ(handler.scores, before) << "judge " << judge << " data " << data;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(JudgeCounts, HiddenJudge, testing::Values(3, 5, 7, 8));

TEST_F(DispatchTest, ShortMarkDataIsReadSafely)
{
    // Two bytes of data: panel code '5' and a one-character mark "7". The handler gets "7" with
    // nothing read past the end.
    receive("0027", "04", "57");
    ASSERT_EQ(rig.handler.marks.size(), 1u);
    EXPECT_EQ(rig.handler.marks[0].text, "7");
}

TEST_F(DispatchTest, StatusInAOnePanelRoutineMirrorsTheFirstRow)
{
    // layoutJudgeStatus clears entered (see JudgeStatusLayout). Slot 12 is set after it, so the
    // mirroring must overwrite the second row.
    layoutJudgeStatus(rig.handler.records, 9);
    rig.handler.records[12].entered = 1;
    rig.handler.panels = 1;
    // With one panel, the nine characters set slot i and slot i+9 alike. Here judges 1 and 2 are
    // entered in both rows, and slot 12 goes back to 0.
    EXPECT_EQ(receive("0026", "00", "110000000"), FrameOutcome::Dispatched);
    for (int i = 0; i < 9; ++i) {
        const int expected = i < 2 ? 1 : 0;
        EXPECT_EQ(rig.handler.records[i].entered, expected) << i;
        EXPECT_EQ(rig.handler.records[i + 9].entered, expected) << i;
    }
    EXPECT_EQ(rig.handler.statusRedraws, 1);
}

TEST_F(DispatchTest, StatusInATwoPanelRoutineSetsEachSlot)
{
    rig.handler.panels = 2;
    // "0" rewrites only slot 0 and leaves slots 1-8 from the first frame. A short status touches
    // only the slots it covers, while the 18-character frame rewrites slots 0-17.
    receive("0026", "00", "111111111");
    receive("0026", "00", "0");
    for (int i = 0; i < kJudgeStatusSlots; ++i) {
        EXPECT_EQ(rig.handler.records[i].entered, (i >= 1 && i < 9) ? 1 : 0) << i;
    }
    receive("0026", "00", "100000000010000000");
    for (int i = 0; i < kJudgeStatusSlots; ++i) {
        EXPECT_EQ(rig.handler.records[i].entered, (i == 0 || i == 10) ? 1 : 0) << i;
    }
}

TEST_F(DispatchTest, StatusPastEighteenCharactersIsIgnored)
{
    // Seventeen '0's, an 'X' at position 17, then forty '1's.
    const std::string data = std::string(17, '0') + "X" + std::string(40, '1');
    receive("0026", "00", data);
    // The 'X' marks slot 17 entered. None of the forty '1's past it wraps around onto slot 0.
    EXPECT_EQ(rig.handler.records[17].entered, 1);
    EXPECT_EQ(rig.handler.records[0].entered, 0);
    EXPECT_EQ(rig.handler.statusRedraws, 1);
}

TEST_F(DispatchTest, SettingsPositions)
{
    //                                    0123456789012
    EXPECT_EQ(receive("0028", "00", "xx12yy3456zz7q"), FrameOutcome::Dispatched);
    // Positions read: numLines from 2-3 ("12"), multiDisplay 6, scorePort 7, rtdPort 8, meetPort
    // 9, logging 12. The 'x', 'y', 'z' and 'q' bytes are skipped.
    ASSERT_EQ(rig.handler.settings.size(), 1u);
    const ConsoleSettings& s = rig.handler.settings[0];
    EXPECT_EQ(s.numLines, 12);
    EXPECT_EQ(s.multiDisplay, 3);
    EXPECT_EQ(s.scorePort, 4);
    EXPECT_EQ(s.rtdPort, 5);
    EXPECT_EQ(s.meetPort, 6);
    EXPECT_EQ(s.logging, 7);
}

TEST_F(DispatchTest, SettingsTooShortToHoldEveryPositionAreIgnored)
{
    // Ten bytes cannot reach position 12, so the whole frame is Ignored and no partial settings
    // reach the handler.
    EXPECT_EQ(receive("0028", "00", "0010001110"), FrameOutcome::Ignored);
    EXPECT_TRUE(rig.handler.settings.empty());
}

TEST_F(DispatchTest, IdentifierReadingAsZeroTurnsTheLightRed)
{
    rig.state.setLinkIndicator(kLightDataArrived);
    // The identifier "000 " with a trailing space is Dispatched and drops the light to kLightLost.
    // The next test shows "0000" is not treated the same way.
    EXPECT_EQ(receive("000 ", "00", ""), FrameOutcome::Dispatched);
    EXPECT_EQ(rig.state.LinkIndicator(), kLightLost);
}

TEST_F(DispatchTest, OtherIdentifiersAreIgnoredWithoutReply)
{
    rig.state.setLinkIndicator(kLightDataArrived);
    EXPECT_EQ(receive("0099", "00", "abc"), FrameOutcome::Ignored);
    // "0000" is Ignored like any unknown identifier: no reply, and the light keeps its state.
    EXPECT_EQ(receive("0000", "00", ""), FrameOutcome::Ignored);
    EXPECT_TRUE(rig.port.writes.empty());
    EXPECT_EQ(rig.state.LinkIndicator(), kLightDataArrived);
}

TEST(JudgeStatusLayout, RowsAndSlotsInUse)
{
    JudgeStatusRecords r;
    r[3].entered = 1;
    // For five judges: x = 9 + 54 per column, y is 142 for the first row and 230 for the second.
    // Slots 0-4 and 9-13 are in use, and every entered flag is cleared, slot 3 included.
    layoutJudgeStatus(r, 5);
    EXPECT_EQ(r[0].x, 9);
    EXPECT_EQ(r[0].y, 142);
    EXPECT_EQ(r[13].x, 9 + 54 * 4);
    EXPECT_EQ(r[13].y, 230);
    EXPECT_EQ(r[3].entered, 0);
    EXPECT_EQ(r[4].inUse, 1);
    EXPECT_EQ(r[5].inUse, 0);
    EXPECT_EQ(r[13].inUse, 1);
    EXPECT_EQ(r[14].inUse, 0);
}

} // namespace
