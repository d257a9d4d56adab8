#pragma once
// The pages that follow the desk rather than an event: /overlay, a lower third for a video
// stream (1920×1080, transparent), with /overlay?show=top8 a standings card, and /announcer,
// the entry on the desk with the next three and the last score, in large type for a tablet.
// Pure: the stage is made from the open event as LiveSnapshot reads it and from what the desk
// told; rendered as view trees (ViewNode.h) that the pages' script rebuilds as text.

#include "data/MeetListener.h"
#include "i18n/Words.h"
#include "web/LiveModel.h"
#include "web/ViewNode.h"

#include <optional>
#include <string>

namespace web {

// Where the pages and their data live.
inline constexpr const char* kOverlayPath = "/overlay";
inline constexpr const char* kAnnouncerPath = "/announcer";
inline constexpr const char* kStageJsonPath = "/api/stage";
inline constexpr const char* kOverlayView = "/api/view/overlay";
inline constexpr const char* kOverlayTopView = "/api/view/overlay/top8";
inline constexpr const char* kAnnouncerView = "/api/view/announcer";
// The size of the overlay: what a streaming program's browser source is set to.
inline constexpr int kOverlayWidth = 1920;
inline constexpr int kOverlayHeight = 1080;
// How long the overlay shows a result after Accept unless the operator chose otherwise.
inline constexpr int kDefaultHoldSeconds = 10;

// The stage of `event` (the open event; a closed one gives an empty stage): its current entry
// and the next three of the routine it runs, each with its earlier results in the event and its
// standing; the lower third from `desk` and `showResult`; `accepted`, the last accepted score of
// that routine (readBoard), kept for the announcer; the standings card holds the first eight
// entries with a score of the current (else the accepted, else the first) entry's age group.
LiveStage stageFrom(const LiveEvent& event, const DeskState& desk,
                    const std::optional<LiveBoard>& accepted, bool showResult, int holdSeconds);

// The views in the language of `words`; the data below stays as the model holds it.
Node overlayView(const LiveStage& stage, const i18n::Words& words = {});
Node overlayTopView(const LiveStage& stage, const i18n::Words& words = {});
Node announcerView(const LiveStage& stage, const i18n::Words& words = {});
// The stage's data, as documented in docs/live-api.md.
std::string stageJson(const LiveStage& stage);

// The pages' HTML: the overlay's shell (its script fills it, from the view its address asks
// for) and the announcer with its first view in it, in the language of `words`, each naming its
// views in that language; `languageLinks` (i18n::languageLinks) follows the announcer's view.
std::string overlayPage(const i18n::Words& words = {});
std::string announcerPage(const LiveStage& stage, const i18n::Words& words = {},
                          const std::string& languageLinks = {});

// Their style sheet and script, served as /stage.css and /stage.js.
const std::string& stageCss();
const std::string& stageJs();

} // namespace web
