#pragma once
// The daily level's countdown: it starts with the level, keeps running behind the end screens,
// and tells when the time is up. Extra time starts it again with a new length.

#include <memory>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "extensions/Timers/InGameTimer.h"

namespace catnook {

class ILevelSceneController;

class LevelTimerManager : public engine::Component {
public:
    // Seconds the level gives; set on the scene before injection.
    float levelTime = 240;

    void Construct(ILevelSceneController* levelController);
    void Initialize();
    // Starts the countdown again with `seconds`.
    void Revive(float seconds);
    void ProcessLevelStart();
    void ProcessTimeEnd();

    // Seconds left: the whole level time before the level starts, 0 once it has run out.
    float TimeLeft() const;
    extensions::InGameTimer& Timer() { return *timer; }
    const extensions::InGameTimer& Timer() const { return *timer; }

    engine::Sink<> OnTimeEnd{onTimeEnd_};

    // Set once the scope's installer initialised it.
    bool initialized = false;

private:
    engine::Event<> onTimeEnd_;
    ILevelSceneController* levelController = nullptr;
    std::unique_ptr<extensions::InGameTimer> timer;
    engine::Subscription startSubscription;
    engine::Subscription endSubscription;
    bool started = false;
};

}  // namespace catnook
