#pragma once
// The daily puzzle's menu button in its three faces: closed (the level it opens at, and a
// warning when tapped), open (the time left today, opening the play window) and completed
// (opening a window with the time until the next puzzle). The face is chosen as the menu opens
// and again when the day ends while the menu is up.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "extensions/Timers/TimeFormater.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace catnook {

class DailyLevelManager;
class GlobalCanvas;

class DailyLevelUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    engine::GameObject* buttonContent = nullptr;

    engine::GameObject* openButtonContent = nullptr;
    engine::Button* openButton = nullptr;
    engine::Label* timerText = nullptr;
    engine::GameObject* completedButtonContent = nullptr;
    engine::Button* completedButton = nullptr;
    engine::GameObject* closedButtonContent = nullptr;
    engine::Button* closedButton = nullptr;
    engine::Label* openAtText = nullptr;
    std::string openAtTextFormat = "Lvl. {0}";
    std::string unlocksAtLevelWarningText = "Unlocks at level {0}";

    engine::GameObject* playContent = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* playButton = nullptr;
    // Beside the play window's line: the day's time limit and its hint reward.
    engine::Label* timeLimitText = nullptr;
    engine::Label* hintRewardText = nullptr;
    std::string hintRewardTextFormat = "x{0}";

    engine::GameObject* completedContent = nullptr;
    engine::Label* conpletedInfoText = nullptr;
    std::string conpletedInfoTextFormat =
        "You`ve completed today`s puzzle! Time remaining until the next puzzle: <color=#B0402F> {0}</color>";
    engine::Button* continueButton = nullptr;

    void Construct(DailyLevelManager* dailyLevelManager, GlobalCanvas* globalCanvas);
    void Initialize();
    void ProcessOpenTimerTick(float timeToEnd);
    // The floating warning the closed face gives when tapped.
    void ShowLockedWarning();
    std::string LockedWarning() const;

    void ShowButtonUI(std::function<void()> callback = {});
    void HideButtonUI(std::function<void()> callback = {});
    void HideButtonUIImmediately();
    // Fills in the day's time limit and hint reward, and shows the play window.
    void ShowPlayUI(std::function<void()> callback = {});
    void HidePlayUI(std::function<void()> callback = {});
    void ShowCompletedUI(std::function<void()> callback = {});
    void HideCompletedUI(std::function<void()> callback = {});

private:
    void ChooseFace();

    DailyLevelManager* dailyLevelManager = nullptr;
    GlobalCanvas* globalCanvas = nullptr;
    extensions::TimeFormater timeFormater;
    // A time limit, in minutes and seconds ("4:00").
    extensions::TimeFormater limitFormater;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace catnook
