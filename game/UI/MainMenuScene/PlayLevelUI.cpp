/*
 * Drives the play panel. Initialize subscribes the button and writes the level number; a tap then
 * runs PlayLevelProcess, which asks for the level's scene and afterwards for an interstitial. The
 * other methods bounce or locate the button and show or hide the panel. Construct has to come
 * first, since without the managers the label keeps its text and a tap loads nothing.
 */
#include "game/UI/MainMenuScene/PlayLevelUI.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/object/GameObject.h"
#include "engine/tween/OwnedTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRaycast.h"
#include "game/Systems/AdsSystem/AdsManager.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/MenuSceneLoader.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"
#include "sdk/VantorellApp/VantorellConfig.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void PlayLevelUI::Construct(ProggressionManager* proggressionManager, MenuSceneLoader* menuSceneLoader,
                            AdsManager* adsManager) {
    this->proggressionManager = proggressionManager;
    this->menuSceneLoader = menuSceneLoader;
    this->adsManager = adsManager;
}

void PlayLevelUI::Initialize() {
    // The subscription is kept in a member because its handler captures `this`.
    if (playLevelButton)
        clickSubscription = playLevelButton->onClick.Subscribe([this] { PlayLevelProcess(); });
    UpdateLevel();
}

void PlayLevelUI::UpdateLevel() {
    if (!levelText || !proggressionManager) return;
    // The + 1 turns an index into a number for the player: 0 shows as 1. fmt::runtime is needed as
    // the format isn't a compile-time constant, so a malformed one throws here instead of failing
    // the build.
    levelText->text =
        fmt::format(fmt::runtime(levelTextFormat), proggressionManager->CurrentSumLevelIndex() + 1);
}

void PlayLevelUI::PlayLevelProcess() {
    // One tap, one load: the button stays off for the rest of the menu visit.
    if (playLevelButton) playLevelButton->interactable = false;
    if (menuSceneLoader && proggressionManager) {
        if (auto level = proggressionManager->CurrentLevel()) menuSceneLoader->LoadLevelScene(*level);
    }
    // Asked for after the load request, and also when there was no current level to load.
    if (adsManager) adsManager->ShowInterstitial(vantorell::VantorellConfig::INT_PLAY_CLICK);
}

void PlayLevelUI::BounceButton() {
    if (!playLevelButton) return;
    // The tweens hold this raw pointer, so the button must outlive the sequence: 0.2 seconds up to
    // 1.1, then 0.2 back to 1.
    engine::Transform* button = &playLevelButton->gameObject().transform();
    auto get = [button] { return button->localScale; };
    auto set = [button](glm::vec3 scale) { button->localScale = scale; };
    auto up = engine::Tweens::To(get, set, glm::vec3(1.1f), 0.2f);
    up->SetEase(engine::Ease::OutBack);
    auto down = engine::Tweens::To(get, set, glm::vec3(1.0f), 0.2f);
    down->SetEase(engine::Ease::OutBack);
    auto sequence = engine::OwnedTweens(*this).Sequence();
    sequence->Append(up).Append(down);
}

// The centre is in screen coordinates, not layout units. Without a button the result is the
// origin, which a caller can't tell from a real position.
glm::vec3 PlayLevelUI::PlayLevelButtonPos() const {
    return playLevelButton
               ? glm::vec3{engine::UIRaycast::ScreenRect(playLevelButton->gameObject()).center(), 0}
               : glm::vec3(0);
}

void PlayLevelUI::Show(std::function<void()> callback) {
    SimpleAnimationExtensions::SetActiveWithAnimation(content, std::move(callback));
}

void PlayLevelUI::Hide(std::function<void()> callback) {
    SimpleAnimationExtensions::SetInactiveWithAnimation(content, std::move(callback));
}

void PlayLevelUI::HideImmediately() {
    // Skips the animation that Hide plays, so there is no callback to wait for.
    if (content) content->SetActive(false);
}

}  // namespace catnook
