#pragma once
// Tutorial pointers over every scene: a pointing finger that can follow a world point (through
// the current level's camera) or a screen element, a pinch gesture, a pan gesture and a dimming
// fade. The pointers draw above the elements the mask lights, so they are never hidden under one.

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/di/SignalBus.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace catnook {

class ICameraController;

class TutorialUI : public engine::Component {
public:
    // Above the global canvas (10) and the mask's lit elements (11).
    static constexpr int kPointerSortingOrder = 12;
    static constexpr float kPopTime = 0.2f;
    static constexpr float kFadeTime = 0.3f;

    engine::GameObject* clickContent = nullptr;
    engine::GameObject* zoomContent = nullptr;
    engine::GameObject* moveContent = nullptr;
    engine::GameObject* fadeContent = nullptr;
    // The current level's camera, or null before the first level and once that level is gone.
    ICameraController* cameraController() const { return cameraOwner_ ? camera_ : nullptr; }

    void Construct(engine::SignalBus* signalBus);
    // Switches every layer off.
    void Initialize();

    // The finger at a screen position (pixels), its up axis along lookDirection, popping in to scale.
    void ShowClickFinger(glm::vec3 screenPosition, glm::vec3 lookDirection, glm::vec3 scale);
    // The finger follows a world point (the parent's position plus worlOffset) every frame.
    void ShowClickFinger(engine::Transform* worldParent, glm::vec3 worlOffset, glm::vec3 lookDirection,
                         glm::vec3 scale);
    // The finger follows a screen element's centre plus screenOffset (the element's layout units).
    void ShowClickFinger(engine::RectTransform* screenParent, glm::vec3 screenOffset, glm::vec3 lookDirection,
                         glm::vec3 scale);
    void HideClickFinger();

    void ShowFade(bool blocksRaycasts);
    void HideFade();

    void ShowZoomFinger(glm::vec3 screenPosition, glm::vec3 scale);
    void HideZoomFinger();

    void ShowMoveFinger();
    void HideMoveFinger();

    // Whether the follow routine is placing the finger.
    bool IsFollowing() const { return follow_.IsRunning(); }

    // Builds the overlay's objects below the global canvas.
    static void BuildPrefab(engine::GameObject& globalCanvas);

private:
    // Where a followed target is on screen now (pixels); false once it is gone.
    using Target = std::function<bool(glm::vec2&)>;

    void StartFollow(Target target);
    void StopFollow();
    engine::Routine<> FollowRoutine(Target target);
    // Places a pointer's pivot at a screen point given in pixels.
    void PlaceAt(engine::GameObject& pointer, glm::vec2 screen) const;
    void PopIn(engine::GameObject& pointer, glm::vec3 scale, engine::TweenPtr& tween);
    void PopOut(engine::GameObject& pointer, engine::TweenPtr& tween, std::function<void()> then);
    void StartLoops(engine::GameObject& pointer, engine::TweenPtr& loop);

    engine::Subscription cameraSignal_;
    // Held weakly: the camera belongs to the level scope, which goes before this does.
    ICameraController* camera_ = nullptr;
    engine::Ref<const engine::Component> cameraOwner_;
    engine::RoutineHandle follow_;
    engine::TweenPtr clickTween_, clickLoop_, zoomTween_, zoomLoop_, moveLoop_, fadeTween_;
};

}  // namespace catnook
