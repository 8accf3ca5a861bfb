/*
 * Runs the daily puzzle's button and windows from the state that DailyLevelManager reports.
 * Construct stores the collaborators and sets up the time formats, then Initialize hides the
 * windows, picks a face and subscribes to the buttons and the daily timer. From then on timer
 * ticks rewrite the countdown texts, the timer's end picks the face again, and taps open or close
 * the windows. Initialize uses the manager without a null check, so Construct must come first with
 * a real one.
 */
#include "game/UI/MainMenuScene/DailyLevelUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Systems/DailyLevelSystem/DailyLevelManager.h"
#include "game/Systems/LevelsSystem/Data/DailyLevelData.h"
#include "game/UI/Global/Floating/FloatingUI.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

namespace {
// A button that was not built is skipped, so a partial layout still works. The subscription is
// kept in the component's list.
void Subscribe(std::vector<engine::Subscription>& to, engine::Button* button, std::function<void()> tap) {
    if (button) to.push_back(button->onClick.Subscribe(std::move(tap)));
}
}  // namespace

void DailyLevelUI::Construct(DailyLevelManager* dailyLevelManager, GlobalCanvas* globalCanvas) {
    this->dailyLevelManager = dailyLevelManager;
    this->globalCanvas = globalCanvas;
    timeFormater.WithHour().WithZeroBefore();
    timeFormater.WithMinutes().WithZeroBefore();
    timeFormater.WithSeconds().WithZeroBefore();
    timeFormater.WithSplitter(":");
    // Unlike the clock above, a limit has no hours and its minutes are not padded, as in 4:00.
    limitFormater.WithMinutes();
    limitFormater.WithSeconds().WithZeroBefore();
    limitFormater.WithSplitter(":");
}

void DailyLevelUI::Initialize() {
    // The windows go off at once, without animation, and before ChooseFace: it would otherwise
    // find the completed window active on an unfinished day and start its hide animation.
    if (playContent) playContent->SetActive(false);
    if (completedContent) completedContent->SetActive(false);
    ChooseFace();
    Subscribe(subscriptions, openButton, [this] { ShowPlayUI(); });
    Subscribe(subscriptions, completedButton, [this] { ShowCompletedUI(); });
    Subscribe(subscriptions, closedButton, [this] { ShowLockedWarning(); });
    Subscribe(subscriptions, closeButton, [this] { HidePlayUI(); });
    Subscribe(subscriptions, playButton, [this] {
        // The manager handles the press first; the window starts to close only after that call
        // returns.
        dailyLevelManager->ProcessPlayClick();
        HidePlayUI();
    });
    Subscribe(subscriptions, continueButton, [this] { HideCompletedUI(); });
    auto& timer = dailyLevelManager->DailyTimer();
    subscriptions.push_back(timer.OnTimerTick.Subscribe(
        [this](extensions::InGameTimer&, float timeToEnd) { ProcessOpenTimerTick(timeToEnd); }));
    // The manager has started the countdown to the next midnight by now: a new day may open the
    // puzzle again.
    subscriptions.push_back(timer.OnTimerEnded.Subscribe([this] { ChooseFace(); }));
}

// Sets exactly one face active: closed wins over completed, and open is what remains when neither
// holds. Runs at start and at each end of the daily timer, so it must also undo what an earlier
// day left showing.
void DailyLevelUI::ChooseFace() {
    const bool closed = dailyLevelManager->IsClosed();
    const bool completed = !closed && dailyLevelManager->IsTodayCompleted();
    if (closedButtonContent) closedButtonContent->SetActive(closed);
    if (completedButtonContent) completedButtonContent->SetActive(completed);
    if (openButtonContent) openButtonContent->SetActive(!closed && !completed);
    if (closed && openAtText)
        openAtText->text = fmt::format(fmt::runtime(openAtTextFormat), dailyLevelManager->OpenAtLevel());
    // A puzzle opening again closes the window that told it was done.
    if (!completed && completedContent && completedContent->activeSelf()) HideCompletedUI();
    // Fills in the texts now instead of leaving them stale until the next tick. With an end time
    // of 500 and a clock at 440, 60 is passed on.
    ProcessOpenTimerTick(dailyLevelManager->DailyTimer().EndTime() - engine::Time::time());
}

// Writes the same remaining time to the open face and to the completed window, even while they are
// hidden, so either one already has a current time when it appears.
void DailyLevelUI::ProcessOpenTimerTick(float timeToEnd) {
    // A tick that arrives slightly late can give a negative rest; -0.2 is shown as zero.
    const std::string time = timeFormater.Format(std::max(0.0f, timeToEnd));
    if (timerText) timerText->text = time;
    if (conpletedInfoText) conpletedInfoText->text = fmt::format(fmt::runtime(conpletedInfoTextFormat), time);
}

std::string DailyLevelUI::LockedWarning() const {
    // The format is a member string that can be changed, so fmt can't check it at compile time; a
    // malformed one throws when it is used.
    return fmt::format(fmt::runtime(unlocksAtLevelWarningText), dailyLevelManager->OpenAtLevel());
}

void DailyLevelUI::ShowLockedWarning() {
    // Without a global canvas or its floating layer the tap simply shows nothing.
    if (auto* floating = globalCanvas ? globalCanvas->FloatingUI() : nullptr)
        floating->AnimateWarning(LockedWarning());
}

void DailyLevelUI::ShowButtonUI(std::function<void()> callback) {
    SimpleAnimationExtensions::SetActiveWithAnimation(buttonContent, std::move(callback));
}

void DailyLevelUI::HideButtonUI(std::function<void()> callback) {
    SimpleAnimationExtensions::SetInactiveWithAnimation(buttonContent, std::move(callback));
}

void DailyLevelUI::HideButtonUIImmediately() {
    if (buttonContent) buttonContent->SetActive(false);
}

void DailyLevelUI::ShowPlayUI(std::function<void()> callback) {
    // With no manager or no data for the day both labels are cleared, so values from an earlier
    // opening don't linger, and the window still opens.
    const auto daily = dailyLevelManager ? dailyLevelManager->DailyData() : nullptr;
    if (timeLimitText) timeLimitText->text = daily ? limitFormater.Format(daily->timeLimit) : "";
    if (hintRewardText)
        hintRewardText->text =
            daily ? fmt::format(fmt::runtime(hintRewardTextFormat), daily->HintReward()) : "";
    SimpleAnimationExtensions::SetActiveWithAnimation(playContent, std::move(callback));
}

void DailyLevelUI::HidePlayUI(std::function<void()> callback) {
    SimpleAnimationExtensions::SetInactiveWithAnimation(playContent, std::move(callback));
}

void DailyLevelUI::ShowCompletedUI(std::function<void()> callback) {
    SimpleAnimationExtensions::SetActiveWithAnimation(completedContent, std::move(callback));
}

void DailyLevelUI::HideCompletedUI(std::function<void()> callback) {
    SimpleAnimationExtensions::SetInactiveWithAnimation(completedContent, std::move(callback));
}

}  // namespace catnook
