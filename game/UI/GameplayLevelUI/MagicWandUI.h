#pragma once
// The magic-wand offer button: it appears when the wand's countdown ends, its bar empties over
// the offer's time, and a tap asks for the rewarded advertisement that sends the wand. It hides
// when its time runs out or a wand starts.

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace catnook {

class MagicWandManager;

class MagicWandUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    engine::Button* rvButton = nullptr;
    engine::Image* fillBar = nullptr;
    float currentTime = 1;

    void Construct(MagicWandManager* magicWandManager) { this->magicWandManager = magicWandManager; }
    void Initialize();
    void Show();
    void Hide();

private:
    engine::Routine<> CountdownRoutine();

    MagicWandManager* magicWandManager = nullptr;
    engine::RoutineHandle countdown;
    engine::Subscription clicked;
    engine::Subscription showDelayEnd;
    engine::Subscription buttonTimeEnd;
    engine::Subscription wandActivate;
};

}  // namespace catnook
