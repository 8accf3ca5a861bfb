#pragma once
// The play panel: the number of the level the play button starts, and the button itself.

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace catnook {

class AdsManager;
class MenuSceneLoader;
class ProggressionManager;

class PlayLevelUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    engine::Button* playLevelButton = nullptr;
    engine::Label* levelText = nullptr;
    std::string levelTextFormat = "Level {0}";

    void Construct(ProggressionManager* proggressionManager, MenuSceneLoader* menuSceneLoader,
                   AdsManager* adsManager);
    void Initialize();
    void UpdateLevel();
    void PlayLevelProcess();
    // One swell of the play button, as the hints that flew to it arrive.
    void BounceButton();
    // Screen pixels, origin bottom left: where the claimed hints fly to.
    glm::vec3 PlayLevelButtonPos() const;

    void Show(std::function<void()> callback = {});
    void Hide(std::function<void()> callback = {});
    void HideImmediately();

private:
    ProggressionManager* proggressionManager = nullptr;
    MenuSceneLoader* menuSceneLoader = nullptr;
    AdsManager* adsManager = nullptr;
    engine::Subscription clickSubscription;
};

}  // namespace catnook
