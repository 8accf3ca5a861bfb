/*
 * Finds the two tutorials among the children and chains them, so that the first one's OnComplete
 * starts the camera tutorial. Construct has to run first, because the other methods use the
 * pointers it finds.
 */
#include "game/Systems/TutorialSystem/TutorialManager.h"

#include "engine/object/GameObject.h"
#include "game/Systems/TutorialSystem/FirstInTutorial.h"
#include "game/Systems/TutorialSystem/MoveCameraTutorial.h"

namespace catnook {

void TutorialManager::Construct() {
    firstInTutorial = GetComponentInChildren<FirstInTutorial>(true);
    moveCameraTutorial = GetComponentInChildren<MoveCameraTutorial>(true);
}

void TutorialManager::Initialize() {
    firstInTutorial->Initialize();
    moveCameraTutorial->Initialize();
    // By now the camera tutorial's record is loaded, so StartTutorial does nothing if it was
    // completed earlier.
    onComplete_ = firstInTutorial->OnComplete.Subscribe([this] { moveCameraTutorial->StartTutorial(); });
}

bool TutorialManager::IsFirstInTutorialComplete() const {
    return firstInTutorial->IsCompleted();
}

void TutorialManager::StartFirstInTutorial() {
    firstInTutorial->StartTutorial();
}

}  // namespace catnook
