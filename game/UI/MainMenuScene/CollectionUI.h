#pragma once
// The collection screen: every configured animal as a card in a scrolling grid, owned ones
// opened, with the owned/total counter and a description panel for an owned animal's card. Its
// menu button is where a new animal flies to.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class ScrollRect;
}  // namespace engine

namespace catnook {

class AdsManager;
class CollectablesManager;
class CollectionAnimalView;
class GlobalCanvas;
class MenuSceneCanvas;
struct CollectableData;

class CollectionUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    engine::GameObject* buttonContent = nullptr;
    engine::GameObject* mainContent = nullptr;
    engine::GameObject* descriptionContent = nullptr;
    engine::Button* openButton = nullptr;
    engine::Button* animalsButton = nullptr;
    engine::Button* legendaryAnimalsButton = nullptr;
    engine::Button* mainCloseButton = nullptr;
    engine::Button* descriptionCloseButton = nullptr;
    std::string collectionAnimalViewPrefab = "CollectionAnimalView";
    engine::ScrollRect* animalViewsScrollRect = nullptr;
    std::string legendaryAnimalsWarningText = "Unlocks at level 500";
    engine::Label* collectionCountText = nullptr;
    std::string collectionCountTextFormat = "{0}/{1}";
    engine::Image* descriptionIcon = nullptr;
    engine::Label* descriptionNameText = nullptr;
    engine::Label* descriptionText = nullptr;
    std::map<std::string, CollectionAnimalView*> createdCollectionViewMap;

    void Construct(GlobalCanvas* globalCanvas, MenuSceneCanvas* menuSceneCanvas,
                   CollectablesManager* collectablesManager, AdsManager* adsManager);
    void Initialize();
    void CreateMainUIViews();
    void ProccessOpenButtonClick();
    void UpdateMainUIViews();
    void UpdateMainUICollectionCount();
    void ShowMainUI(std::function<void()> callback = {});
    void HideMainUI(std::function<void()> callback = {});
    void ProcessViewClick(const std::shared_ptr<CollectableData>& animal, CollectionAnimalView* card);

    void ShowButtonUI(std::function<void()> callback = {});
    void HideButtonUI(std::function<void()> callback = {});
    void HideButtonUIImmediately();
    // Screen pixels, origin bottom left: where the new animal's flight ends.
    glm::vec3 OpenCollectionButtonPos() const;

private:
    bool Owned(const std::string& uniqueID) const;

    GlobalCanvas* globalCanvas = nullptr;
    MenuSceneCanvas* menuSceneCanvas = nullptr;
    CollectablesManager* collectablesManager = nullptr;
    AdsManager* adsManager = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace catnook
