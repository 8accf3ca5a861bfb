#pragma once
// The names of the screens' objects that others find them by: scripts and the play-bot press
// buttons by name, the run report and the tests look objects up, and the left-handed layout
// mirrors the heads-up elements by name. The builders name the objects with these, so a rename
// is one edit here.

namespace catnook::UINames {

// The menu.
inline constexpr const char* kPlayLevelButton = "playLevelButton";
inline constexpr const char* kDailyLevelUI = "dailyLevelUI";
inline constexpr const char* kDailyClosedButton = "closedButton";
inline constexpr const char* kDailyOpenButton = "openButton";
inline constexpr const char* kDailyCompletedButton = "completedButton";
inline constexpr const char* kDailyPlayButton = "playButton";
inline constexpr const char* kDailyPlayUI = "DailyPlayUI";
inline constexpr const char* kDailyCompletedUI = "DailyCompletedUI";
inline constexpr const char* kDailyContinueButton = "continueButton";
inline constexpr const char* kCollectableRewardUI = "collectableRewardUI";
inline constexpr const char* kCollectionUI = "collectionUI";
inline constexpr const char* kMenuSettingsUI = "menuSettingsUI";
inline constexpr const char* kOpenButton = "openButton";
inline constexpr const char* kCloseButton = "closeButton";
inline constexpr const char* kClaimButton = "claimButton";
inline constexpr const char* kClaimRVButton = "claimRVButton";
inline constexpr const char* kExportButton = "exportButton";
inline constexpr const char* kImportButton = "importButton";

// The level's heads-up elements, in the top band.
inline constexpr const char* kLifeUI = "LifeUI";
inline constexpr const char* kGoalUI = "GoalUI";
inline constexpr const char* kHintButton = "hintButton";
inline constexpr const char* kSettingsButton = "openButton";
inline constexpr const char* kMagicWandUI = "MagicWandUI";
inline constexpr const char* kMagicWandRVButton = "rvButton";
inline constexpr const char* kComboUI = "ComboUI";
inline constexpr const char* kLevelTimeUI = "LevelTimeUI";
inline constexpr const char* kHomeButton = "homeButton";

// The level's end screens.
inline constexpr const char* kWinUI = "WinUI";
inline constexpr const char* kFailUI = "FailUI";
inline constexpr const char* kTimeFailUI = "TimeFailUI";
inline constexpr const char* kWatchRVButton = "watchRVButton";
inline constexpr const char* kTryAgainButton = "tryAgainButton";

}  // namespace catnook::UINames
