/*
 * Plays the menu's entrance and its exit into a level. Initialize blocks input and, after a short
 * delay, picks an entrance by how the menu was reached; each entrance finishes by allowing input
 * and setting entranceDone. The exit starts the level load with activation held back, plays the
 * hiding animations behind a transition, and then lets the scene switch. Animations report their
 * end through shared flags that the routines wait on, so steps awaited one after another play in
 * sequence.
 */
#include "game/Systems/SceneManagementSystem/SceneLoaders/MenuSceneLoader.h"

#include <memory>

#include "engine/object/Ref.h"
#include "engine/scene/AsyncOperation.h"
#include "game/Systems/LevelsSystem/Data/LevelData.h"
#include "game/Systems/LevelsSystem/Data/SettingData.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/UI/Global/Floating/FloatingUI.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/TransitionUI.h"
#include "game/UI/MainMenuScene/CollectableRewardUI.h"
#include "game/UI/MainMenuScene/CollectionUI.h"
#include "game/UI/MainMenuScene/DailyLevelUI.h"
#include "game/UI/MainMenuScene/HintCollectUI.h"
#include "game/UI/MainMenuScene/HintRewardUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "game/UI/MainMenuScene/MenuSettingsUI.h"
#include "game/UI/MainMenuScene/PlayLevelUI.h"
#include "game/UI/MainMenuScene/SettingProggressionUI.h"

namespace catnook {

namespace {
// A done flag a callback sets and a routine waits for. Shared, so a callback arriving after the
// routine has gone writes into a live flag.
using Flag = std::shared_ptr<bool>;

Flag NewFlag() {
    return std::make_shared<bool>(false);
}

std::function<void()> Setter(const Flag& flag) {
    return [flag] { *flag = true; };
}

// Starts an animation of the element that reports its end to the flag; without the element there
// is nothing to wait for.
template <class Element>
Flag Started(Element* element, void (Element::*start)(std::function<void()>)) {
    Flag flag = NewFlag();
    if (element)
        (element->*start)(Setter(flag));
    else
        *flag = true;
    return flag;
}

engine::Routine<> WaitFor(Flag flag) {
    // The routine takes the flag by value and so owns a share of it until it ends; that keeps the
    // raw pointer in the lambda valid for the whole wait.
    co_await engine::WaitUntil([f = flag.get()] { return *f; });
}
}  // namespace

// Must run before Initialize. Canvas elements are fetched and tested for null where they are used,
// but proggressionManager and localSceneManager are used directly and have to be given.
void MenuSceneLoader::Construct(MainMenuLoadingContext* mainMenuLoadingContext, GlobalCanvas* globalCanvas,
                                MenuSceneCanvas* menuSceneCanvas, LocalSceneManager* localSceneManager,
                                ProggressionManager* proggressionManager) {
    this->mainMenuLoadingContext = mainMenuLoadingContext;
    this->globalCanvas = globalCanvas;
    this->menuSceneCanvas = menuSceneCanvas;
    this->localSceneManager = localSceneManager;
    this->proggressionManager = proggressionManager;
}

void MenuSceneLoader::Initialize() {
    if (!menuSceneCanvas) return;
    if (auto* hintCollect = menuSceneCanvas->HintCollectUI()) hintCollect->HideImmediately();
    if (auto* setting = menuSceneCanvas->SettingProggressionUI()) setting->HideImmediately();
    // Input stays off until the chosen entrance turns it on again, so a new entrance path must end
    // with SetInteractable(true) or the menu stays blocked.
    menuSceneCanvas->SetInteractable(false);
    StartRoutine(AnimateLoadFromAfterDelay());
}

// The canvas is initialised right after this: the entrance waits for it to hold the current
// values.
engine::Routine<> MenuSceneLoader::AnimateLoadFromAfterDelay() {
    co_await engine::WaitForSecondsRealtime(0.001f);
    AnimateLoadFrom();
}

void MenuSceneLoader::AnimateLoadFrom() {
    if (!mainMenuLoadingContext) return;
    switch (mainMenuLoadingContext->loadFrom) {
        case MenuLoadFromType::Boot:
            // Only the boot case needs this test: the two win routines call HintRewardUIRoutine
            // themselves, and it copes with a count of zero.
            if (mainMenuLoadingContext->hintRewardCount > 0)
                StartRoutine(AnimateLoadFromBootWithReward());
            else
                BootEntrance();
            break;
        case MenuLoadFromType::WinLevel:
            StartRoutine(AnimateLoadFromLevel());
            break;
        case MenuLoadFromType::WinDailyLevel:
            StartRoutine(AnimateLoadFromDailyLevel());
            break;
    }
}

// Everything is hidden at once before anything is shown, so each element enters from the same
// hidden state whatever it looked like before. The Show calls are not waited for, so input is
// allowed while they are still playing.
void MenuSceneLoader::BootEntrance() {
    auto* play = menuSceneCanvas->PlayLevelUI();
    auto* hintCollect = menuSceneCanvas->HintCollectUI();
    auto* setting = menuSceneCanvas->SettingProggressionUI();
    auto* daily = menuSceneCanvas->DailyLevelUI();
    auto* settings = menuSceneCanvas->MenuSettingsUI();
    auto* collection = menuSceneCanvas->CollectionUI();
    if (play) play->HideImmediately();
    if (collection) collection->HideButtonUIImmediately();
    if (daily) daily->HideButtonUIImmediately();
    if (settings) settings->HideButtonImmediatelyUI();
    if (hintCollect) hintCollect->HideImmediately();
    if (setting) setting->HideImmediately();
    if (play) play->Show();
    if (collection) collection->ShowButtonUI();
    if (daily) daily->ShowButtonUI();
    if (settings) settings->ShowButtonUI();
    if (hintCollect) hintCollect->Show();
    if (setting) setting->Show();
    menuSceneCanvas->SetInteractable(true);
    entranceDone = true;
}

// A reward earned before the game last closed (or was killed) is offered before anything else.
engine::Routine<> MenuSceneLoader::AnimateLoadFromBootWithReward() {
    co_await HintRewardUIRoutine({});
    BootEntrance();
}

engine::Routine<> MenuSceneLoader::AnimateLoadFromLevel() {
    // An index of 0 after a win means that the level just won was the last of its setting and the
    // progression has moved to the next one. Any other index is a step within the same setting.
    if (proggressionManager->CurrentLevelIndex() != 0)
        co_await LoadFromLevel_SettingNotChange();
    else
        co_await LoadFromLevel_SettingChange();
    if (auto* hintCollect = menuSceneCanvas->HintCollectUI()) hintCollect->Show();
    menuSceneCanvas->SetInteractable(true);
    entranceDone = true;
}

engine::Routine<> MenuSceneLoader::LoadFromLevel_SettingNotChange() {
    auto* setting = menuSceneCanvas->SettingProggressionUI();
    const int level = proggressionManager->CurrentLevelIndex();
    const int count = proggressionManager->SettingLevelsCount();
    // The panel starts one level back so that the win can be seen to count: with level 4 of 10 it
    // is set to 3 before the rewards and moves to 4 once the panel is shown. The closing
    // one-second wait equals the 1.0f passed with that move.
    if (setting) setting->SetProggress(level - 1, count);
    co_await HintRewardUIRoutine({});
    co_await ShowSettingProggressionUI();
    if (setting) setting->SetProggress(level, count, 1.0f);
    co_await engine::WaitForSeconds(1.0f);
}

engine::Routine<> MenuSceneLoader::LoadFromLevel_SettingChange() {
    auto* setting = menuSceneCanvas->SettingProggressionUI();
    if (auto* hintCollect = menuSceneCanvas->HintCollectUI()) hintCollect->HideImmediately();
    if (setting) {
        setting->HideImmediately();
        // The finished setting is put on the panel while it is hidden, so that ChangeSetting can
        // later replace it with the current one in view.
        if (auto finished = proggressionManager->PreviosSetting()) setting->SetSetting(*finished);
        setting->SetProggress(0, proggressionManager->SettingLevelsCount());
    }
    // The order matters: the collectable, then the hints, then the panel, and the change of
    // setting last, when the panel is there to show it.
    co_await CollectableRewardUIRoutine();
    co_await HintRewardUIRoutine({});
    co_await ShowSettingProggressionUI();
    co_await ChangeSetting();
}

engine::Routine<> MenuSceneLoader::CollectableRewardUIRoutine() {
    auto* reward = menuSceneCanvas->CollectableRewardUI();
    auto finished = proggressionManager->PreviosSetting();
    // With no finished setting, or one without a collectable, the step is skipped and the caller
    // goes straight on to the hints.
    if (!reward || !finished || !finished->CollectableReward()) co_return;
    Flag closed = NewFlag();
    // Subscribed before Show, so a hide cannot come too early to be noticed. The subscription is
    // held in a local for the whole wait.
    auto subscription = reward->OnHide.Subscribe(Setter(closed));
    reward->Show(finished->CollectableReward());
    co_await WaitFor(closed);
    // The flight is not waited for: the hint screen opens under it.
    auto* floating = globalCanvas ? globalCanvas->FloatingUI() : nullptr;
    auto* collection = menuSceneCanvas->CollectionUI();
    if (floating && collection)
        floating->AnimateSettingAnimalCollect(finished->CollectableReward(), reward->RewardIconPos(),
                                              collection->OpenCollectionButtonPos(), 1.0f, 1.0f, 0.2f);
}

engine::Routine<> MenuSceneLoader::HintRewardUIRoutine(std::string headerText) {
    auto* reward = menuSceneCanvas->HintRewardUI();
    // With nothing to claim the routine still gives up one frame. If only the reward screen is
    // absent, the count is left as it is and not lost.
    if (mainMenuLoadingContext->hintRewardCount <= 0 || !reward) {
        co_await engine::NextFrame();
        co_return;
    }
    Flag claimed = NewFlag();
    auto subscription = reward->OnHide.Subscribe(Setter(claimed));
    reward->SetHeaderText(headerText);
    reward->Show(mainMenuLoadingContext->hintRewardCount);
    co_await WaitFor(claimed);
    // Cleared only once the screen has closed. The context outlives this menu, so a count left
    // standing would be offered again at the next entrance.
    mainMenuLoadingContext->hintRewardCount = 0;
    // The hints fly to the play button, which swells to take them.
    auto* play = menuSceneCanvas->PlayLevelUI();
    auto* floating = globalCanvas ? globalCanvas->FloatingUI() : nullptr;
    if (play && floating)
        floating->AnimateHintRewardCollect(reward->RewardIconPos(), play->PlayLevelButtonPos(),
                                           [play = engine::Ref<PlayLevelUI>(play)] {
                                               // The flight is not waited for, so the button may be
                                               // gone when the hints land; the Ref is tested at
                                               // that moment. Without a floating layer the button
                                               // bounces straight away instead.
                                               if (play) play->BounceButton();
                                           });
    else if (play)
        play->BounceButton();
    co_await engine::NextFrame();
}

engine::Routine<> MenuSceneLoader::ShowSettingProggressionUI() {
    auto* setting = menuSceneCanvas->SettingProggressionUI();
    if (!setting) co_return;
    Flag shown = NewFlag();
    // Returns to the caller only when the panel reports that it is fully shown, so progress
    // changes made afterwards are seen.
    setting->Show(Setter(shown));
    co_await WaitFor(shown);
}

engine::Routine<> MenuSceneLoader::ChangeSetting() {
    co_await engine::WaitForSeconds(0.5f);
    auto* setting = menuSceneCanvas->SettingProggressionUI();
    if (!setting) co_return;
    // Reached only when the level index is 0, so the progress goes to the start of the current
    // setting before the setting itself is swapped.
    setting->SetProggress(proggressionManager->CurrentLevelIndex(), proggressionManager->SettingLevelsCount(),
                          1.0f);
    Flag changed = NewFlag();
    setting->ChangeSetting(proggressionManager->CurrentSetting(), Setter(changed));
    co_await WaitFor(changed);
}

engine::Routine<> MenuSceneLoader::AnimateLoadFromDailyLevel() {
    // A daily win does not advance the setting panel: after the hints it is simply shown, without
    // the progress steps of the campaign entrances.
    co_await HintRewardUIRoutine(kDailyHeader);
    if (auto* hintCollect = menuSceneCanvas->HintCollectUI()) hintCollect->Show();
    if (auto* setting = menuSceneCanvas->SettingProggressionUI()) setting->Show();
    menuSceneCanvas->SetInteractable(true);
    entranceDone = true;
}

void MenuSceneLoader::LoadLevelScene(const LevelData& levelData) {
    StartRoutine(LoadSceneRoutine(levelData));
}

// Uses the same routine as LoadLevelScene and so the same `leaving` guard: a daily and a campaign
// level cannot both start loading.
void MenuSceneLoader::LoadDailyLevelScene(const LevelData& levelData) {
    StartRoutine(LoadSceneRoutine(levelData));
}

// The level data is taken by value because the routine runs on over many frames, when the
// reference its caller was given may no longer be valid.
engine::Routine<> MenuSceneLoader::LoadSceneRoutine(LevelData levelData) {
    // A second call while one load is under way would start a second load.
    if (leaving) co_return;
    leaving = true;
    auto* transition = globalCanvas ? globalCanvas->TransitionUI() : nullptr;
    // The cover goes once the level is in (the load's callback outlives this menu), so the switch
    // itself is never seen.
    auto operation = localSceneManager->LoadSceneAsync(levelData.LevelScene(), engine::LoadSceneMode::Single,
                                                       [transition] {
                                                           if (transition) transition->HideTransition();
                                                       });
    // The level loads in the background while the menu animates away, but may not take over before
    // the last line allows it.
    if (operation) operation->allowSceneActivation = false;

    auto* setting = menuSceneCanvas->SettingProggressionUI();
    menuSceneCanvas->ShowBlackBG();
    // The panel stays up after the other elements have gone, with its order raised to 10 for that
    // time; it goes back to 0 once hidden.
    if (setting) setting->SetOrder(10);

    // All six animations start before the first wait, so they run together: ones of 0.3 and 0.5
    // seconds take 0.5 in all, not 0.8. The order of the waits does not matter, since a flag stays
    // set once its animation has ended.
    const Flag settingsHidden = Started(menuSceneCanvas->MenuSettingsUI(), &MenuSettingsUI::HideButtonUI);
    const Flag playHidden = Started(menuSceneCanvas->PlayLevelUI(), &PlayLevelUI::Hide);
    const Flag hintCollectHidden = Started(menuSceneCanvas->HintCollectUI(), &HintCollectUI::Hide);
    const Flag collectionHidden = Started(menuSceneCanvas->CollectionUI(), &CollectionUI::HideButtonUI);
    const Flag dailyHidden = Started(menuSceneCanvas->DailyLevelUI(), &DailyLevelUI::HideButtonUI);
    const Flag transitionShown = Started(transition, &TransitionUI::ShowTransition);
    co_await WaitFor(transitionShown);
    co_await WaitFor(settingsHidden);
    co_await WaitFor(playHidden);
    co_await WaitFor(hintCollectHidden);
    co_await WaitFor(collectionHidden);
    co_await WaitFor(dailyHidden);

    if (operation) {
        // A progress of 0.9 counts as ready because activation is still held back here, so waiting
        // for isDone alone could block the exit. The lambda holds its own share of the operation.
        auto ready = [operation] { return operation->progress() >= 0.9f || operation->isDone(); };
        co_await engine::WaitUntil(ready);
    }

    // The panel and the background leave only now, so they remain in view for as long as the load
    // takes.
    const Flag settingHidden = Started(setting, &SettingProggressionUI::Hide);
    const Flag bgHidden = Started(menuSceneCanvas, &MenuSceneCanvas::HideBG);
    co_await WaitFor(settingHidden);
    if (setting) setting->SetOrder(0);
    co_await WaitFor(bgHidden);

    // Must come last: from here the new scene may replace this menu. The callback given to
    // LoadSceneAsync then lifts the transition.
    if (operation) operation->allowSceneActivation = true;
}

}  // namespace catnook
