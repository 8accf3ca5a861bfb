#pragma once
// The daily puzzle from the menu's side: whether it is closed, open or already won today, the
// day's level, the countdown to the next day, and the record of the last win. The date is the
// local date of the engine's wall clock.

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Field.h"
#include "engine/object/Component.h"
#include "extensions/Timers/InGameTimer.h"
#include "game/Systems/LevelsSystem/Data/DailyLevelData.h"

namespace catnook {

class HintGlobalData;
class MainMenuLoadingContext;
class MenuSceneLoader;
class ProggressionManager;
class SLS;

class DailyLevelManager : public engine::Component {
public:
    static constexpr const char* saveKey = "DailySaves";

    struct SaveData {
        // The day of the month of the last win; 0 when there never was one. Kept for the files of
        // builds that stored only this.
        std::int32_t lastCompletedDay = 0;
        // The full local date of the last win, "YYYY-MM-DD"; empty in older files.
        std::string lastCompletedDate;
        CATNOOK_FIELDS(SaveData, lastCompletedDay, lastCompletedDate)
    };

    int openAtLevel = 10;
    std::vector<std::shared_ptr<DailyLevelData>> possibleDailyLevels;

    void Construct(MenuSceneLoader* menuSceneLoader, ProggressionManager* proggressionManager,
                   MainMenuLoadingContext* mainMenuLoadingContext, SLS* sls, HintGlobalData* hintGlobalData);
    void Initialize();
    // Opens the day's level through the menu's loader.
    void ProcessPlayClick();
    // Whole seconds from now to the next local midnight, at least 1.
    int GetSecondsRemainingUntilEndOfDay() const;

    int LastCompletedDay() const { return saveData.lastCompletedDay; }
    int OpenAtLevel() const { return openAtLevel; }
    bool IsClosed() const;
    bool IsTodayCompleted() const;
    // The entry for today's day of the year; null when the rotation is empty.
    std::shared_ptr<DailyLevelData> DailyData() const;
    // Counts down to the next local midnight; created when first read, and started again for the
    // next day whenever it ends.
    extensions::InGameTimer& DailyTimer();

    // Set once the scope's installer initialised it.
    bool initialized = false;

private:
    void StartDailyTimer();

    MenuSceneLoader* menuSceneLoader = nullptr;
    ProggressionManager* proggressionManager = nullptr;
    MainMenuLoadingContext* mainMenuLoadingContext = nullptr;
    SLS* sls = nullptr;
    HintGlobalData* hintGlobalData = nullptr;
    SaveData saveData;
    std::unique_ptr<extensions::InGameTimer> dailyTimer;
    engine::Subscription dailyTimerEnded;
};

}  // namespace catnook
