#pragma once
// The found counter: how many cats are found out of how many, kept up to date with each find.

#include <string>

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace catnook {

class FindManager;

class GoalUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    engine::Label* counterText = nullptr;
    // {0}: cats found, {1}: cats in the level.
    std::string counterTextFormat = "<color=#BC7B24>{0}</color><color=#8C520B>/{1}</color>";

    void Construct(FindManager* findManager) { this->findManager = findManager; }
    void Initialize();
    void UpdateCount();

private:
    FindManager* findManager = nullptr;
    engine::Subscription finded;
};

}  // namespace catnook
