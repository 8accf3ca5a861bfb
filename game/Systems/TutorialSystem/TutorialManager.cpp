/*
 * Ties the two tutorials together: finishing the first raises OnComplete, which starts the camera
 * one. Construct finds both among the children, and Initialize loads their records, so both must
 * run before the completion query or the start.
 */
#include "game/Systems/TutorialSystem/TutorialManager.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/TutorialSystem/FirstInTutorial.h"
#include "game/Systems/TutorialSystem/MoveCameraTutorial.h"

namespace catnook {

void TutorialManager::Construct(ProggressionManager* progression) {
    proggressionManager = progression;
    firstInTutorial = GetComponentInChildren<FirstInTutorial>(true);
    moveCameraTutorial = GetComponentInChildren<MoveCameraTutorial>(true);
}

void TutorialManager::Initialize() {
    firstInTutorial->Initialize();
    moveCameraTutorial->Initialize();
    onComplete_ = firstInTutorial->OnComplete.Subscribe([this] { moveCameraTutorial->StartTutorial(); });
}

bool TutorialManager::IsFirstInTutorialComplete() {
    if (firstInTutorial->IsCompleted()) return true;
    // Without a progression manager there is nothing to contradict the record, so the tutorial
    // counts as not done.
    if (!proggressionManager || !proggressionManager->HasProgress()) return false;
    const auto& place = proggressionManager->saveData;
    engine::Log::Format(engine::LogLevel::Warning,
                        "The first-level tutorial's record says it is not done, but the player has won {} "
                        "levels (setting {}, level {}): storing it as done",
                        place.currentSumLevelIndex, place.currentSettingIndex, place.currentLevelIndex);
    // MarkCompleted does not raise OnComplete, so the camera tutorial is not started here; its own
    // record is stored as done as well.
    firstInTutorial->MarkCompleted();
    moveCameraTutorial->MarkCompleted();
    return true;
}

void TutorialManager::StartFirstInTutorial() {
    firstInTutorial->StartTutorial();
}

}  // namespace catnook
