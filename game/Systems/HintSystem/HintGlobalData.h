#pragma once
// The player's hint stock, kept across levels, and the schedule on which more are earned.
// (The earning schedule arrives with the hint system; this holds and stores the stock.)

#include "engine/json/Field.h"
#include "engine/object/Component.h"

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
        int targetCompletedLevelsToGetHint = 0;
        CATNOOK_FIELDS(SaveData, currentHintCount, startCompletedLevelsToGetHint,
                       targetCompletedLevelsToGetHint)
    };

    void Construct(MainMenuLoadingContext* mainMenuLoadingContext, SLS* sls,
                   ProggressionManager* proggressionManager);
    void Initialize();

    SaveData saveData;

private:
    MainMenuLoadingContext* mainMenuLoadingContext = nullptr;
    SLS* sls = nullptr;
    ProggressionManager* proggressionManager = nullptr;
};

}  // namespace catnook
