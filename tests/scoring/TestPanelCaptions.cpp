/*
 * Checks panelCaption and panelShortCaption, which name panels 0 and 1 of the technical and the
 * free routine. The short caption is the first word of the full caption, and both are looked up by
 * the same routine and panel pair.
 */
#include "scoring/PanelCaptions.h"

#include "data/Records.h"

#include "support/TableName.h"

using namespace scoring;

namespace {

struct CaptionCase
{
    std::string name;
    int routine;
    int panel;
    std::string caption;
    std::string shortCaption;
};
void PrintTo(const CaptionCase& c, std::ostream* os)
{
    *os << c.name;
}

class PanelCaptions : public testing::TestWithParam<CaptionCase>
{
};

TEST_P(PanelCaptions, ByRoutineAndPanel)
{
    EXPECT_EQ(panelCaption(GetParam().routine, GetParam().panel), GetParam().caption);
    EXPECT_EQ(panelShortCaption(GetParam().routine, GetParam().panel), GetParam().shortCaption);
}

// The rows cover panels 0 and 1 of kTechRoutine and kFreeRoutine, four pairs in all.
INSTANTIATE_TEST_SUITE_P(
    Table, PanelCaptions,
    testing::Values(CaptionCase{"technical_first", kTechRoutine, 0, "Execution", "Execution"},
                    CaptionCase{"technical_second", kTechRoutine, 1, "Overall Impression",
                                "Overall"},
                    CaptionCase{"free_first", kFreeRoutine, 0, "Technical Merit", "Technical"},
                    CaptionCase{"free_second", kFreeRoutine, 1, "Artistic Impression", "Artistic"}),
    TableName());

} // namespace
