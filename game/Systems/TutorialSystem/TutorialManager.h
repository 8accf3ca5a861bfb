#pragma once
// Owns the two tutorials (on its child objects) and answers whether the first one is done.

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace catnook {

class FirstInTutorial;
class MoveCameraTutorial;
class ProggressionManager;

class TutorialManager : public engine::Component {
public:
    // Locates the tutorials below this object.
    void Construct(ProggressionManager* proggressionManager);
    // Reads both tutorials' records; the camera tutorial follows the first one's completion.
    void Initialize();

    // A player with progress (a won level, a place past the first level) has been through the
    // tutorials whatever their record says: one that cannot be read, or was lost, must not replay
    // the first level over the player's place. Such a record is stored as complete.
    bool IsFirstInTutorialComplete();
    void StartFirstInTutorial();

    FirstInTutorial* firstInTutorial = nullptr;
    MoveCameraTutorial* moveCameraTutorial = nullptr;

private:
    ProggressionManager* proggressionManager = nullptr;
    engine::Subscription onComplete_;
};

}  // namespace catnook
