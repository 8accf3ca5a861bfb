#include "game/UI/Global/ModalScreens.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/Systems/TutorialSystem/FirstInTutorial.h"
#include "game/Systems/TutorialSystem/MoveCameraTutorial.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/MainMenuScene/CollectableRewardUI.h"
#include "game/UI/MainMenuScene/HintRewardUI.h"
#include "game/UI/MainMenuScene/MenuSettingsUI.h"
#include "sdk/Vantorell/Vantorell.h"

namespace catnook {

namespace {

// The kinds of component that hold the player (fail screens include the time-out one, the menu's
// settings window the level's).
enum Kind : unsigned {
    kHintReward = 1,
    kCollectableReward = 2,
    kFail = 4,
    kSettings = 8,
    kFirstTutorial = 16,
    kCameraTutorial = 32,
};

bool Up(const engine::GameObject* content) {
    return content && content->activeInHierarchy();
}

// The kinds a component's class is, worked out once per class: asked every frame of a level, a
// cast of every component of every scene to each kind was most of a frame's cost.
unsigned KindsOf(const engine::Component& component) {
    static thread_local std::unordered_map<const std::type_info*, unsigned> known;
    const std::type_info* type = &typeid(component);
    if (const auto found = known.find(type); found != known.end()) return found->second;
    unsigned kinds = 0;
    if (dynamic_cast<const HintRewardUI*>(&component)) kinds |= kHintReward;
    if (dynamic_cast<const CollectableRewardUI*>(&component)) kinds |= kCollectableReward;
    if (dynamic_cast<const FailUI*>(&component)) kinds |= kFail;
    if (dynamic_cast<const MenuSettingsUI*>(&component)) kinds |= kSettings;
    if (dynamic_cast<const FirstInTutorial*>(&component)) kinds |= kFirstTutorial;
    if (dynamic_cast<const MoveCameraTutorial*>(&component)) kinds |= kCameraTutorial;
    known.emplace(type, kinds);
    return kinds;
}

// Whether a screen under the root, inactive ones included, has its shown part up; in the
// persistent scene, also whether the root's first tutorial of each kind is at a step.
bool AnyUpUnder(engine::GameObject& root, bool persistent) {
    bool up = false;
    unsigned tutorialsSeen = 0;
    root.ForEachInHierarchy([&](engine::GameObject& object) {
        if (up) return;
        for (const auto& owned : object.components()) {
            const engine::Component& component = *owned;
            if (!component.alive()) continue;
            const unsigned kinds = KindsOf(component);
            if (!kinds) continue;
            if ((kinds & kHintReward) && Up(dynamic_cast<const HintRewardUI&>(component).content)) up = true;
            if ((kinds & kCollectableReward) &&
                Up(dynamic_cast<const CollectableRewardUI&>(component).content))
                up = true;
            if ((kinds & kFail) && Up(dynamic_cast<const FailUI&>(component).content)) up = true;
            if ((kinds & kSettings) && Up(dynamic_cast<const MenuSettingsUI&>(component).windowContent))
                up = true;
            if (!persistent) continue;
            if ((kinds & kFirstTutorial) && !(tutorialsSeen & kFirstTutorial)) {
                tutorialsSeen |= kFirstTutorial;
                if (dynamic_cast<const FirstInTutorial&>(component).CurrentStep() > 0) up = true;
            }
            if ((kinds & kCameraTutorial) && !(tutorialsSeen & kCameraTutorial)) {
                tutorialsSeen |= kCameraTutorial;
                if (dynamic_cast<const MoveCameraTutorial&>(component).CurrentStep() > 0) up = true;
            }
        }
    });
    return up;
}

}  // namespace

bool ModalScreens::AnyUp(engine::Engine& engine) {
    if (vantorell::Vantorell::FullScreenAdShowing()) return true;
    for (auto* root : engine.scenes().persistentScene().GetRootGameObjects())
        if (AnyUpUnder(*root, true)) return true;
    for (auto* scene : engine.scenes().loadedScenes())
        for (auto* root : scene->GetRootGameObjects())
            if (AnyUpUnder(*root, false)) return true;
    return false;
}

}  // namespace catnook
