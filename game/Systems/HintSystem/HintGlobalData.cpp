/*
 * Keeps the hint record and moves it through earning, offering and claiming. A level end that
 * reaches the target adds to the pending reward and copies the total to the menu's context; a
 * claim turns it into stock. Construct must run before Initialize, which uses all three of its
 * pointers, and the setters save the whole record on each call.
 */
#include "game/Systems/HintSystem/HintGlobalData.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SaveLoadSystem/SLS.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"

namespace catnook {

void HintGlobalData::Construct(MainMenuLoadingContext* context, SLS* sls_, ProggressionManager* progression) {
    mainMenuLoadingContext = context;
    sls = sls_;
    proggressionManager = progression;
}

void HintGlobalData::Initialize() {
    // Asked before anything here saves, because an existing record is what marks a later run.
    const bool firstRun = !engine::PlayerPrefs::HasKey(kSaveKey);
    sls->LoadOver(kSaveKey, saveData);
    levelEndSubscription = proggressionManager->OnLevelEnd.Subscribe([this] { ProcessOnLevelEnd(); });
    if (saveData.pendingHintReward > 0) mainMenuLoadingContext->hintRewardCount = saveData.pendingHintReward;
    if (!firstRun) return;
    const int completed = CompletedLevels();
    SetCurrentHintCount(startHintCount);
    // With the default schedule and no levels completed, the first target is 0 + 5 = 5.
    SetTargetCompletedLevelsToGetHint(completed + Schedule().GetTargetHint(completed));
    SetStartCompletedLevelsToGetHint(completed);
    Save();
}

void HintGlobalData::ProcessOnLevelEnd() {
    const int completed = CompletedLevels();
    // Only the exact target pays. Under the default schedule, reaching 5 moves the target to 10,
    // so a second call at 5 grants nothing.
    if (completed != saveData.targetCompletedLevelsToGetHint) return;
    // Stored with the target it moves: the win's batch holds both.
    saveData.pendingHintReward += std::max(0, Schedule().GetRewardAt(completed));
    // The whole pending sum is offered, not just the new part: 2 unclaimed plus 2 earned shows 4.
    mainMenuLoadingContext->hintRewardCount = saveData.pendingHintReward;
    SetTargetCompletedLevelsToGetHint(completed + Schedule().GetTargetHint(completed));
    SetStartCompletedLevelsToGetHint(completed);
}

void HintGlobalData::AddPendingHintReward(int hints) {
    saveData.pendingHintReward += std::max(0, hints);
    mainMenuLoadingContext->hintRewardCount = saveData.pendingHintReward;
    Save();
}

void HintGlobalData::ClaimHintReward(int hints) {
    saveData.currentHintCount += hints;
    saveData.pendingHintReward = 0;
    Save();
}

void HintGlobalData::SetCurrentHintCount(int value) {
    saveData.currentHintCount = value;
    Save();
}

void HintGlobalData::SetStartCompletedLevelsToGetHint(int value) {
    saveData.startCompletedLevelsToGetHint = value;
    Save();
}

void HintGlobalData::SetTargetCompletedLevelsToGetHint(int value) {
    saveData.targetCompletedLevelsToGetHint = value;
    Save();
}

// Evaluated at the target because that is the completed count at which ProcessOnLevelEnd will pay.
int HintGlobalData::HintRewardCount() const {
    return Schedule().GetRewardAt(saveData.targetCompletedLevelsToGetHint);
}

const HintRewardData& HintGlobalData::Schedule() const {
    static const HintRewardData defaults;
    return hintRewardData ? *hintRewardData : defaults;
}

int HintGlobalData::CompletedLevels() const {
    return proggressionManager->CurrentSumLevelIndex();
}

void HintGlobalData::Save() {
    sls->Save(kSaveKey, saveData);
}

}  // namespace catnook
