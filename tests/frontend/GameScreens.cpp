/*
 * Pairs each screen with a function that opens it, and makes the games in which a caller's check
 * can look at those screens. The menu and level runners walk their list and build a new game per
 * entry, set the screen size, wait for the scene and let it play a little before handing game and
 * entry to the check. Opening the screen is left to that check, as the runners never call the
 * opener themselves. Openers look their canvas up in the game they are given, so a list holds no
 * pointer into a game and outlives each of them.
 */
#include "tests/frontend/GameScreens.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/AdsSystem/AdsManager.h"
#include "game/Systems/CollectionSystem/CollectablesManager.h"
#include "game/UI/DailyLevelUI/DailyLevelCanvas.h"
#include "game/UI/DailyLevelUI/TimeFailUI.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/GameplaySettingsUI.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "game/UI/Global/Floating/FloatingUI.h"
#include "game/UI/Global/Floating/InfoFloatingView.h"
#include "game/UI/Global/Floating/WarningFloatingView.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/MainMenuScene/AccessibilityPageUI.h"
#include "game/UI/MainMenuScene/CampaignMapUI.h"
#include "game/UI/MainMenuScene/CollectableRewardUI.h"
#include "game/UI/MainMenuScene/CollectionAnimalView.h"
#include "game/UI/MainMenuScene/CollectionUI.h"
#include "game/UI/MainMenuScene/DailyLevelUI.h"
#include "game/UI/MainMenuScene/HintRewardUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "game/UI/MainMenuScene/MenuSettingsUI.h"
#include "kit/RatePopup/CustomRatePopupUI.h"
#include "kit/RatePopup/RatePopupController.h"
#include "sdk/Vantorell/Consent/GdprPopup.h"
#include "tests/game/daily/DailyFixture.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook::frontend::test {

namespace {
using catnook::testing::GameHarness;

// The lookup is dereferenced unchecked, so an opener may run only once the menu scene is in;
// EachMenuScreen waits for that scene first.
MenuSceneCanvas& Canvas(GameHarness& game) {
    return *game.InScene<MenuSceneCanvas>();
}

// Finds only the ordinary level's canvas; DailyScreens looks up the daily one for itself.
LevelCanvasBase& LevelCanvas(GameHarness& game) {
    return *game.InScene<GameplayLevelCanvas>();
}

// The warning shown now, if any.
const engine::GameObject* Warning(GameHarness& game) {
    // Views that exist but are inactive are passed over, and the first active one wins. With none
    // active the result is null, which the openers hand on to the check.
    for (auto* view : game.Persistent<WarningFloatingView>())
        if (view->gameObject().activeInHierarchy()) return &view->gameObject();
    return nullptr;
}

// Appends without merging: a key the player already has ends up in the list twice, the caller's
// entry last.
void Add(GameHarness::Options& options, const GameScreens::Prefs& more) {
    options.prefs.insert(options.prefs.end(), more.begin(), more.end());
}
}  // namespace

// The owned "meadow-cat" is what the "description" opener looks up by id, so the two have to
// change together.
GameHarness::Options GameScreens::MenuPlayer(const Prefs& more) {
    GameHarness::Options options{
        .prefs = {{"FirstInTutorialSaves", R"({"isCompleted":true})"},
                  {CollectablesManager::kSaveKey, R"({"ownedCollectables":["meadow-cat"]})"}}};
    Add(options, more);
    return options;
}

GameHarness::Options GameScreens::LevelPlayer(const Prefs& more) {
    // The cats stand in opposite corners, which leaves the middle free for the tap that has to
    // miss in "a life lost". The explanation is left unseen because that same entry waits for it
    // to appear.
    auto options = fixtures::Level({{{-6, 8}, 1}, {{6, -8}, 1}}, /*explanationSeen=*/false);
    Add(options, more);
    return options;
}

std::vector<GameScreen> GameScreens::Menu() {
    return {
        {"menu", [](GameHarness& g) { return &Canvas(g).content->gameObject(); }},
        {"settings",
         [](GameHarness& g) {
             Canvas(g).MenuSettingsUI()->ShowWindow();
             return Canvas(g).MenuSettingsUI()->windowContent;
         }},
        {"accessibility",
         [](GameHarness& g) {
             // The accessibility page is a component of the settings window's own content, so the
             // object returned is the same as for "settings", with its page switched.
             auto* window = Canvas(g).MenuSettingsUI()->windowContent;
             Canvas(g).MenuSettingsUI()->ShowWindow();
             g.RunSeconds(0.6);
             window->GetComponent<AccessibilityPageUI>()->ShowPage(true);
             return window;
         }},
        {"collection",
         [](GameHarness& g) {
             Canvas(g).CollectionUI()->ShowMainUI();
             return Canvas(g).CollectionUI()->mainContent;
         }},
        {"description",
         [](GameHarness& g) {
             auto* collection = Canvas(g).CollectionUI();
             collection->ShowMainUI();
             // The cards are looked up only after the collection has been shown and run for a
             // moment; the click is then passed the card together with that card's own data.
             g.RunSeconds(0.6);
             auto* card = collection->createdCollectionViewMap.at("meadow-cat");
             collection->ProcessViewClick(card->collectableData, card);
             return collection->descriptionContent;
         }},
        {"hint reward",
         [](GameHarness& g) {
             Canvas(g).HintRewardUI()->Show(2);
             return Canvas(g).HintRewardUI()->content;
         }},
        {"animal reward",
         [](GameHarness& g) {
             Canvas(g).CollectableRewardUI()->Show(
                 g.Project<CollectablesManager>()->AllCollectables().front());
             return Canvas(g).CollectableRewardUI()->content;
         }},
        {"daily play",
         [](GameHarness& g) {
             Canvas(g).DailyLevelUI()->ShowPlayUI();
             return Canvas(g).DailyLevelUI()->playContent;
         }},
        {"daily done",
         [](GameHarness& g) {
             Canvas(g).DailyLevelUI()->ShowCompletedUI();
             return Canvas(g).DailyLevelUI()->completedContent;
         }},
        {"campaign map",
         [](GameHarness& g) {
             // Goes through the button's click instead of calling the map directly, so the
             // button's wiring is exercised too.
             Canvas(g).CampaignMapUI()->openButton->Click();
             return Canvas(g).CampaignMapUI()->mainContent;
         }},
        {"rate popup",
         [](GameHarness& g) -> const engine::GameObject* {
             kit::RatePopupController::ShowRatePopup();
             // The popup is looked up by its resource name in the persistent scene, not under the
             // menu canvas.
             return g.engine().scenes().persistentScene().Find(kit::CustomRatePopupUI::kResourceName);
         }},
        {"consent popup",
         [](GameHarness&) -> const engine::GameObject* {
             vantorell::GdprPopup::ShowPopup();
             auto* popup = vantorell::GdprPopup::instance();
             return popup ? &popup->gameObject() : nullptr;
         }},
        {"warning",
         [](GameHarness& g) {
             g.Project<AdsManager>()->ShowRewarded("rew_hint", {});
             // Gives the warning time to become active, since Warning skips inactive views. The
             // entry's settle of 0 then adds no further wait.
             g.RunSeconds(0.5);
             return Warning(g);
         },
         0.0},
    };
}

std::vector<GameScreen> GameScreens::Level() {
    return {
        {"heads-up", [](GameHarness& g) { return &LevelCanvas(g).gameObject(); }},
        {"settings",
         [](GameHarness& g) {
             LevelCanvas(g).GameplaySettingsUI()->ShowWindow();
             return LevelCanvas(g).GameplaySettingsUI()->windowContent;
         }},
        {"win",
         [](GameHarness& g) {
             LevelCanvas(g).WinUI()->Show();
             return LevelCanvas(g).WinUI()->content;
         }},
        {"fail",
         [](GameHarness& g) {
             LevelCanvas(g).FailUI()->Show();
             return LevelCanvas(g).FailUI()->content;
         }},
        {"no ads warning",
         [](GameHarness& g) {
             LevelCanvas(g).FailUI()->Show();
             // The fail screen gets its half second before the ad is asked for, so the warning
             // comes up over a screen already open.
             g.RunSeconds(0.5);
             g.Project<AdsManager>()->ShowRewarded("rew_revive", {});
             g.RunSeconds(0.5);
             return Warning(g);
         },
         0.0},
        // The explanation beside the lives and "Tap To Continue" under it.
        {"a life lost",
         [](GameHarness& g) -> const engine::GameObject* {
             // A tap on the open sky, away from both cats, misses.
             g.Tap({static_cast<float>(engine::Screen::width()) * 0.5f,
                    static_cast<float>(engine::Screen::height()) * 0.55f});
             g.RunSeconds(0.6);
             // The active view only proves that the explanation is up; what is returned is the
             // floating UI's whole content. Without such a view the result is null.
             for (auto* view : g.Persistent<InfoFloatingView>())
                 if (view->content && view->content->activeInHierarchy())
                     return g.Persistent<GlobalCanvas>().at(0)->FloatingUI()->content;
             return nullptr;
         },
         0.0},
    };
}

void GameScreens::EachMenuScreen(const Prefs& more, glm::ivec2 size, const Check& check) {
    for (const auto& screen : Menu()) {
        // A new game per entry keeps windows and saves of one screen from reaching the next.
        GameHarness game(MenuPlayer(more));
        // After the game is made: the one before it put the screen back to its default size.
        engine::Screen::SetSize(size.x, size.y);
        // A failed assertion returns from this function only: the remaining screens are skipped,
        // while the calling test carries on.
        ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 5));
        game.RunSeconds(1.5);
        check(game, screen);
    }
}

void GameScreens::EachLevelScreen(const Prefs& more, glm::ivec2 size, const Check& check) {
    for (const auto& screen : Level()) {
        GameHarness game(LevelPlayer(more));
        // Set after the harness is built, for the same reason as in EachMenuScreen.
        engine::Screen::SetSize(size.x, size.y);
        ASSERT_TRUE(game.RunUntilLevelStarted());
        game.RunSeconds(1);
        check(game, screen);
    }
}

// Both screens come from one game, because the second is reached by letting the first one's time
// run out.
void GameScreens::DailyScreens(const Prefs& more, glm::ivec2 size, const Check& check) {
    auto options = fixtures::ShortDailyPlayer(4);
    Add(options, more);
    GameHarness game(options);
    engine::Screen::SetSize(size.x, size.y);
    ASSERT_TRUE(fixtures::OpenDailyLevel(game));
    game.RunSeconds(0.5);
    auto& canvas = *game.InScene<DailyLevelCanvas>();
    // The opener captures the canvas by reference and ignores its argument, so this entry must not
    // outlive the game above.
    check(game, {"daily heads-up", [&](GameHarness&) { return &canvas.gameObject(); }});
    // Nothing opens the time-up screen by hand. The game runs until it shows itself, and the
    // opener below merely returns its content.
    ASSERT_TRUE(game.RunUntil([&] { return canvas.TimeFailUI()->IsShown(); }, 8));
    check(game, {"time up", [&](GameHarness&) { return canvas.TimeFailUI()->content; }});
}

}  // namespace catnook::frontend::test
