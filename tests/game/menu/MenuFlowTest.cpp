// The menu's entrances as the player sees them: start-up and home, a campaign win inside a
// setting and at its end, a daily win; the reward screens and their claims; the way out to a level.

#include <gtest/gtest.h>

#include <string>

#include "engine/object/Ref.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/MenuSceneLoader.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/UI/Global/Floating/InfoFloatingView.h"
#include "game/UI/MainMenuScene/CollectableRewardUI.h"
#include "game/UI/MainMenuScene/DailyLevelUI.h"
#include "game/UI/MainMenuScene/HintCollectUI.h"
#include "game/UI/MainMenuScene/HintRewardUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "game/UI/MainMenuScene/MenuSettingsUI.h"
#include "game/UI/MainMenuScene/PlayLevelUI.h"
#include "game/UI/MainMenuScene/SettingProggressionUI.h"
#include "game/UI/MainMenuScene/SettingsView.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/game/progression/CampaignFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

constexpr const char* kTutorialDone = R"({"isCompleted":true})";

std::string Place(int setting, int level, int sum) {
    return fmt::format(R"({{"currentSettingIndex":{},"currentLevelIndex":{},"currentSumLevelIndex":{}}})",
                       setting, level, sum);
}

class MenuFlow : public ::testing::Test {
protected:
    // Two settings of three and two levels; the place is given as the win just recorded it.
    void Boot(const std::string& place = "") {
        std::vector<std::pair<std::string, std::string>> prefs{{"FirstInTutorialSaves", kTutorialDone}};
        if (!place.empty()) prefs.emplace_back(ProggressionManager::kSaveKey, place);
        auto options = fixtures::WithContent(fixtures::Campaign({3, 2}), std::move(prefs));
        options.startSdk = true;  // the boot scene waits for it before it loads the menu
        game_ = std::make_unique<GameHarness>(std::move(options));
        ASSERT_TRUE(game_->RunUntilScene(SceneNames::Menu, 5)) << game_->ActiveSceneName();
        game_->Step();
    }

    // Opens the menu again as a level leaves it, and steps until the new menu is built.
    void EnterMenu(MenuLoadFromType from, int hints) {
        auto* context = game_->Project<MainMenuLoadingContext>();
        context->loadFrom = from;
        context->hintRewardCount = hints;
        engine::Ref<MenuSceneLoader> old(game_->InScene<MenuSceneLoader>());
        auto* scenes = game_->Project<LocalSceneManager>();
        scenes->LoadScene(scenes->MenuScene(), engine::LoadSceneMode::Single);
        ASSERT_TRUE(game_->RunUntil([&] { return !old && game_->InScene<MenuSceneLoader>(); }, 3));
    }

    MenuSceneCanvas& Canvas() { return *game_->InScene<MenuSceneCanvas>(); }
    MenuSceneLoader& Loader() { return *game_->InScene<MenuSceneLoader>(); }
    SettingProggressionUI& Setting() { return *Canvas().SettingProggressionUI(); }
    HintRewardUI& HintReward() { return *Canvas().HintRewardUI(); }
    CollectableRewardUI& AnimalReward() { return *Canvas().CollectableRewardUI(); }
    bool Shown(engine::GameObject* content) { return content && content->activeInHierarchy(); }
    float Fill() { return Setting().progressFill->fillAmount(); }
    int Hints() { return game_->Project<HintGlobalData>()->currentHintCount(); }

    std::unique_ptr<GameHarness> game_;
};

TEST_F(MenuFlow, FreshInstallShowsEveryWidgetAtOnceWithTheFirstValues) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    auto& canvas = Canvas();
    EXPECT_TRUE(canvas.IsInteractable());
    EXPECT_TRUE(Loader().EntranceDone());
    EXPECT_TRUE(Shown(canvas.PlayLevelUI()->content));
    EXPECT_TRUE(Shown(canvas.HintCollectUI()->content));
    EXPECT_TRUE(Shown(Setting().content));
    EXPECT_FALSE(Shown(HintReward().content));
    EXPECT_FALSE(Shown(AnimalReward().content));
    EXPECT_EQ(canvas.PlayLevelUI()->levelText->text, "Level 1");
    EXPECT_EQ(Setting().settingName->text, "Setting 0");
    EXPECT_EQ(Setting().settingProggress->text, "0/3");
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(canvas.HintCollectUI()->targetCountText->text, "0/5");
    EXPECT_EQ(canvas.HintCollectUI()->rewardCountText->text, "x2");

    auto* daily = canvas.DailyLevelUI();
    EXPECT_TRUE(Shown(daily->closedButtonContent));
    EXPECT_EQ(daily->openAtText->text, "Lvl. 10");
    ASSERT_TRUE(daily->closedButton->Click());
    game_->Step();
    bool warned = false;
    for (auto* view : game_->Persistent<InfoFloatingView>())
        warned |= view->gameObject().activeInHierarchy() && view->infoText->text == "Unlocks at level 10";
    EXPECT_TRUE(warned);
}

// The home button writes Boot: the plain entrance, not a win flow, whatever hints are pending.
TEST_F(MenuFlow, HomePlaysTheBootEntrance) {
    ASSERT_NO_FATAL_FAILURE(Boot(Place(0, 1, 1)));
    ASSERT_NO_FATAL_FAILURE(EnterMenu(MenuLoadFromType::Boot, 0));
    game_->RunSeconds(0.05);
    EXPECT_TRUE(Canvas().IsInteractable());
    EXPECT_EQ(Setting().settingProggress->text, "1/3");
    EXPECT_FLOAT_EQ(Fill(), 1.0f / 3);
}

TEST_F(MenuFlow, WinInsideASettingFillsTheBarThenGivesInputBack) {
    ASSERT_NO_FATAL_FAILURE(Boot(Place(0, 2, 2)));
    ASSERT_NO_FATAL_FAILURE(EnterMenu(MenuLoadFromType::WinLevel, 0));
    game_->RunSeconds(0.05);
    EXPECT_FALSE(Shown(HintReward().content));
    EXPECT_FALSE(Canvas().IsInteractable());
    EXPECT_TRUE(Shown(Setting().content));
    // The value before the win while the panel comes in.
    EXPECT_EQ(Setting().settingProggress->text, "1/3");
    EXPECT_FLOAT_EQ(Fill(), 1.0f / 3);

    const double start = engine::Time::timeAsDouble();
    ASSERT_TRUE(game_->RunUntil([&] { return Canvas().IsInteractable(); }, 5));
    const double waited = engine::Time::timeAsDouble() - start;
    EXPECT_GT(waited, 1.0);  // the panel's show, then the 1 s wait that covers the 1 s fill
    EXPECT_LT(waited, 1.6);
    EXPECT_EQ(Setting().settingProggress->text, "2/3");
    EXPECT_FLOAT_EQ(Fill(), 2.0f / 3);
    EXPECT_TRUE(Shown(Canvas().HintCollectUI()->content));
}

// The last level of setting 0 won, with 2 hints due: animal, hints, finished setting, new setting.
TEST_F(MenuFlow, SettingChangeShowsTheAnimalThenTheHintsThenSwitchesTheSetting) {
    ASSERT_NO_FATAL_FAILURE(Boot(Place(1, 0, 3)));
    const int before = Hints();
    ASSERT_NO_FATAL_FAILURE(EnterMenu(MenuLoadFromType::WinLevel, 2));
    game_->RunSeconds(0.1);
    ASSERT_TRUE(Shown(AnimalReward().content));
    EXPECT_EQ(AnimalReward().rewardName->text, "Animal 0");
    EXPECT_FALSE(Shown(HintReward().content));
    EXPECT_FALSE(Shown(Setting().content));
    EXPECT_FALSE(Canvas().IsInteractable());

    ASSERT_TRUE(AnimalReward().closeButton->Click());
    game_->RunSeconds(0.1);
    ASSERT_TRUE(Shown(HintReward().content));
    EXPECT_EQ(HintReward().headerText->text, "Congratulations!");
    EXPECT_EQ(HintReward().rewardCountText->text, "x2");
    EXPECT_FALSE(Shown(Setting().content));

    ASSERT_TRUE(HintReward().claimButton->Click());
    EXPECT_EQ(Hints(), before + 2);
    game_->RunSeconds(0.1);
    EXPECT_EQ(game_->Project<MainMenuLoadingContext>()->hintRewardCount, 0);
    ASSERT_TRUE(Shown(Setting().content));
    EXPECT_EQ(Setting().settingName->text, "Setting 0");  // the one just finished, for 0.5 s
    EXPECT_EQ(Setting().settingProggress->text, "0/2");

    ASSERT_TRUE(game_->RunUntil([&] { return Canvas().IsInteractable(); }, 5));
    EXPECT_EQ(Setting().settingName->text, "Setting 1");
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(Hints(), before + 2);  // claimed once
}

TEST_F(MenuFlow, DailyWinOffersItsHintsUnderItsOwnHeaderAndNoAnimal) {
    ASSERT_NO_FATAL_FAILURE(Boot(Place(0, 0, 0)));
    ASSERT_NO_FATAL_FAILURE(EnterMenu(MenuLoadFromType::WinDailyLevel, 3));
    game_->RunSeconds(0.1);
    ASSERT_TRUE(Shown(HintReward().content));
    EXPECT_EQ(HintReward().headerText->text, "Daily Puzzle Completed!");
    EXPECT_EQ(HintReward().rewardCountText->text, "x3");
    EXPECT_FALSE(Shown(AnimalReward().content));
    EXPECT_FALSE(Canvas().IsInteractable());
    ASSERT_TRUE(HintReward().claimButton->Click());
    ASSERT_TRUE(game_->RunUntil([&] { return Canvas().IsInteractable(); }, 2));
    EXPECT_TRUE(Shown(Setting().content));
    EXPECT_EQ(Setting().settingName->text, "Setting 0");
}

// Without an advertisement to show, the doubled claim grants nothing and the screen stays for the
// plain claim.
TEST_F(MenuFlow, AClaimWithNoAdLeavesTheRewardScreenOpen) {
    ASSERT_NO_FATAL_FAILURE(Boot(Place(0, 1, 1)));
    const int before = Hints();
    ASSERT_NO_FATAL_FAILURE(EnterMenu(MenuLoadFromType::WinLevel, 2));
    game_->RunSeconds(0.1);
    ASSERT_TRUE(HintReward().claimRVButton->Click());
    game_->RunSeconds(0.1);
    EXPECT_TRUE(Shown(HintReward().content));
    EXPECT_EQ(Hints(), before);
    ASSERT_TRUE(HintReward().claimButton->Click());
    EXPECT_EQ(Hints(), before + 2);
}

// Music off and on again from the menu's settings window: the switch and the record end on, as
// they began.
TEST_F(MenuFlow, MusicSwitchPressedTwiceEndsWhereItBegan) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    auto* settings = Canvas().MenuSettingsUI();
    EXPECT_FALSE(Shown(settings->windowContent));
    EXPECT_EQ(settings->versionText->text, engine::Application::version());
    ASSERT_TRUE(settings->openButton->Click());
    game_->RunSeconds(0.5);
    ASSERT_TRUE(Shown(settings->windowContent));
    auto* manager = game_->Project<SettingsManager>();

    ASSERT_TRUE(settings->musicView->clickButton->Click());
    game_->RunSeconds(0.5);
    EXPECT_FALSE(manager->MusicValue());
    EXPECT_FLOAT_EQ(settings->musicView->offImage->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(settings->musicView->settingIcon->color.a, settings->musicView->offAlpha);
    EXPECT_TRUE(manager->SoundsValue());  // the other switches stay

    ASSERT_TRUE(settings->musicView->clickButton->Click());
    game_->RunSeconds(0.5);
    EXPECT_TRUE(manager->MusicValue());
    EXPECT_FLOAT_EQ(settings->musicView->offImage->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(settings->musicView->settingIcon->color.a, 1.0f);
    EXPECT_EQ(game_->prefs().GetString(SettingsManager::kSaveKey),
              R"({"musicValue":true,"soundValue":true,"hapticValue":true})");

    ASSERT_TRUE(settings->closeButton->Click());
    game_->RunSeconds(0.5);
    EXPECT_FALSE(Shown(settings->windowContent));
}

// The play button loads the current level behind the cover, and takes only its first tap.
TEST_F(MenuFlow, PlayLoadsTheCurrentLevelOnce) {
    ASSERT_NO_FATAL_FAILURE(Boot(Place(0, 1, 1)));
    auto* play = Canvas().PlayLevelUI();
    EXPECT_EQ(play->levelText->text, "Level 2");
    ASSERT_TRUE(play->playLevelButton->Click());
    EXPECT_FALSE(play->playLevelButton->Click());
    ASSERT_TRUE(game_->RunUntilScene("S0L1", 5));
}

// Leaving the menu while the bar still fills: the fill dies with the panel and must not reach
// back into it (a bot pressing play at once found this).
TEST_F(MenuFlow, LeavingWhileTheBarFillsTouchesNothingOfTheMenu) {
    ASSERT_NO_FATAL_FAILURE(Boot(Place(0, 1, 1)));
    Setting().SetProggress(2, 3, 5.0f);
    game_->RunSeconds(0.1);
    engine::testing::LogCapture log;
    ASSERT_TRUE(Canvas().PlayLevelUI()->playLevelButton->Click());
    ASSERT_TRUE(game_->RunUntilScene("S0L1", 5));
    game_->RunSeconds(0.5);
    EXPECT_FALSE(log.Has(engine::LogLevel::Warning, "StopLoopedAudio"))
        << "the fill stopped a sound after the menu went";
}

}  // namespace
}  // namespace catnook
