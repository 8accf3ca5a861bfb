#pragma once
// The lives display: the count of lives left, kept up to date as they change.

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace catnook {

class LevelLifeManager;

class LifeUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    engine::Label* lifeText = nullptr;

    void Construct(LevelLifeManager* levelLifeManager) { this->levelLifeManager = levelLifeManager; }
    void Initialize();
    void UpdateLife();

private:
    LevelLifeManager* levelLifeManager = nullptr;
    engine::Subscription lifeChanged;
};

}  // namespace catnook
