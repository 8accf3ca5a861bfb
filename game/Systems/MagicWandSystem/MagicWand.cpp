#include "game/Systems/MagicWandSystem/MagicWand.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/OwnedTweens.h"
#include "game/Systems/CameraSystem/ICameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/InteractiveSystem/InteractiveProp.h"
#include "game/UI/ShowHidePanel.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"
#include "kit/SimpleAnimation/CoreModule/OnDisable/OnDisableScaleAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnEnable/OnEnableScaleAnimation.h"

namespace catnook {

namespace {
using Features::SimpleAnimation::SimpleAnimationExtensions;

// The visual's size in world units: about two cats across.
constexpr float kGfxSize = 3.0f;

// Waits for a tween; a killed one (its wand gone) counts as ended.
engine::Routine<> Finish(engine::TweenPtr tween) {
    engine::Tween* raw = tween.get();
    co_await engine::WaitWhile([raw] { return raw->IsActive(); });
}
}  // namespace

void MagicWand::Construct(ICameraController* cameraController, FindManager* findManager) {
    this->cameraController = cameraController;
    this->findManager = findManager;
}

void MagicWand::Initialize() {
    levelWon = false;
    // A wand from the pool may have been stopped mid-swing by a win.
    if (gfx) gfx->transform().localRotation = glm::quat(1, 0, 0, 0);
    allFound = findManager->OnAllFinded.Subscribe([this] { levelWon = true; });
    StartRoutine(WandWorkRoutine());
}

void MagicWand::GiveInput(bool isCan) {
    cameraController->CanControll(isCan);
    findManager->CanControll(isCan);
}

engine::Routine<> MagicWand::WandWorkRoutine() {
    GiveInput(false);
    co_await ShowGfx(true);
    for (int i = 0; i < maxFindCount && !levelWon; ++i) {
        FindPoint* point = findManager->GetClossestNotFindedPoint(transform().position());
        if (!point) break;
        const float r = point->radius;
        // Up and to the left of the cat, so the wand's star comes down on it.
        const glm::vec3 destination = point->transform().position() + glm::vec3{-0.5f * r, r, 0.0f};
        cameraController->LookAt(destination, kGlideTime, {});
        auto move = engine::OwnedTweens(*this).To([this] { return transform().position(); },
                                                  [this](glm::vec3 p) { transform().SetPosition(p); },
                                                  destination, kGlideTime);
        move->SetEase(engine::Ease::OutBack);
        co_await Finish(move);
        co_await UseRoutine(point);
        if (levelWon) break;
        co_await engine::WaitForSeconds(kPauseAfterUse);
    }
    // After the last cat the win owns input: giving it back here would let taps into the win screen.
    if (!levelWon) GiveInput(true);
    co_await ShowGfx(false);
    allFound = {};
    onWorkEnd_.Invoke();
}

engine::Routine<> MagicWand::UseRoutine(FindPoint* findPoint) {
    if (findPoint->coveringProp) findPoint->coveringProp->Open();
    co_await RotateGfx(gfxUseRotate);
    if (useVFX) {
        useVFX->transform().SetPosition(findPoint->transform().position());
        useVFX->Play();
    }
    findManager->CompletePoint(findPoint);
    if (levelWon) co_return;
    co_await RotateGfx(glm::vec3{0.0f});
}

engine::Routine<> MagicWand::RotateGfx(glm::vec3 euler) {
    if (!gfx) co_return;
    auto& t = gfx->transform();
    const glm::vec3 from = glm::degrees(glm::eulerAngles(t.localRotation));
    auto rotate = engine::OwnedTweens(*this).FromTo(
        [&t](glm::vec3 e) { t.localRotation = glm::quat(glm::radians(e)); }, from, euler, kSwingTime);
    rotate->SetEase(engine::Ease::OutBack);
    co_await Finish(rotate);
}

engine::Routine<> MagicWand::ShowGfx(bool show) {
    if (!gfx) co_return;
    // Shared with the animation's callback, which may come after this routine is gone.
    auto ended = std::make_shared<bool>(false);
    auto done = [ended] { *ended = true; };
    if (show)
        SimpleAnimationExtensions::SetActiveWithAnimation(gfx, done);
    else
        SimpleAnimationExtensions::SetInactiveWithAnimation(gfx, done);
    auto isEnded = [ended] { return *ended; };
    co_await engine::WaitUntil(isEnded);
}

void MagicWand::BuildPrefab(engine::GameObject& root) {
    using namespace Features::SimpleAnimation::CoreModule;
    auto& wand = root.AddComponent<MagicWand>();
    // This wand's star points up and right while it flies; turning it clockwise brings the star
    // down onto the cat below and to the right of it.
    wand.gfxUseRotate = {0.0f, 0.0f, -60.0f};

    auto& gfx = engine::GameObject::Create("gfx", &root);
    auto& art = gfx.AddComponent<engine::MeshRenderer>();
    art.art = "sprite:magicwand";
    // Above the cats and the scenery in front of them.
    art.sortingOrder = 50;
    ShowHidePanel::Make(gfx);
    auto& grow = gfx.AddComponent<OnEnableAnimations::OnEnableScaleAnimation>().settings;
    grow.startScale = glm::vec3(0.0f);
    grow.targetScale = glm::vec3(kGfxSize);
    grow.animationTime = 0.35f;
    grow.animationCurve = engine::Ease::OutBack;
    auto& shrink = gfx.AddComponent<OnDisableAnimations::OnDisableScaleAnimation>().settings;
    shrink.startScale = glm::vec3(kGfxSize);
    shrink.targetScale = glm::vec3(0.0f);
    shrink.animationTime = 0.3f;
    shrink.animationCurve = engine::Ease::InBack;
    gfx.SetActive(false);
    wand.gfx = &gfx;

    wand.useVFX = &engine::GameObject::Create("useVFX", &root).AddComponent<engine::ParticleSystem>();
}

}  // namespace catnook
