#include "game/Systems/DailyLevelSystem/DailyLevelManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/time/WallClock.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SaveLoadSystem/SLS.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/MenuSceneLoader.h"

namespace catnook {

namespace {
// The local calendar date of a wall-clock moment.
std::tm LocalDate(engine::WallClock::TimePoint at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm date{};
    localtime_r(&seconds, &date);
    return date;
}

std::tm Today() {
    return LocalDate(engine::WallClock::Now());
}

std::string DateText(const std::tm& date) {
    return fmt::format("{:04}-{:02}-{:02}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
}
}  // namespace

void DailyLevelManager::Construct(MenuSceneLoader* menuSceneLoader, ProggressionManager* proggressionManager,
                                  MainMenuLoadingContext* mainMenuLoadingContext, SLS* sls,
                                  HintGlobalData* hintGlobalData) {
    this->hintGlobalData = hintGlobalData;
    this->menuSceneLoader = menuSceneLoader;
    this->proggressionManager = proggressionManager;
    this->mainMenuLoadingContext = mainMenuLoadingContext;
    this->sls = sls;
}

void DailyLevelManager::Initialize() {
    initialized = true;
    sls->LoadOver(saveKey, saveData);
    if (possibleDailyLevels.empty())
        engine::Log::Error(
            "DailyLevelManager: no daily levels are configured; the daily puzzle stays closed");
    // Any menu visit ends the daily play it was opened for.
    const auto opened = std::exchange(mainMenuLoadingContext->openedDaily, std::nullopt);
    if (mainMenuLoadingContext->loadFrom == MenuLoadFromType::WinDailyLevel) {
        // The win and the hints it earns, pending until claimed, are stored together.
        engine::PrefsBatch records;
        std::optional<int> reward;
        if (opened) {
            reward = opened->hintReward;
            saveData.lastCompletedDay = opened->dayOfMonth;
            saveData.lastCompletedDate = opened->date;
        } else {
            // A daily level entered other than through the menu counts for today.
            if (auto daily = DailyData()) reward = daily->HintReward();
            const std::tm today = Today();
            saveData.lastCompletedDay = today.tm_mday;
            saveData.lastCompletedDate = DateText(today);
        }
        if (reward) mainMenuLoadingContext->hintRewardCount = *reward;
        sls->Save(saveKey, saveData);
        if (reward) hintGlobalData->AddPendingHintReward(*reward);
    }
    StartDailyTimer();
}

bool DailyLevelManager::IsClosed() const {
    // With openAtLevel at 10, a level sum of 9 is closed and 10 is open.
    return possibleDailyLevels.empty() || proggressionManager->CurrentSumLevelIndex() < openAtLevel;
}

bool DailyLevelManager::IsTodayCompleted() const {
    const std::tm today = Today();
    // A record of an older build holds only the day, read as that day of the current month.
    if (saveData.lastCompletedDate.empty()) return saveData.lastCompletedDay == today.tm_mday;
    return saveData.lastCompletedDate == DateText(today);
}

std::shared_ptr<DailyLevelData> DailyLevelManager::DailyData() const {
    if (possibleDailyLevels.empty()) return nullptr;
    const auto count = static_cast<int>(possibleDailyLevels.size());
    // tm_yday starts at 0 on the first of January: with 7 levels, day 100 gives 100 % 7 = 2, the
    // third entry. Changing the list's size or order changes which level today shows.
    return possibleDailyLevels[Today().tm_yday % count];
}

int DailyLevelManager::GetSecondsRemainingUntilEndOfDay() const {
    const auto now = engine::WallClock::Now();
    std::tm midnight = LocalDate(now);
    // Day 32 is fine here: mktime carries it into the next month. The -1 below makes it work out
    // daylight saving for that midnight, so days of 23 or 25 hours come out right.
    midnight.tm_mday += 1;
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    midnight.tm_isdst = -1;
    const auto end = std::chrono::system_clock::from_time_t(std::mktime(&midnight));
    const double left = std::chrono::duration<double>(end - now).count();
    // Rounded up, so the countdown never ends while the old day is still on the clock.
    return std::max(1, static_cast<int>(std::ceil(left)));
}

extensions::InGameTimer& DailyLevelManager::DailyTimer() {
    if (!dailyTimer) {
        dailyTimer = std::make_unique<extensions::InGameTimer>(*this, GetSecondsRemainingUntilEndOfDay());
        // The game clock can lag the wall clock (it stands still under an ad), so each end
        // measures the day again.
        dailyTimerEnded = dailyTimer->OnTimerEnded.Subscribe([this] { StartDailyTimer(); });
    }
    return *dailyTimer;
}

void DailyLevelManager::StartDailyTimer() {
    auto& timer = DailyTimer();
    timer.SetWorkTime(GetSecondsRemainingUntilEndOfDay());
    timer.Start();
}

void DailyLevelManager::ProcessPlayClick() {
    auto daily = DailyData();
    if (!daily || IsClosed()) return;
    const std::tm today = Today();
    mainMenuLoadingContext->openedDaily =
        MainMenuLoadingContext::OpenedDaily{DateText(today), today.tm_mday, daily->HintReward()};
    menuSceneLoader->LoadDailyLevelScene(*daily);
}

}  // namespace catnook
