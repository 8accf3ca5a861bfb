#pragma once
// The player's hint stock, kept across levels, and the schedule on which more are earned: when the
// completed-level count reaches the target, the menu is told to offer a reward and the next target
// is set from the schedule. A reward earned but not yet claimed is kept in the record as pending,
// written with the win that earns it, so no crash or close between the two loses or repeats it.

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
        int pendingHintReward = 0;  // hints earned and offered, not yet claimed
        CATNOOK_FIELDS(SaveData, currentHintCount, startCompletedLevelsToGetHint,
                       targetCompletedLevelsToGetHint, pendingHintReward)
    };

    // Hints given on the first run.
    int startHintCount = 5;
    // The earning schedule; null reads as the schedule's defaults.
    std::shared_ptr<HintRewardData> hintRewardData;

    void Construct(MainMenuLoadingContext* mainMenuLoadingContext, SLS* sls,
                   ProggressionManager* proggressionManager);
    // Loads the record (on the first run: the starting stock and the first target), offers a
    // reward left unclaimed to the next menu, and starts counting won levels.
    void Initialize();
    // On each won campaign level: at the target count, stores the reward as pending, offers it to
    // the menu and sets the next target.
    void ProcessOnLevelEnd();
    // Stores hints earned elsewhere (a daily win) as pending and offers all that is pending to the
    // menu; the caller writes it in one batch with the record of what earned it.
    void AddPendingHintReward(int hints);
    // The claim of the pending reward: `hints` (the reward, or twice it) join the stock and
    // nothing is pending any more, in one write.
    void ClaimHintReward(int hints);
    int pendingHintReward() const { return saveData.pendingHintReward; }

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
