#pragma once
// Captions of a routine's two panels: panel 0 is scored into TECHNICAL, panel 1 into ARTISTIC.
// The long forms title the panels (and the draw list and reports); the short forms label the
// score area's display buttons.

namespace scoring {

// The captions are English; a window shows them through Qt's translation in this context.
inline constexpr const char* kCaptionContext = "scoring";

// Technical routine: "Execution", "Overall Impression"; free: "Technical Merit",
// "Artistic Impression". `routine` is kTechRoutine or kFreeRoutine (any other value is free),
// `panel` 0 or 1 (any other value is 1).
const char* panelCaption(int routine, int panel);

// Technical routine: "Execution", "Overall"; free: "Technical", "Artistic".
const char* panelShortCaption(int routine, int panel);

} // namespace scoring
