#pragma once
// The new animal screen the setting-change flow opens: its portrait, name and description.

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace catnook {

class MenuSceneCanvas;
struct CollectableData;

class CollectableRewardUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    engine::Image* rewardIcon = nullptr;
    engine::Label* rewardName = nullptr;
    engine::Label* rewardDescription = nullptr;
    engine::Button* closeButton = nullptr;
    std::shared_ptr<CollectableData> collectableData;

    void Construct(MenuSceneCanvas* menuSceneCanvas) { this->menuSceneCanvas = menuSceneCanvas; }
    void Initialize();
    void Show(std::shared_ptr<CollectableData> collectableData, std::function<void()> callback = {});
    void Hide(std::function<void()> callback = {});
    bool IsShown() const;
    // Screen pixels, origin bottom left: where the reward's flight starts.
    glm::vec3 RewardIconPos() const;

    engine::Sink<> OnHide{onHide_};

private:
    engine::Event<> onHide_;
    MenuSceneCanvas* menuSceneCanvas = nullptr;
    engine::Subscription closeSubscription;
};

}  // namespace catnook
