/*
 * Shows the current setting and the player's progress through it. The overloads without arguments
 * read the progression manager and pass on to those that take values, so they do nothing until
 * Construct has supplied it. The timed SetProggress pairs a tween on the fill with a looped sound
 * kept in fillingSource, and the tween's end, its kill and the panel's destruction all lead to
 * StopFillingAudio.
 */
#include "game/UI/MainMenuScene/SettingProggressionUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"
#include "engine/tween/OwnedTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/Systems/AudioSystem/AudioManager.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

namespace {
// A max of 0 gives an empty bar instead of a division by zero, and the clamp keeps the result
// within 0 to 1: 3 of 10 gives 0.3, 12 of 10 gives 1.
float Fill(int current, int max) {
    if (max == 0) return 0;
    return std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.0f, 1.0f);
}
}  // namespace

void SettingProggressionUI::Construct(ProggressionManager* proggressionManager, AudioManager* audioManager) {
    this->proggressionManager = proggressionManager;
    this->audioManager = audioManager;
}

void SettingProggressionUI::SetSetting() {
    if (proggressionManager && proggressionManager->CurrentSetting())
        SetSetting(*proggressionManager->CurrentSetting());
}

void SettingProggressionUI::SetSetting(const SettingData& setting) {
    if (settingIcon) settingIcon->sprite = setting.SettingMainMenuIcon();
    if (settingName) settingName->text = setting.SettingMainMenuName();
}

void SettingProggressionUI::SetProggress() {
    if (proggressionManager)
        SetProggress(proggressionManager->CurrentLevelIndex(), proggressionManager->SettingLevelsCount());
}

void SettingProggressionUI::SetProggress(int current, int max) {
    if (progressFill) {
        // A fill still animating would overwrite the amount set here on its next step, so it is
        // killed first.
        engine::Tweens::Kill(progressFill);
        progressFill->SetFillAmount(Fill(current, max));
    }
    SetLabel(current, max);
}

void SettingProggressionUI::SetProggress(int current, int max, float time) {
    SetLabel(current, max);
    if (!progressFill) return;
    // The old tween has to go before the new loop starts, because its kill handler stops whatever
    // fillingSource points to at that moment.
    engine::Tweens::Kill(progressFill);
    StopFillingAudio();
    if (audioManager && progressFillingAudio)
        fillingSource = audioManager->PlayLoopedAudio(*progressFillingAudio);
    engine::Image* fill = progressFill;
    auto tween = engine::OwnedTweens(*this).To([fill] { return fill->fillAmount(); },
                                               [fill](float amount) { fill->SetFillAmount(amount); },
                                               Fill(current, max), time);
    // The image is the tween's target, which is how Kill(progressFill) finds it in both overloads
    // that take values. OutBack overshoots before it settles, so the amounts set on the way can
    // briefly pass the clamped goal.
    tween->SetEase(engine::Ease::OutBack).SetTarget(progressFill);
    // Killed or completed, the loop fades out; killed with the panel, OnDestroy has faded it already.
    tween->OnComplete([this] { StopFillingAudio(); });
    // The link's death kills the tween after the panel is gone: nothing is left to stop then.
    tween->OnKill(engine::Guarded(this, [this] { StopFillingAudio(); }));
}

void SettingProggressionUI::StopFillingAudio() {
    // Completion, kill and destruction can each call this for the same loop; clearing the pointer
    // makes the repeat calls do nothing. The loop fades over 0.3 seconds.
    if (fillingSource && audioManager) audioManager->StopLoopedAudio(fillingSource, 0.3f);
    fillingSource = nullptr;
}

void SettingProggressionUI::OnDestroy() {
    StopFillingAudio();
}

void SettingProggressionUI::SetLabel(int current, int max) {
    if (settingProggress)
        settingProggress->text = fmt::format(fmt::runtime(settingProggressFormat), current, max);
}

void SettingProggressionUI::Show(std::function<void()> callback) {
    if (audioManager && showAudio) audioManager->PlayAudio(*showAudio);
    SimpleAnimationExtensions::SetActiveWithAnimation(content, std::move(callback));
}

void SettingProggressionUI::Hide(std::function<void()> callback) {
    if (audioManager && hideAudio) audioManager->PlayAudio(*hideAudio);
    SimpleAnimationExtensions::SetInactiveWithAnimation(content, std::move(callback));
}

void SettingProggressionUI::HideImmediately() {
    if (content) content->SetActive(false);
}

void SettingProggressionUI::ChangeSetting(std::shared_ptr<SettingData> setting,
                                          std::function<void()> callback) {
    engine::GameObject* icon = settingIconContent;
    // The icon is swapped in the hide's callback, when the old one is already out of sight, and
    // the caller's callback travels on to the show, so it follows the new icon. A null setting
    // brings the old icon back. The lambda is mutable so that the callback can be moved out of it.
    SimpleAnimationExtensions::SetInactiveWithAnimation(
        icon, [this, icon, setting, callback = std::move(callback)]() mutable {
            if (setting) SetSetting(*setting);
            SimpleAnimationExtensions::SetActiveWithAnimation(icon, std::move(callback));
        });
}

void SettingProggressionUI::SetOrder(int order) {
    if (!canvas) return;
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

}  // namespace catnook
