#pragma once
// The level's interactive props: it gives a tap that found no cat to the topmost prop under it,
// so the tap plays the prop instead of being a miss, and it counts the taps. On the first level
// that hides a cat behind a prop it shows, once per installation, how to look behind things.

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/json/Field.h"
#include "engine/object/Component.h"

namespace catnook {

class GlobalCanvas;
class IdleLife;
class ILevelSceneController;
class InteractiveProp;
class SLS;

class InteractivePropManager : public engine::Component {
public:
    struct SaveData {
        bool isShowed = false;
        CATNOOK_FIELDS(SaveData, isShowed)
    };

    std::string saveKey = "LookBehindSaves";
    std::string lookBehindText = "Tap things to look behind them!";
    // In drawing order: a later prop lies over an earlier one.
    std::vector<InteractiveProp*> allProps;
    SaveData saveData;
    // Perched birds take a tap no prop took, and fly off. Null: none.
    IdleLife* idleLife = nullptr;

    void Construct(ILevelSceneController* levelController, SLS* sls, GlobalCanvas* globalCanvas);
    void Initialize();

    // Plays the topmost prop containing the world point, or else startles the birds there; false
    // when there is neither.
    bool TakeTap(glm::vec2 worldPosition);
    // Taps on props in this level so far.
    int TapCount() const { return taps_; }
    bool HidesCats() const;

    void ProcessStartLevel();

private:
    ILevelSceneController* levelController = nullptr;
    SLS* sls = nullptr;
    GlobalCanvas* globalCanvas = nullptr;
    engine::Subscription startSubscription;
    int taps_ = 0;
};

}  // namespace catnook
