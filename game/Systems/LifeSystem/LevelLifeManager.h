#pragma once
// Lives of the level being played: each miss costs one, none left fails the level. The count is
// kept under "LifeSaves" so leaving mid-level does not refill it.

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/json/Field.h"
#include "engine/object/Component.h"

namespace catnook {

class FindManager;
class ILevelSceneController;
class SLS;

class LevelLifeManager : public engine::Component {
public:
    static constexpr const char* kSaveKey = "LifeSaves";

    struct SaveData {
        std::int32_t currentLevelLifeCount = 0;
        CATNOOK_FIELDS(SaveData, currentLevelLifeCount)
    };

    std::int32_t levelLifeCount = 5;
    SaveData saveData;
    bool isCanSave = true;

    engine::Sink<> OnLifeChanged{onLifeChanged_};
    engine::Sink<> OnLifeLost{onLifeLost_};
    engine::Sink<> OnAllLifeLost{onAllLifeLost_};

    void Construct(ILevelSceneController* levelController, FindManager* findManager, SLS* sls);
    void Initialize();
    void CanSave(bool isCan) { isCanSave = isCan; }
    void FullHeal();
    void ProcessMissClick();
    void ProcessWinLevel();
    std::int32_t CurrentLife() const { return saveData.currentLevelLifeCount; }

    // Set once the scope's installer initialised it.
    bool initialized = false;

private:
    engine::Event<> onLifeChanged_;
    engine::Event<> onLifeLost_;
    engine::Event<> onAllLifeLost_;

    void Save();

    ILevelSceneController* levelController = nullptr;
    FindManager* findManager = nullptr;
    SLS* sls = nullptr;
    engine::Subscription missSubscription;
    engine::Subscription winSubscription;
};

}  // namespace catnook
