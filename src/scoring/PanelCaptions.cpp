#include "scoring/PanelCaptions.h"

#include "data/Records.h"

namespace scoring {

const char* panelCaption(int routine, int panel)
{
    if (routine == kTechRoutine)
        return panel == 0 ? "Execution" : "Overall Impression";
    return panel == 0 ? "Technical Merit" : "Artistic Impression";
}

const char* panelShortCaption(int routine, int panel)
{
    if (routine == kTechRoutine)
        return panel == 0 ? "Execution" : "Overall";
    return panel == 0 ? "Technical" : "Artistic";
}

} // namespace scoring
