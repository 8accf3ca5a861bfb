#pragma once
// Owns the two tutorials (on its child objects) and answers whether the first one is done.

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace catnook {

class FirstInTutorial;
class MoveCameraTutorial;

class TutorialManager : public engine::Component {
public:
    // Locates the tutorials below this object.
    void Construct();
    // Reads both tutorials' records; the camera tutorial follows the first one's completion.
    void Initialize();

    bool IsFirstInTutorialComplete() const;
    void StartFirstInTutorial();

    FirstInTutorial* firstInTutorial = nullptr;
    MoveCameraTutorial* moveCameraTutorial = nullptr;

private:
    engine::Subscription onComplete_;
};

}  // namespace catnook
