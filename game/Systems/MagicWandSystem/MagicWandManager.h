#pragma once
// Offers the magic wand: a countdown that runs across levels while the app runs (only while the
// player has opened the wand and enough cats are unfound) shows the offer button; a rewarded
// advertisement watched from it sends a wand from the button to find a few cats.

#include <map>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/Systems/MagicWandSystem/MagicWand.h"

namespace catnook {

class AdsManager;
class FindManager;
struct GameplayLevelContainer;
class ICameraController;
class ILevelCanvas;
class ProggressionManager;

class MagicWandManager : public engine::Component {
public:
    std::string magicWandPrefab = MagicWand::kPrefabName;
    int magicWandOpenAtLevel = 8;
    int magicWandShowWhenNotFounded = 6;
    float magicWandStartDelay = 60;
    float magicWandDelay = 60;
    float magicWandActiveTime = 3;
    // The wand finds x to y - 1 cats; an offer needs more than x unfound.
    glm::ivec2 magicWandMinMaxFindCount{3, 5};

    engine::Sink<> OnShowDelayEnd{onShowDelayEnd_};
    engine::Sink<> OnButtonActiveTimeEnd{onButtonActiveTimeEnd_};
    engine::Sink<> OnWandActivate{onWandActivate_};

    // Shared by every level while the app runs, never saved: the countdown carries over from one
    // level to the next.
    struct Statics {
        bool isSetStartDelay = false;
        float currentDelayToShow = 0;
    };
    static Statics& statics();
    static void ResetStatics();

    void Construct(ILevelCanvas* levelCanvas, ICameraController* cameraController, FindManager* findManager,
                   GameplayLevelContainer* gameplayLevelContainer, ProggressionManager* proggressionManager,
                   AdsManager* adsManager);
    void Initialize();
    // Set once the scope's installer initialised it.
    bool initialized = false;

    void ProcessDelayEnd();
    // The offer button's tap.
    void ProcessOnRVButtonClick();
    // The offer button's time ran out.
    void ProcessOnTimeEnd();
    engine::Routine<> DelayRoutine(std::function<void()> callback);
    float WandActiveTime() const { return magicWandActiveTime; }
    // Wands sent in this level.
    int wandUses() const { return wandUses_; }

private:
    engine::Event<> onShowDelayEnd_;
    engine::Event<> onButtonActiveTimeEnd_;
    engine::Event<> onWandActivate_;

    void StartCountdown();
    void SendWand();
    int NotFoundCount() const;

    ILevelCanvas* levelCanvas = nullptr;
    ICameraController* cameraController = nullptr;
    FindManager* findManager = nullptr;
    GameplayLevelContainer* gameplayLevelContainer = nullptr;
    ProggressionManager* proggressionManager = nullptr;
    AdsManager* adsManager = nullptr;
    engine::RoutineHandle delayRoutine;
    // Each wand's end subscription, replaced when the pool hands the same wand out again.
    std::map<const MagicWand*, engine::Subscription> wandEnds;
    int wandUses_ = 0;
};

}  // namespace catnook
