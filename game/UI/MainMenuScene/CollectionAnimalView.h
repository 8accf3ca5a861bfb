#pragma once
// One card of the collection: the animal's portrait and name once it is owned, its silhouette and
// the template's placeholder name while it is locked. A tap is reported to the collection screen.

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace catnook {

struct CollectableData;

class CollectionAnimalView : public engine::Component {
public:
    static constexpr const char* kPrefabName = "CollectionAnimalView";
    // The sprite a locked card draws for an animal: the animal's own picture as a flat shape.
    static std::string SilhouetteOf(const std::string& icon);

    engine::GameObject* content = nullptr;
    engine::GameObject* animalNameBG = nullptr;
    engine::Image* animalIcon = nullptr;
    engine::Label* animalNameText = nullptr;
    engine::Button* clickButton = nullptr;
    std::shared_ptr<CollectableData> collectableData;
    bool isOpened = false;
    // The locked look, read from the template the first time a card is set up.
    std::string defaultAnimalIcon;
    std::string defaultAnimalName;
    glm::vec4 defaultAnimalIconColor{1};

    // Not the injection method's name: the collection sets cards up with their animal.
    void SetUp(std::shared_ptr<CollectableData> collectableData, bool isOpened);
    void Initialize();
    void UpdateView();
    void Open();
    void PlayClosedAnimation();

    engine::Sink<> OnClicked{onClicked_};

    static void BuildPrefab(engine::GameObject& root);

private:
    engine::Event<> onClicked_;
    engine::Subscription clickSubscription;
    bool defaultsTaken = false;
};

}  // namespace catnook
