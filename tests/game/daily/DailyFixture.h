#pragma once
// The daily puzzle under test: a set wall clock on a local date, a rotation of daily levels, and
// a campaign total that opens (or does not open) the puzzle.

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/WallClock.h"
#include "game/Scenes/GameBoot.h"
#include "game/Scenes/GameContent.h"
#include "game/Systems/DailyLevelSystem/DailyLevelManager.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "support/GameHarness.h"

namespace catnook::fixtures {

// A local moment, as the player's clock shows it.
inline engine::WallClock::TimePoint LocalTime(int year, int month, int day, int hour = 12, int minute = 0,
                                              int second = 0) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// The built-in content with a rotation of `count` daily levels named Daily1, Daily2, ... (only
// the built-in Daily01 has a scene).
inline GameContent Rotation(int count) {
    GameContent content = GameContent::BuiltIn();
    content.daily.clear();
    for (int i = 1; i <= count; ++i) {
        auto entry = std::make_shared<DailyLevelData>();
        entry->levelScene = SceneData{fmt::format("Daily{}", i)};
        entry->hintReward = i;
        content.daily.push_back(entry);
    }
    return content;
}

inline std::string Completed(int levels) {
    return fmt::format(R"({{"currentSettingIndex":0,"currentLevelIndex":0,"currentSumLevelIndex":{}}})",
                       levels);
}

// Tutorial done, `levels` campaign levels won, and the given daily record (none when empty).
inline testing::GameHarness::Options DailyPlayer(GameContent content, int levels,
                                                 const std::string& record = "") {
    testing::GameHarness::Options options;
    options.content = std::move(content);
    options.prefs = {{"FirstInTutorialSaves", R"({"isCompleted":true})"},
                     {ProggressionManager::kSaveKey, Completed(levels)}};
    if (!record.empty()) options.prefs.emplace_back(DailyLevelManager::saveKey, record);
    return options;
}

// Ten levels won, and a daily level of two cats lasting `seconds`; the first life lost needs no
// explaining.
inline testing::GameHarness::Options ShortDailyPlayer(float seconds) {
    GameContent content = GameContent::BuiltIn();
    content.dailyLevels[0].points = {{{0, 0}, 1}, {{5, 5}, 1}};
    content.dailyLevels[0].levelTime = seconds;
    auto options = DailyPlayer(std::move(content), 10);
    options.prefs.push_back({"LostAnimationSaves", R"({"isShowed":true})"});
    return options;
}

// On 14 January 2027 at 9:00, from the menu, the daily level opened as its play button would;
// false if it did not start.
inline bool OpenDailyLevel(testing::GameHarness& game) {
    engine::WallClock::Set(LocalTime(2027, 1, 14, 9));
    if (!game.RunUntilScene(SceneNames::Menu, 5)) return false;
    game.RunSeconds(1);
    game.Project<LocalSceneManager>()->LoadScene(SceneData{SceneNames::DailyLevel},
                                                 engine::LoadSceneMode::Single);
    return game.RunUntilLevelStarted(8);
}

}  // namespace catnook::fixtures
