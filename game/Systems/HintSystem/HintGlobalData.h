#pragma once
// The player's hint stock, kept across levels, and the schedule on which more are earned: when the
// completed-level count reaches the target, the menu is told to offer a reward and the next target
// is set from the schedule.

#include <memory>

#include "engine/core/Event.h"
#include "engine/json/Field.h"
#include "engine/object/Component.h"
#include "game/Systems/HintSystem/Data/HintRewardData.h"

namespace catnook {

class MainMenuLoadingContext;
class ProggressionManager;
class SLS;

class HintGlobalData : public engine::Component {
public:
    static constexpr const char* kSaveKey = "HintSaves";

    struct SaveData {
        int currentHintCount = 0;
        int startCompletedLevelsToGetHint = 0;
        int targetCompletedLevelsToGetHint = 5;
        CATNOOK_FIELDS(SaveData, currentHintCount, startCompletedLevelsToGetHint,
                       targetCompletedLevelsToGetHint)
    };

    // Hints given on the first run.
    int startHintCount = 5;
    // The earning schedule; null reads as the schedule's defaults.
    std::shared_ptr<HintRewardData> hintRewardData;

    void Construct(MainMenuLoadingContext* mainMenuLoadingContext, SLS* sls,
                   ProggressionManager* proggressionManager);
    // Loads the record (on the first run: the starting stock and the first target) and starts
    // counting won levels.
    void Initialize();
    // On each won campaign level: at the target count, announces the reward to the menu and sets
    // the next target.
    void ProcessOnLevelEnd();

    // Each setter stores the whole record at once.
    int currentHintCount() const { return saveData.currentHintCount; }
    void SetCurrentHintCount(int value);
    int startCompletedLevelsToGetHint() const { return saveData.startCompletedLevelsToGetHint; }
    void SetStartCompletedLevelsToGetHint(int value);
    int targetCompletedLevelsToGetHint() const { return saveData.targetCompletedLevelsToGetHint; }
    void SetTargetCompletedLevelsToGetHint(int value);
    // The size of the next reward.
    int HintRewardCount() const;

    SaveData saveData;

private:
    const HintRewardData& Schedule() const;
    int CompletedLevels() const;
    void Save();

    MainMenuLoadingContext* mainMenuLoadingContext = nullptr;
    SLS* sls = nullptr;
    ProggressionManager* proggressionManager = nullptr;
    engine::Subscription levelEndSubscription;
};

}  // namespace catnook
