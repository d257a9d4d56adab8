/*
 * Picks the caption of a panel's score, one text for panel 0 and another for any other panel.
 * kTechRoutine has one pair of words and every other routine has another. Each text is wrapped in
 * AQ_TRANSLATE_NOOP under the scoring context.
 */
#include "scoring/PanelCaptions.h"

#include "i18n/Words.h"

#include "data/Records.h"

namespace scoring {

const char* panelCaption(int routine, int panel)
{
    if (routine == kTechRoutine)
        return panel == 0 ? AQ_TRANSLATE_NOOP("scoring", "Execution")
                          : AQ_TRANSLATE_NOOP("scoring", "Overall Impression");
    return panel == 0 ? AQ_TRANSLATE_NOOP("scoring", "Technical Merit")
                      : AQ_TRANSLATE_NOOP("scoring", "Artistic Impression");
}

// Short forms pair case by case with panelCaption's captions.
const char* panelShortCaption(int routine, int panel)
{
    if (routine == kTechRoutine)
        return panel == 0 ? AQ_TRANSLATE_NOOP("scoring", "Execution")
                          : AQ_TRANSLATE_NOOP("scoring", "Overall");
    return panel == 0 ? AQ_TRANSLATE_NOOP("scoring", "Technical")
                      : AQ_TRANSLATE_NOOP("scoring", "Artistic");
}

} // namespace scoring
