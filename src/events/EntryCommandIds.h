#pragma once
// Command ids of the entry context menu on the "Event Order" page. The main window finds these
// commands through the page (CSorvDlgEventOrder::command).

namespace cmd {

inline constexpr int kAddSwimmer = 32779;
inline constexpr int kInsertSwimmer = 32780;
inline constexpr int kRemoveSwimmer = 32781;
inline constexpr int kMoveUp = 32782;
inline constexpr int kMoveDown = 32783;
inline constexpr int kBackToNext = 32808;
inline constexpr int kMakeCurrent = 32784;
inline constexpr int kEditTechnicalScore = 32789;
inline constexpr int kEditArtisticScore = 32790;
inline constexpr int kEditPenalties = 32791;
inline constexpr int kEditFiguresScore = 32803;
inline constexpr int kEditTeamBonus = 32814;
inline constexpr int kEditAgeGroup = 32807;
inline constexpr int kEditDrawOrder = 32811;
inline constexpr int kEditNames = 32812;
inline constexpr int kShowHistory = 32850; // "History...": the entry's change records
// The page's "Draw Start Order..." button.
inline constexpr int kDrawStartOrder = 33004;

} // namespace cmd
