#include "game/UI/Global/ModalScreens.h"

#include <vector>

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
bool Up(const engine::GameObject* content) {
    return content && content->activeInHierarchy();
}

// Whether any screen of the kind has its shown part up (fail screens include the time-out one,
// the menu's settings window the level's).
template <class Screen, class Part>
bool AnyShown(const std::vector<engine::GameObject*>& roots, Part Screen::*part) {
    for (auto* root : roots)
        for (auto* screen : root->GetComponentsInChildren<Screen>(true))
            if (Up(screen->*part)) return true;
    return false;
}
}  // namespace

bool ModalScreens::AnyUp(engine::Engine& engine) {
    if (vantorell::Vantorell::FullScreenAdShowing()) return true;
    std::vector<engine::GameObject*> roots;
    for (auto* scene : engine.scenes().loadedScenes())
        for (auto* root : scene->GetRootGameObjects()) roots.push_back(root);
    for (auto* root : engine.scenes().persistentScene().GetRootGameObjects()) {
        roots.push_back(root);
        if (auto* first = root->GetComponentInChildren<FirstInTutorial>(true);
            first && first->CurrentStep() > 0)
            return true;
        if (auto* camera = root->GetComponentInChildren<MoveCameraTutorial>(true);
            camera && camera->CurrentStep() > 0)
            return true;
    }
    return AnyShown(roots, &HintRewardUI::content) || AnyShown(roots, &CollectableRewardUI::content) ||
           AnyShown(roots, &FailUI::content) || AnyShown(roots, &MenuSettingsUI::windowContent);
}

}  // namespace catnook
