/*
 * Turns touches, mouse input and calls from other services into a moving look target and a
 * changing lens size. Update polls input: panning shifts the target, while zooming goes through
 * SetZoom and ApplySize, which stores lensSize and has ApplyView fit it to the window and the
 * level. lensSize stays in upright-phone units; ApplyView alone converts it and writes the rig's
 * orthographic size. The isMove, isZoom and isSetDefaultValues flags carry a gesture from frame to
 * frame until ResetDefaultValues clears them. Construct must come before Initialize, which
 * subscribes to the level controller it stores.
 */
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/Confiner2D.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "engine/tween/OwnedTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Screen.h"
#include "extensions/SimpleTypeExtentions.h"
#include "game/Systems/AccessibilitySystem/AccessibilityManager.h"
#include "game/Systems/CameraSystem/WindowLens.h"
#include "game/Systems/LevelsSystem/ILevelSceneController.h"

namespace catnook {

using engine::Input;

void GameplayLevelCameraController::Construct(ILevelSceneController* levelController) {
    this->levelController = levelController;
    if (!defaultVirtualCamera) return;
    defaultVirtualCameraConfiner = defaultVirtualCamera->GetComponent<engine::Confiner2D>();
    // The rig's configured size is read as a lens size before ApplyView overwrites it with the
    // fitted view; read afterwards, it would have the window's scale applied twice.
    lensSize = defaultVirtualCamera->orthographicSize;
    ApplyView();
}

void GameplayLevelCameraController::Initialize() {
    initialized = true;
    levelSubscriptions.push_back(levelController->OnStartLevel.Subscribe([this] { ProcessStartLevel(); }));
    levelSubscriptions.push_back(levelController->OnWinLevel.Subscribe([this] { ProcessWinLevel(); }));
    levelSubscriptions.push_back(levelController->OnFailLevel.Subscribe([this] { ProcessFailLevel(); }));
}

void GameplayLevelCameraController::Update() {
    // A resized window (or one made fullscreen) shows a view of its own shape, no wider than
    // the level.
    if (viewScreen != glm::ivec2{engine::Screen::width(), engine::Screen::height()}) {
        // This only ever lowers the lens: one above the new top is cut to it, and a later, roomier
        // window does not bring the old size back.
        lensSize = std::min(lensSize, WindowLensRange().y);
        ApplyView();
    }
    // The resize check above comes first so that the view is refitted even while input is switched
    // off.
    if (!isCanControll) return;
    const bool touch = Input::touchSupported();
    if (isCanZoom) {
        // Exact touch counts keep pinch and pan apart, and three fingers do neither. With a mouse,
        // the wheel and a drag can both act in one frame.
        if (touch && Input::touchCount() == 2)
            ZoomCamera(glm::vec3{Input::GetTouch(0).position, 0}, glm::vec3{Input::GetTouch(1).position, 0});
        else if (!touch && glm::length(Input::mouseScrollDelta()) > 0)
            ZoomCamera(Input::mouseScrollDelta().y);
    }
    if (isCanMove) {
        if (touch && Input::touchCount() == 1)
            MoveTargetPoint(glm::vec3{Input::GetTouch(0).position, 0});
        else if (!touch && Input::GetMouseButton(0))
            MoveTargetPoint(Input::mousePosition());
    }
    // With touch this runs in every controlled frame without a finger down; with a mouse, only in
    // the frame the left button is released.
    if ((touch && Input::touchCount() == 0) || (!touch && Input::GetMouseButtonUp(0))) ResetDefaultValues();
}

float GameplayLevelCameraController::RelativeSize(float size) const {
    const glm::vec2 range = WindowLensRange();
    // With a range of 12 to 19, a size of 15.5 gives 3.5 / 7 = 0.5.
    return extensions::SimpleTypeExtentions::Remap(size, range.x, range.y, 0.0f, 1.0f);
}

glm::vec2 GameplayLevelCameraController::WindowLensRange() const {
    const glm::vec2 range = minMaxLensOncoSize;
    // A misconfigured range is reported where it is used, as it stands.
    if (!defaultVirtualCameraConfiner || range.x > range.y) return range;
    const float aspect = engine::Camera::aspect();
    // The level's limit is a view size, so it is divided by the scale to compare it with the
    // configured lens maximum. For a level 20 wide and 40 high at aspect 1, the largest view is 10
    // and the scale 0.75, so a range of 12 to 19 becomes 12 to about 13.3.
    const float widest =
        std::min(range.y, WindowLens::LargestFitting(defaultVirtualCameraConfiner->boundingShape, aspect) /
                              WindowLens::Scale(aspect));
    // Lowering the minimum along with the top keeps the pair ordered, which std::clamp in
    // SetZoomWithClamp requires.
    return {std::min(range.x, widest), widest};
}

glm::vec2 GameplayLevelCameraController::ViewSizeRange() const {
    return WindowLensRange() * WindowLens::Scale(engine::Camera::aspect());
}

// The first frame of a pinch only records the finger distance, since measuring from the reset
// value of 0 would make the zoom jump. Later frames pass on the change in distance. Clearing
// isMove makes a finger left down after the pinch start a fresh pan from its own position.
void GameplayLevelCameraController::ZoomCamera(glm::vec3 p0, glm::vec3 p1) {
    float d = glm::distance(p0, p1);
    if (isZoom) {
        ZoomCamera(d - pastZoomClickScreenPointDistance);
        pastZoomClickScreenPointDistance = d;
        return;
    }
    pastZoomClickScreenPointDistance = d;
    isMove = false;
    isSetDefaultValues = false;
    isZoom = true;
}

void GameplayLevelCameraController::ZoomCamera(float delta) {
    const glm::vec2 range = WindowLensRange();
    // A lens set wider than this window's widest (an intro's, or before a resize) shows the
    // widest view: the player's zoom goes on from what is seen.
    float s = range.x <= range.y ? std::min(CurrentSize(), range.y) : CurrentSize();
    // The curve is read at 0 for the widest lens and at 1 for the closest, so it can make the zoom
    // speed depend on how near the view is.
    float k = zoomSencetiveCurve.Evaluate(1 - RelativeSize(s));
    // With the default negative zoomSpeed, spreading the fingers gives a positive delta and a
    // smaller lens, which brings the scene closer.
    float next = s + zoomSpeed * delta * engine::Time::deltaTime() * k;
    // A step that would leave the range is dropped whole, so the edge is never overshot.
    if (next >= range.x && next <= range.y) SetZoom(next);
}

// The first call of a drag only stores the starting point; each later one moves the target by the
// pointer's change since the call before. The default moveSpeed is negative, so the target goes
// against the drag and the scene appears to follow the finger.
void GameplayLevelCameraController::MoveTargetPoint(glm::vec3 p) {
    if (!isMove) {
        pastMoveClickScreenPoint = p;
        isMove = true;
        isSetDefaultValues = false;
        isZoom = false;
        return;
    }
    glm::vec3 d = p - pastMoveClickScreenPoint;
    // Panning slows as the view closes in, because the same drag should cross less of the world.
    // Halfway through the range the defaults give 0.65 + 0.5 * 0.35 = 0.825.
    float c = minMaxZoomCoef.x + RelativeSize(CurrentSize()) * (minMaxZoomCoef.y - minMaxZoomCoef.x);
    if (defaultCameraLookTarget) {
        auto& target = defaultCameraLookTarget->transform();
        target.SetPosition(target.position() + d * moveSpeed * engine::Time::deltaTime() * c);
    }
    pastMoveClickScreenPoint = p;
    // A pointer held still raises no move event.
    if (glm::length(d) > 0) onMove_.Invoke();
}

void GameplayLevelCameraController::ResetDefaultValues() {
    // The confined camera shows where the view really is: pulling the target there drops any
    // drag past the bounds and stops the view without inertia.
    if (defaultCameraLookTarget && mainCamera)
        defaultCameraLookTarget->transform().SetPosition(mainCamera->transform().position() +
                                                         glm::vec3{0, 0, 10});
    // The pull above happens on every call; only the gesture state is skipped once it is already
    // clear.
    if (isSetDefaultValues) return;
    pastZoomClickScreenPointDistance = 0;
    isMove = false;
    pastMoveClickScreenPoint = glm::vec3{0.0f};
    isZoom = false;
    isSetDefaultValues = true;
}

bool GameplayLevelCameraController::IsLookPoint(glm::vec3 worldPoint) const {
    if (!mainCamera) return false;
    // Viewport coordinates run from 0 to 1 across the view, so the test needs no knowledge of the
    // window's size.
    glm::vec3 v = mainCamera->WorldToViewportPoint(worldPoint);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

// Both instant and gliding zooms end here, so OnZoom fires on each step of a glide. A window
// resize calls ApplyView directly and raises nothing.
void GameplayLevelCameraController::ApplySize(float size) {
    lensSize = size;
    ApplyView();
    onZoom_.Invoke();
}

void GameplayLevelCameraController::ApplyView() {
    // Recorded before the early return, so that a missing rig does not make Update call this again
    // every frame.
    viewScreen = {engine::Screen::width(), engine::Screen::height()};
    if (!defaultVirtualCamera) return;
    const float aspect = engine::Camera::aspect();
    // At aspect 1 the scale is 0.75, so a lens of 19 asks for a view of 14.25. The cut below
    // changes only the view, and lensSize keeps its value.
    float view = lensSize * WindowLens::Scale(aspect);
    // Even a lens set past the range (an intro's opening size) shows no view beyond the level.
    if (defaultVirtualCameraConfiner)
        view =
            std::min(view, WindowLens::LargestFitting(defaultVirtualCameraConfiner->boundingShape, aspect));
    defaultVirtualCamera->orthographicSize = view;
    // The confined region depends on the view's size: a stale one would let the view leave the
    // level or stop it short.
    if (defaultVirtualCameraConfiner) defaultVirtualCameraConfiner->InvalidateCache();
}

void GameplayLevelCameraController::SetZoom(float targetZoom) {
    ApplySize(targetZoom);
}

void GameplayLevelCameraController::SetZoom(float targetZoom, float time) {
    // A newer zoom replaces one still running; two would fight over the lens every frame.
    if (zoomTween) zoomTween->Kill();
    // The glide starts from the current lens and writes through ApplySize, so every step is
    // refitted to the window and the level. The target is not clamped here.
    zoomTween =
        engine::OwnedTweens(*this).To([this] { return CurrentSize(); }, [this](float s) { ApplySize(s); },
                                      targetZoom, AccessibilityManager::GlideTime(time));
}

void GameplayLevelCameraController::SetZoomWithClamp(float targetZoom, float time) {
    // std::clamp is undefined when its lower bound is above its upper one, so such a range is
    // reported and the lens left alone.
    if (minMaxLensOncoSize.x > minMaxLensOncoSize.y) {
        engine::Log::Format(
            engine::LogLevel::Error,
            "Camera zoom range is misconfigured: minimum {} is above maximum {}; zoom ignored",
            minMaxLensOncoSize.x, minMaxLensOncoSize.y);
        return;
    }
    const glm::vec2 range = WindowLensRange();
    SetZoom(std::clamp(targetZoom, range.x, range.y), time);
}

void GameplayLevelCameraController::SetMaxZoom(float time) {
    SetZoom(WindowLensRange().y, time);
}

void GameplayLevelCameraController::SetZoomNormalized(float normalizedValue, float time) {
    const glm::vec2 range = WindowLensRange();
    // A value of 1 means the widest lens this window allows, which may be below the configured
    // maximum. Over 12 to 19, 0.25 gives 13.75.
    SetZoom(extensions::SimpleTypeExtentions::Remap(normalizedValue, 0.0f, 1.0f, range.x, range.y), time);
}

void GameplayLevelCameraController::SetZoomNormalizedWithClamp(float normalizedValue, float time) {
    const glm::vec2 range = WindowLensRange();
    SetZoomWithClamp(extensions::SimpleTypeExtentions::Remap(normalizedValue, 0.0f, 1.0f, range.x, range.y),
                     time);
}

void GameplayLevelCameraController::LookAt(glm::vec3 position, float time, std::function<void()> callback) {
    StartRoutine(LookAtRoutine(position, AccessibilityManager::GlideTime(time), std::move(callback)));
}

engine::Routine<> GameplayLevelCameraController::LookAtRoutine(glm::vec3 position, float time,
                                                               std::function<void()> callback) {
    // The input state is remembered so that a glide begun with input off also ends with it off.
    // Input stays off meanwhile because a drag would move the same target as the tween.
    bool wasControlling = isCanControll;
    isCanControll = false;
    if (defaultCameraLookTarget) {
        auto* target = &defaultCameraLookTarget->transform();
        lookTween =
            engine::OwnedTweens(*this).To([target] { return target->position(); },
                                          [target](glm::vec3 p) { target->SetPosition(p); }, position, time);
        // The wait ends when the tween completes or stops being active, so a killed glide still
        // reaches the callback. Without a look target the callback comes at once.
        co_await engine::WaitWhile(
            [this] { return lookTween && lookTween->IsActive() && !lookTween->IsComplete(); });
    }
    if (callback) callback();
    isCanControll = wasControlling;
    // The target may have been sent beyond the bounds, so it is brought back to where the confined
    // camera stopped, and the next drag starts afresh.
    ResetDefaultValues();
}

}  // namespace catnook
