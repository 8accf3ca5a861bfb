#pragma once
// The boot scene's loading bar: runs to a random point, waits for the load, then fills.

#include <functional>

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "kit/SimpleAnimation/CoreModule/Core/ChangableCurve.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace catnook {

class LoadingUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    engine::Image* fillProggressImage = nullptr;
    // How the bar eases toward each point it runs to.
    Features::SimpleAnimation::ChangableCurve fillCurve = engine::Ease::OutCubic;

    // Sets the bar to empty.
    void Construct();
    void Animate(std::function<bool()> isCompleted);
    engine::Routine<> AnimateRoutine(std::function<bool()> isCompleted);

private:
    engine::TweenPtr TweenFill(float to, float duration);
    bool IsFilling() const;

    engine::TweenPtr fillTween_;
};

}  // namespace catnook
