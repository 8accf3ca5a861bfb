#pragma once
// The daily puzzle's menu button. Until the daily puzzle itself is playable it shows its closed
// face: the level it opens at, and a floating warning when tapped.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace catnook {

class GlobalCanvas;

class DailyLevelUI : public engine::Component {
public:
    // The campaign total the daily puzzle opens at.
    int openAtLevel = 10;

    engine::GameObject* buttonContent = nullptr;
    engine::GameObject* closedButtonContent = nullptr;
    engine::Button* closedButton = nullptr;
    engine::Label* openAtText = nullptr;
    std::string openAtTextFormat = "Lvl. {0}";
    std::string unlocksAtLevelWarningText = "Unlocks at level {0}";

    void Construct(GlobalCanvas* globalCanvas) { this->globalCanvas = globalCanvas; }
    void Initialize();
    // The floating warning the closed face gives when tapped.
    void ShowLockedWarning();
    std::string LockedWarning() const;

    void ShowButtonUI(std::function<void()> callback = {});
    void HideButtonUI(std::function<void()> callback = {});
    void HideButtonUIImmediately();

private:
    GlobalCanvas* globalCanvas = nullptr;
    engine::Subscription closedSubscription;
};

}  // namespace catnook
