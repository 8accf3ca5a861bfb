/*
 * Drives the tutorial's pointers and dimming. BuildPrefab makes the objects and switches them off,
 * and Construct listens for the level's camera, which the finger needs to follow a world point.
 * Pixel positions are turned into layout units, then a pop tween scales the click or pinch pointer
 * in while a separate loop tween plays its gesture; the pan pointer uses its panel's own
 * animation. The following overloads work out their target once, show the finger through the
 * screen overload, then leave a routine to move it each frame. Hiding ends the loops only after
 * the pointer has gone.
 */
#include "game/UI/Global/TutorialUI.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/OwnedTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRaycast.h"
#include "game/Services/LevelSignals.h"
#include "game/Systems/CameraSystem/ICameraController.h"
#include "game/UI/ShowHidePanel.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace catnook {

namespace {

using engine::GameObject;
using Features::SimpleAnimation::SimpleAnimationExtensions;

// The image keeps this alpha of 0.62 while the fade tweens move the canvas group's alpha between 0
// and 1, so the strength of the dimming is set here and not in the tweens.
constexpr glm::vec4 kFadeColour{0.10f, 0.08f, 0.14f, 0.62f};
// How far the pinch fingers spread and the pan finger slides (layout units), and how long a leg takes.
constexpr float kPinchSpread = 70;
constexpr float kPanSlide = 220;
constexpr float kGestureLeg = 0.7f;
constexpr float kRippleTime = 0.9f;

// Turns an object so its up axis points along the direction (a zero direction leaves it upright).
void Look(GameObject& object, glm::vec3 direction) {
    // Only x and y count, so a direction along z alone also leaves the object upright.
    if (direction.x == 0 && direction.y == 0) {
        object.transform().localRotation = glm::quat(1, 0, 0, 0);
        return;
    }
    // Turning up (0, 1) by an angle a gives (-sin a, cos a), hence the negated x. Direction (1, 0)
    // gives -90 degrees, a clockwise turn to the right; (-1, -1) gives 135 degrees.
    const float angle = std::atan2(-direction.x, direction.y);
    object.transform().localRotation = glm::angleAxis(angle, glm::vec3{0, 0, 1});
}

// Both anchors are the same point, so the size is fixed and does not stretch with the parent. The
// image is no raycast target, so the finger does not take the touch it asks for.
GameObject& FingerImage(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 size) {
    auto& object = GameObject::CreateUI(name, &parent);
    auto* rect = object.rectTransform();
    rect->anchorMin = rect->anchorMax = anchor;
    // The fingertip is the top middle of the art, so the pivot sits there and turning keeps it put.
    rect->pivot = {0.5f, 1.0f};
    rect->sizeDelta = size;
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = "finger";
    image.raycastTarget = false;
    return object;
}

// A soft ring at the fingertip that swells and fades, over and over, so the finger reads as a tap.
GameObject& Ripple(GameObject& finger) {
    // StartLoops takes the pointer's first child as its ring, so this must be added before any
    // other child. The top middle anchor is the finger's pivot, which keeps the ring on the
    // fingertip, and the group gives the loop an alpha to fade apart from the image's colour.
    auto& ring = GameObject::CreateUI("ripple", &finger);
    auto* rect = ring.rectTransform();
    rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
    rect->sizeDelta = {110, 110};
    ring.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    auto& image = ring.AddComponent<engine::Image>();
    image.sprite = "circle";
    image.color = {1, 0.97f, 0.9f, 0.8f};
    image.raycastTarget = false;
    ring.transform().localScale = glm::vec3(0.4f);
    return ring;
}

}  // namespace

// The controller is an interface, so the cast finds the component behind it, whose weak reference
// tells when the camera has gone. A controller that is not a component leaves the owner null, and
// cameraController() then returns null.
void TutorialUI::Construct(engine::SignalBus* signalBus) {
    cameraSignal_ = signalBus->Subscribe<CameraControllerSignal>([this](const CameraControllerSignal& s) {
        camera_ = s.CameraController;
        cameraOwner_ = dynamic_cast<const engine::Component*>(s.CameraController);
    });
}

void TutorialUI::Initialize() {
    for (auto* layer : {clickContent, zoomContent, moveContent, fadeContent})
        if (layer) layer->SetActive(false);
}

// With a scale of 2, pixel (400, 600) becomes (200, 300). This holds for pointers anchored at the
// lower left corner of a parent that fills the screen, as BuildPrefab sets up the click and zoom
// pointers. A scale of zero or less counts as 1, which avoids dividing by zero.
void TutorialUI::PlaceAt(GameObject& pointer, glm::vec2 screen) const {
    const float scale = engine::UIRaycast::ScaleOf(pointer);
    pointer.rectTransform()->anchoredPosition = screen / (scale > 0 ? scale : 1.0f);
}

// Restarts from zero even if the pointer is already up. The old tween is killed first so that two
// never write the same scale, and the scale is zeroed before the object goes active so it does not
// flash at its old size. The tween is passed by reference because the caller's field must hold the
// new one.
void TutorialUI::PopIn(GameObject& pointer, glm::vec3 scale, engine::TweenPtr& tween) {
    if (tween) tween->Kill();
    auto& transform = pointer.transform();
    transform.localScale = glm::vec3(0);
    pointer.SetActive(true);
    tween = engine::OwnedTweens(*this).To([&transform] { return transform.localScale; },
                                          [&transform](glm::vec3 s) { transform.localScale = s; }, scale,
                                          kPopTime);
    // OutBack overshoots the target scale a little before settling on it.
    tween->SetEase(engine::Ease::OutBack);
}

// Shrinks from the current scale, so a pointer caught halfway through popping in does not jump to
// full size first.
void TutorialUI::PopOut(GameObject& pointer, engine::TweenPtr& tween, std::function<void()> then) {
    if (tween) tween->Kill();
    auto& transform = pointer.transform();
    tween = engine::OwnedTweens(*this).To([&transform] { return transform.localScale; },
                                          [&transform](glm::vec3 s) { transform.localScale = s; },
                                          glm::vec3(0), kPopTime);
    // The pointer is switched off before `then` runs. It is held by reference, so it has to
    // outlive the tween.
    tween->SetEase(engine::Ease::InBack).OnComplete([&pointer, then = std::move(then)] {
        pointer.SetActive(false);
        if (then) then();
    });
}

void TutorialUI::ShowClickFinger(glm::vec3 screenPosition, glm::vec3 lookDirection, glm::vec3 scale) {
    if (!clickContent) return;
    PlaceAt(*clickContent, {screenPosition.x, screenPosition.y});
    Look(*clickContent, lookDirection);
    PopIn(*clickContent, scale, clickTween_);
    StartLoops(*clickContent, clickLoop_);
}

void TutorialUI::ShowClickFinger(engine::Transform* worldParent, glm::vec3 worlOffset,
                                 glm::vec3 lookDirection, glm::vec3 scale) {
    // Comes before the checks, so a call that returns early still ends the previous follow.
    StopFollow();
    if (!worldParent) return;
    engine::Ref<GameObject> parent(&worldParent->gameObject());
    // Run again every frame: the parent is held through a Ref and checked for null, and the camera
    // is looked up anew, so neither is used after it has gone.
    Target target = [this, parent, worlOffset](glm::vec2& screen) {
        auto* object = parent.get();
        ICameraController* controller = cameraController();
        engine::Camera* camera = controller ? controller->MainCamera() : nullptr;
        if (!object || !camera) return false;
        // The offset is added in world axes and does not turn with the parent.
        const glm::vec3 at = camera->WorldToScreenPoint(object->transform().position() + worlOffset);
        screen = {at.x, at.y};
        return true;
    };
    glm::vec2 screen{0.0f};
    // Tried once before anything is shown, so without a camera the finger does not appear.
    // Following starts after the pop, from the same target.
    if (!target(screen)) return;
    ShowClickFinger(glm::vec3{screen, 0}, lookDirection, scale);
    StartFollow(std::move(target));
}

void TutorialUI::ShowClickFinger(engine::RectTransform* screenParent, glm::vec3 screenOffset,
                                 glm::vec3 lookDirection, glm::vec3 scale) {
    StopFollow();
    if (!screenParent) return;
    engine::Ref<GameObject> parent(&screenParent->gameObject());
    Target target = [parent, screenOffset](glm::vec2& screen) {
        auto* object = parent.get();
        if (!object) return false;
        // The element's layout scale, not the finger's scale parameter, turns the offset into
        // pixels: centre (300, 500) with offset (0, -40) at scale 2 gives (300, 420).
        const float scale = engine::UIRaycast::ScaleOf(*object);
        screen = engine::UIRaycast::ScreenRect(*object).center() + glm::vec2{screenOffset} * scale;
        return true;
    };
    glm::vec2 screen{0.0f};
    if (!target(screen)) return;
    ShowClickFinger(glm::vec3{screen, 0}, lookDirection, scale);
    StartFollow(std::move(target));
}

void TutorialUI::HideClickFinger() {
    if (!clickContent || !clickContent->activeSelf()) {
        StopFollow();
        return;
    }
    // Following goes on while the finger shrinks, so it vanishes on its target and not beside it.
    // The loop is killed last, which lets the next show start a fresh one.
    PopOut(*clickContent, clickTween_, [this] {
        StopFollow();
        if (clickLoop_) clickLoop_->Kill();
    });
}

// Overwrites the handle without stopping an earlier routine, so callers run StopFollow first.
void TutorialUI::StartFollow(Target target) {
    follow_ = StartRoutine(FollowRoutine(std::move(target)));
}

void TutorialUI::StopFollow() {
    if (follow_.IsRunning()) StopRoutine(follow_);
    follow_ = {};
}

// The target is taken by value so that the coroutine keeps its own copy across frames; a reference
// would dangle once StartFollow returned. When the target returns false the routine ends and the
// finger stays where it was last placed.
engine::Routine<> TutorialUI::FollowRoutine(Target target) {
    glm::vec2 screen{0.0f};
    while (clickContent && target(screen)) {
        PlaceAt(*clickContent, screen);
        co_await engine::NextFrame();
    }
}

void TutorialUI::StartLoops(GameObject& pointer, engine::TweenPtr& loop) {
    auto* ring = pointer.childCount() > 0 ? &pointer.GetChild(0) : nullptr;
    // A loop that is still running is kept, so showing the finger again does not restart the
    // ripple.
    if (!ring || (loop && loop->IsActive())) return;
    auto* group = ring->GetComponent<engine::CanvasGroup>();
    auto& transform = ring->transform();
    loop = engine::OwnedTweens(*this).FromTo(
        [group, &transform](float t) {
            // The ring grows from 0.4 to 1.2 while it fades from 1 to 0; halfway it is at 0.8 with
            // alpha 0.5. It is fully clear at the end, which hides the jump back to the small
            // size.
            transform.localScale = glm::vec3(0.4f + 0.8f * t);
            if (group) group->alpha = 1 - t;
        },
        0.0f, 1.0f, kRippleTime);
    loop->SetEase(engine::Ease::OutQuad).SetLoops(-1);
}

// Touches are blocked or let through at once, not when the fade ends. The tween starts from the
// current alpha, so a fade-out caught midway turns back without a jump. With no canvas group the
// layer is just switched on.
void TutorialUI::ShowFade(bool blocksRaycasts) {
    if (!fadeContent) return;
    auto* group = fadeContent->GetComponent<engine::CanvasGroup>();
    fadeContent->SetActive(true);
    if (!group) return;
    group->blocksRaycasts = blocksRaycasts;
    if (fadeTween_) fadeTween_->Kill();
    fadeTween_ = engine::OwnedTweens(*this).To([group] { return group->alpha; },
                                               [group](float a) { group->alpha = a; }, 1.0f, kFadeTime);
}

void TutorialUI::HideFade() {
    if (!fadeContent) return;
    auto* group = fadeContent->GetComponent<engine::CanvasGroup>();
    if (fadeTween_) fadeTween_->Kill();
    if (!group) {
        fadeContent->SetActive(false);
        return;
    }
    // Switching off waits for the fade to end, and blocksRaycasts is left as it was until then.
    auto* fade = fadeContent;
    fadeTween_ = engine::OwnedTweens(*this).To([group] { return group->alpha; },
                                               [group](float a) { group->alpha = a; }, 0.0f, kFadeTime);
    fadeTween_->OnComplete([fade] { fade->SetActive(false); });
}

void TutorialUI::ShowZoomFinger(glm::vec3 screenPosition, glm::vec3 scale) {
    if (!zoomContent) return;
    PlaceAt(*zoomContent, {screenPosition.x, screenPosition.y});
    PopIn(*zoomContent, scale, zoomTween_);
    if (zoomLoop_ && zoomLoop_->IsActive()) return;
    // Two fingers from opposite corners, tips facing, spread apart and close again: a pinch.
    std::vector<engine::RectTransform*> fingers;
    // Order matters: even children move up and right, odd ones down and left, matching the
    // directions BuildPrefab turns them.
    for (std::size_t i = 0; i < zoomContent->childCount(); ++i)
        fingers.push_back(zoomContent->GetChild(i).rectTransform());
    zoomLoop_ = engine::OwnedTweens(*this).FromTo(
        [fingers](float t) {
            for (std::size_t i = 0; i < fingers.size(); ++i) {
                const float side = i % 2 == 0 ? 1.0f : -1.0f;
                // Each tip sits 30 units from the centre on both axes when closed and 100 when
                // spread: (30, 30) to (100, 100), and the mirror of that for the other finger.
                fingers[i]->anchoredPosition = glm::vec2{side, side} * (30 + kPinchSpread * t);
            }
        },
        0.0f, 1.0f, kGestureLeg);
    zoomLoop_->SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

void TutorialUI::HideZoomFinger() {
    if (!zoomContent || !zoomContent->activeSelf()) return;
    PopOut(*zoomContent, zoomTween_, [this] {
        if (zoomLoop_) zoomLoop_->Kill();
    });
}

void TutorialUI::ShowMoveFinger() {
    if (!moveContent) return;
    SimpleAnimationExtensions::SetActiveWithAnimation(moveContent);
    if (moveLoop_ && moveLoop_->IsActive()) return;
    auto* finger = moveContent->childCount() > 0 ? moveContent->GetChild(0).rectTransform() : nullptr;
    if (!finger) return;
    // Slides from x -220 to 220 about the layer's anchor and back, moving the child so that the
    // panel's own animation on the parent is left alone.
    moveLoop_ = engine::OwnedTweens(*this).FromTo(
        [finger](float x) {
            finger->anchoredPosition = {x, 0};
        },
        -kPanSlide, kPanSlide, kGestureLeg * 2);
    moveLoop_->SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

void TutorialUI::HideMoveFinger() {
    if (!moveContent || !moveContent->activeSelf()) return;
    SimpleAnimationExtensions::SetInactiveWithAnimation(moveContent, [this] {
        if (moveLoop_) moveLoop_->Kill();
    });
}

void TutorialUI::BuildPrefab(GameObject& globalCanvas) {
    auto& root = GameObject::CreateUI("TutorialUI", &globalCanvas);
    root.rectTransform()->Stretch();
    auto& ui = root.AddComponent<TutorialUI>();

    auto& fade = GameObject::CreateUI("fadeContent", &root);
    fade.rectTransform()->Stretch();
    // Starts clear, so the first ShowFade has something to fade in from.
    fade.AddComponent<engine::CanvasGroup>().alpha = 0;
    fade.AddComponent<engine::Image>().color = kFadeColour;
    ui.fadeContent = &fade;

    // The pointers sort on their own, above anything lit over the dimming.
    auto& pointers = GameObject::CreateUI("Pointers", &root);
    pointers.rectTransform()->Stretch();
    auto& canvas = pointers.AddComponent<engine::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = kPointerSortingOrder;

    auto& click = FingerImage(pointers, "clickContent", {0, 0}, {130, 170});
    Ripple(click);
    ui.clickContent = &click;

    auto& zoom = GameObject::CreateUI("zoomContent", &pointers);
    zoom.rectTransform()->anchorMin = zoom.rectTransform()->anchorMax = {0, 0};
    // With no size, the fingers' middle anchors fall on the container's own point, so PlaceAt puts
    // the centre of the pinch there.
    zoom.rectTransform()->sizeDelta = {0, 0};
    auto& upper = FingerImage(zoom, "zoomFingerUpper", {0.5f, 0.5f}, {120, 156});
    Look(upper, {-1, -1, 0});
    auto& lower = FingerImage(zoom, "zoomFingerLower", {0.5f, 0.5f}, {120, 156});
    Look(lower, {1, 1, 0});
    ui.zoomContent = &zoom;

    auto& move = GameObject::CreateUI("moveContent", &pointers);
    auto* moveRect = move.rectTransform();
    moveRect->anchorMin = moveRect->anchorMax = {0.5f, 0.38f};
    moveRect->sizeDelta = {0, 0};
    // Must come before the next line, which uses the canvas group without a check and counts on
    // this call having left one on the object.
    ShowHidePanel::Pop(move);
    move.GetComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    FingerImage(move, "moveFinger", {0.5f, 0.5f}, {130, 170});
    ui.moveContent = &move;

    // Comes last because Initialize skips layers whose fields are not set yet.
    ui.Initialize();
}

}  // namespace catnook
