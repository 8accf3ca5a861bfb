/*
 * Drives the win screen: Show plays the optional sound and animates the content in, while ShowTime
 * and ShowSeed fill in the labels separately. Initialize hides the content and both optional
 * labels, so it has to run before those calls or it would undo them.
 */
#include "game/UI/GameplayLevelUI/WinUI.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Label.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/Systems/AudioSystem/AudioManager.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void WinUI::Initialize() {
    if (content) content->SetActive(false);
    if (newBestText) newBestText->gameObject().SetActive(false);
    if (seedText) seedText->gameObject().SetActive(false);
}

void WinUI::ShowSeed(std::uint32_t seed) {
    if (!seedText) return;
    seedText->text = "Spots #" + std::to_string(seed);
    seedText->gameObject().SetActive(true);
}

void WinUI::Show() {
    if (showAudio && audioManager) audioManager->PlayAudio(*showAudio);
    SimpleAnimationExtensions::SetActiveWithAnimation(content);
}

void WinUI::Hide() {
    SimpleAnimationExtensions::SetInactiveWithAnimation(content);
}

void WinUI::ShowTime(const LevelBestManager::Outcome& outcome) {
    if (timeText)
        timeText->text = LevelBestManager::FormatTime(outcome.time) + " \u2014 best " +
                         LevelBestManager::FormatTime(outcome.best());
    // Set both ways, so a label left on by an earlier record goes away when the next time is no
    // record.
    if (newBestText) newBestText->gameObject().SetActive(outcome.isNewBest);
}

bool WinUI::IsShown() const {
    return content && content->activeSelf();
}

}  // namespace catnook
