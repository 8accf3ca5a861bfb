#pragma once
// The daily level's time label: the countdown's time left as minutes and seconds (02:05).

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "extensions/Timers/TimeFormater.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace catnook {

class LevelTimerManager;

class LevelTimeUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    engine::Label* timeText = nullptr;

    void Construct(LevelTimerManager* levelTimerManager);
    void Initialize();
    void Show();
    void Hide();
    void HideImmediately();

private:
    void ShowTime(float timeToEnd);

    LevelTimerManager* levelTimerManager = nullptr;
    extensions::TimeFormater timeFormater;
    engine::Subscription tickSubscription;
};

}  // namespace catnook
