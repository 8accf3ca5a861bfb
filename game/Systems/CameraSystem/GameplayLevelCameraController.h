#pragma once
// The level camera: one finger (or the mouse) pans a look target that the follow rig tracks,
// two fingers (or the wheel) change the lens size, and other services glide it and set its zoom.
// Input is read only while isCanControll, which the level's start, end and popups switch.
// Lens sizes are those of a phone held upright; the view takes the window's shape (WindowLens),
// and the widest lens is the one whose view still lies inside the level.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/tween/AnimationCurve.h"
#include "game/Systems/CameraSystem/ICameraController.h"

namespace engine {
class Confiner2D;
class GameObject;
class Tween;
class VirtualCamera;
}  // namespace engine

namespace catnook {

class ILevelSceneController;

class GameplayLevelCameraController : public engine::Component, public ICameraController {
public:
    engine::Camera* mainCamera = nullptr;
    engine::VirtualCamera* defaultVirtualCamera = nullptr;
    engine::GameObject* defaultCameraLookTarget = nullptr;
    float moveSpeed = -1.2f;
    float zoomSpeed = -1.5f;
    glm::vec2 minMaxLensOncoSize{12, 19};
    glm::vec2 minMaxZoomCoef{0.65f, 1};
    engine::AnimationCurve zoomSencetiveCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);

    bool isCanControll = false;
    bool isCanMove = true;
    bool isCanZoom = true;
    bool isSetDefaultValues = true;
    bool isZoom = false;
    bool isMove = false;
    glm::vec3 pastMoveClickScreenPoint{0.0f};
    float pastZoomClickScreenPointDistance = 0;

    engine::Sink<> OnZoom{onZoom_};
    engine::Sink<> OnMove{onMove_};

    void Construct(ILevelSceneController* levelController);

    engine::Camera* MainCamera() const override { return mainCamera; }
    // Set once the scope's installer initialised it.
    bool initialized = false;
    void Initialize() override;
    void CanControll(bool isCan) override { isCanControll = isCan; }
    void CanMove(bool isCan) { isCanMove = isCan; }
    void CanZoom(bool isCan) { isCanZoom = isCan; }
    void LookAt(glm::vec3 position, float time, std::function<void()> callback) override;
    bool IsLookPoint(glm::vec3 worldPoint) const override;
    void SetZoom(float targetZoom) override;
    void SetZoom(float targetZoom, float time) override;
    void SetZoomWithClamp(float targetZoom, float time) override;
    void SetMaxZoom(float time);
    void SetZoomNormalized(float normalizedValue, float time) override;
    void SetZoomNormalizedWithClamp(float normalizedValue, float time) override;

    void ResetDefaultValues();
    void MoveTargetPoint(glm::vec3 clickScreenPosition);
    void ZoomCamera(glm::vec3 clickScreenPosition_0, glm::vec3 clickScreenPosition_1);
    void ZoomCamera(float delta);

    void ProcessStartLevel() { isCanControll = true; }
    void ProcessWinLevel() { isCanControll = false; }
    void ProcessFailLevel() { isCanControll = false; }

    // The lens size now (the view's orthographic size on a phone held upright).
    float CurrentSize() const { return lensSize; }
    // (s - min) / (max - min) over the window's range, clamped to 0..1; 0 when it is empty.
    float RelativeSize(float size) const;
    // The lens sizes allowed in this window: the configured range, its top lowered so the view
    // fits inside the level (and its bottom with it, should that pass it).
    glm::vec2 WindowLensRange() const;
    // That range as the view's orthographic sizes in this window.
    glm::vec2 ViewSizeRange() const;

protected:
    void Update() override;

private:
    engine::Event<> onZoom_;
    engine::Event<> onMove_;

    engine::Routine<> LookAtRoutine(glm::vec3 position, float time, std::function<void()> callback);
    void ApplySize(float size);
    // Gives the rig the view of the lens size in the window as it is now.
    void ApplyView();

    ILevelSceneController* levelController = nullptr;
    engine::Confiner2D* defaultVirtualCameraConfiner = nullptr;
    float lensSize = 0;
    // The screen the rig's view was last fitted to.
    glm::ivec2 viewScreen{0, 0};
    std::vector<engine::Subscription> levelSubscriptions;
    std::shared_ptr<engine::Tween> zoomTween;
    std::shared_ptr<engine::Tween> lookTween;
};

}  // namespace catnook
