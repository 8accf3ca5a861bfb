// The menu's entrances as the player sees them: start-up and home, a campaign win inside a
// setting and at its end, a daily win; the reward screens and their claims; the way out to a level.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRaycast.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/Systems/AudioSystem/AudioManager.h"
#include "game/Systems/CollectionSystem/CollectablesManager.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/MenuSceneLoader.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/UI/Global/Floating/FloatingBurst.h"
#include "game/UI/Global/Floating/FloatingUI.h"
#include "game/UI/Global/Floating/HintRewardFloatingView.h"
#include "game/UI/Global/Floating/InfoFloatingView.h"
#include "game/UI/Global/Floating/SettingFloatingAnimalCollectableView.h"
#include "game/UI/Global/Floating/WarningFloatingView.h"
#include "game/UI/MainMenuScene/CollectableRewardUI.h"
#include "game/UI/MainMenuScene/CollectionAnimalView.h"
#include "game/UI/MainMenuScene/CollectionUI.h"
#include "game/UI/MainMenuScene/DailyLevelUI.h"
#include "game/UI/MainMenuScene/HintCollectUI.h"
#include "game/UI/MainMenuScene/HintRewardUI.h"
#include "game/UI/MainMenuScene/MenuBackdrop.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "game/UI/MainMenuScene/MenuSettingsUI.h"
#include "game/UI/MainMenuScene/PlayLevelUI.h"
#include "game/UI/MainMenuScene/SettingProggressionUI.h"
#include "game/UI/MainMenuScene/SettingsView.h"
#include "outside/mediation/SimulatedMediation.h"
#include "sdk/Vantorell/Vantorell.h"
#include "sdk/VantorellApp/VantorellConfig.h"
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
    void Boot(const std::string& place = "", const std::string& owned = "",
              std::shared_ptr<outside::SimulatedMediation> network = nullptr) {
        std::vector<std::pair<std::string, std::string>> prefs{{"FirstInTutorialSaves", kTutorialDone}};
        if (!place.empty()) prefs.emplace_back(ProggressionManager::kSaveKey, place);
        if (!owned.empty()) prefs.emplace_back(CollectablesManager::kSaveKey, owned);
        auto content = fixtures::Campaign({3, 2});
        for (const auto& animal : content.collection->data) animal->icon = "animals/" + animal->uniqueID;
        content.campaign->allSetting[0]->settingMainMenuIcon = "meadow";
        content.campaign->allSetting[1]->settingMainMenuIcon = "no-scenery";
        auto options = fixtures::WithContent(std::move(content), std::move(prefs));
        options.startSdk = true;  // the boot scene waits for it before it loads the menu
        options.mediation = std::move(network);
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
    // Whether one of the game's sources plays the clip.
    bool Playing(const std::shared_ptr<const engine::AudioClip>& clip) {
        for (auto* source :
             game_->Project<AudioManager>()->gameObject().GetComponentsInChildren<engine::AudioSource>(false))
            if (source->clip == clip && source->isPlaying()) return true;
        return false;
    }
    CollectionUI& Collection() { return *Canvas().CollectionUI(); }
    CollectionAnimalView& Card(const std::string& id) {
        return *Collection().createdCollectionViewMap.at(id);
    }
    // The flying views of a kind that are out of their pool now.
    template <class View>
    std::vector<View*> Flying() {
        std::vector<View*> views;
        for (auto* view : game_->Persistent<View>())
            if (view->gameObject().activeInHierarchy()) views.push_back(view);
        return views;
    }
    static glm::vec2 Centre(const engine::GameObject& object) {
        return engine::UIRaycast::ScreenRect(object).center();
    }
    static glm::vec2 Centre(const engine::Component& component) { return Centre(component.gameObject()); }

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
    for (auto* view : game_->Persistent<WarningFloatingView>())
        warned |= view->gameObject().activeInHierarchy() && view->warningText->text == "Unlocks at level 10";
    EXPECT_TRUE(warned);
}

// The menu stands on the current setting's scenery; a setting without any keeps the plain one.
TEST_F(MenuFlow, BackdropIsTheCurrentSettingsScenery) {
    for (const auto& [place, base, band] :
         {std::tuple{Place(0, 1, 1), "meadow/sky", "meadow/hills"}, std::tuple{Place(1, 0, 3), "", ""}}) {
        ASSERT_NO_FATAL_FAILURE(Boot(place));
        auto* backdrop = game_->InScene<MenuBackdrop>();
        ASSERT_NE(backdrop, nullptr);
        EXPECT_EQ(Shown(&backdrop->baseImage->gameObject()), *base != 0) << place;
        EXPECT_EQ(Shown(&backdrop->bandImage->gameObject()), *band != 0) << place;
        EXPECT_EQ(backdrop->baseImage->sprite, base);
        EXPECT_EQ(backdrop->bandImage->sprite, band);
        game_.reset();
    }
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

// The bar moves from the old value to the new one over a second (not in one step), its filling
// loop heard only while it moves.
TEST_F(MenuFlow, TheBarFillsOverASecondWhileItsFillingLoopPlays) {
    ASSERT_NO_FATAL_FAILURE(Boot(Place(0, 2, 2)));
    ASSERT_NO_FATAL_FAILURE(EnterMenu(MenuLoadFromType::WinLevel, 0));
    ASSERT_NE(Setting().progressFillingAudio, nullptr);
    auto filling = [&] { return Playing(Setting().progressFillingAudio->clip); };
    game_->RunSeconds(0.05);
    ASSERT_EQ(Setting().settingProggress->text, "1/3");
    EXPECT_FALSE(filling());
    // The label takes the new value as the fill sets off.
    ASSERT_TRUE(game_->RunUntil([&] { return Setting().settingProggress->text == "2/3"; }, 3));
    EXPECT_LT(Fill(), 0.4f) << "it sets off from the old value";
    const double start = engine::Time::timeAsDouble();
    EXPECT_TRUE(filling());
    game_->RunSeconds(0.25);
    EXPECT_GT(Fill(), 1.0f / 3);
    EXPECT_LT(Fill(), 2.0f / 3 - 0.02f) << "a quarter into the fill";
    EXPECT_TRUE(filling());

    ASSERT_TRUE(game_->RunUntil([&] { return Fill() == 2.0f / 3 && !filling(); }, 3));
    const double took = engine::Time::timeAsDouble() - start;
    EXPECT_GT(took, 0.9);
    EXPECT_LT(took, 1.5) << "the fill's second and the loop's short fade";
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

    const glm::vec2 animalStart = Centre(*AnimalReward().rewardIcon);
    ASSERT_TRUE(AnimalReward().closeButton->Click());
    game_->Step();
    // The animal leaves the closed screen for the collection button while the hint screen opens.
    auto animals = Flying<SettingFloatingAnimalCollectableView>();
    ASSERT_EQ(animals.size(), 1u);
    EXPECT_EQ(animals[0]->icon->sprite, "animals/animal-0");
    EXPECT_NEAR(glm::distance(Centre(*animals[0]), animalStart), 0, 40);
    game_->RunSeconds(0.1);
    ASSERT_TRUE(Shown(HintReward().content));
    EXPECT_EQ(HintReward().headerText->text, "Congratulations!");
    EXPECT_EQ(HintReward().rewardCountText->text, "x2");
    EXPECT_FALSE(Shown(Setting().content));
    ASSERT_TRUE(game_->RunUntil([&] { return Flying<SettingFloatingAnimalCollectableView>().empty(); }, 1.2));
    EXPECT_NEAR(glm::distance(Centre(*animals[0]), glm::vec2(Collection().OpenCollectionButtonPos())), 0, 2);

    auto* play = Canvas().PlayLevelUI();
    auto& button = play->playLevelButton->gameObject().transform();
    ASSERT_TRUE(HintReward().claimButton->Click());
    EXPECT_EQ(Hints(), before + 2);
    game_->Step();
    auto hints = Flying<HintRewardFloatingView>();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(button.localScale.x, 1.0f);  // the button waits for the hint to land
    ASSERT_TRUE(game_->RunUntil([&] { return Flying<HintRewardFloatingView>().empty(); }, 0.6));
    EXPECT_NEAR(glm::distance(Centre(*hints[0]), glm::vec2(play->PlayLevelButtonPos())), 0, 2);
    game_->RunSeconds(0.15);
    EXPECT_GT(button.localScale.x, 1.05f);  // swelling to take it
    EXPECT_EQ(game_->Project<MainMenuLoadingContext>()->hintRewardCount, 0);
    ASSERT_TRUE(Shown(Setting().content));
    EXPECT_EQ(Setting().settingName->text, "Setting 0");  // the one just finished, for 0.5 s
    EXPECT_EQ(Setting().settingProggress->text, "0/2");

    ASSERT_TRUE(game_->RunUntil([&] { return Canvas().IsInteractable(); }, 5));
    EXPECT_EQ(Setting().settingName->text, "Setting 1");
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(Hints(), before + 2);  // claimed once
    EXPECT_EQ(button.localScale.x, 1.0f);
}

// Each animal flight takes its own bend, within a third of the screen's width of the straight
// line, and ends on the target.
TEST_F(MenuFlow, AnimalFlightsBetweenTheSamePointsBendDifferently) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    auto* floating = game_->Persistent<FloatingUI>().front();
    const glm::vec3 from{200, 1400, 0}, to{540, 230, 0};
    auto animal = game_->Project<CollectablesManager>()->AllCollectables().front();
    floating->AnimateSettingAnimalCollect(animal, from, to, 1, 1, 0.2f);
    floating->AnimateSettingAnimalCollect(animal, from, to, 1, 1, 0.2f);
    auto flights = Flying<SettingFloatingAnimalCollectableView>();
    ASSERT_EQ(flights.size(), 2u);
    const glm::vec2 middle = (glm::vec2(from) + glm::vec2(to)) * 0.5f;
    EXPECT_NE(flights[0]->BendPoint(), flights[1]->BendPoint());
    for (auto* flight : flights) EXPECT_LE(glm::distance(flight->BendPoint(), middle), 1080.0f / 3 + 0.01f);
    game_->RunSeconds(0.5);
    EXPECT_LT(flights[0]->content->transform().localScale.x, 1.0f);
    ASSERT_TRUE(game_->RunUntil([&] { return Flying<SettingFloatingAnimalCollectableView>().empty(); }, 0.6));
    for (auto* flight : flights) EXPECT_NEAR(glm::distance(Centre(*flight), glm::vec2(to)), 0, 1);
}

TEST_F(MenuFlow, DailyWinOffersItsHintsUnderItsOwnHeaderAndNoAnimal) {
    ASSERT_NO_FATAL_FAILURE(Boot(Place(0, 0, 0)));
    ASSERT_NO_FATAL_FAILURE(EnterMenu(MenuLoadFromType::WinDailyLevel, 3));
    game_->RunSeconds(0.1);
    ASSERT_TRUE(Shown(HintReward().content));
    EXPECT_EQ(HintReward().headerText->text, "Daily Puzzle Completed!");
    // The day's level sets the reward (the built-in one grants 2), whatever was pending.
    EXPECT_EQ(HintReward().rewardCountText->text, "x2");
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

// One claim per reward screen, whether it rewards a campaign level or the daily puzzle: a second
// tap 0.1 s after the first, on either button, grants nothing more and plays no ad.
TEST_F(MenuFlow, ASecondTapOnTheRewardScreenClaimsNothingMore) {
    struct Case {
        const char* what;
        MenuLoadFromType from;
        bool secondIsTheAd;
    } cases[] = {
        {"claim twice", MenuLoadFromType::WinLevel, false},
        {"claim, then claim x2", MenuLoadFromType::WinLevel, true},
        {"daily: claim twice", MenuLoadFromType::WinDailyLevel, false},
        {"daily: claim, then claim x2", MenuLoadFromType::WinDailyLevel, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game_.reset();  // each case on a fresh install
        outside::SimulatedMediationSettings settings;
        settings.latency = 0.1;
        auto network = std::make_shared<outside::SimulatedMediation>(settings);
        ASSERT_NO_FATAL_FAILURE(Boot(Place(0, 1, 1), "", network));
        const int before = Hints();
        ASSERT_NO_FATAL_FAILURE(EnterMenu(c.from, 3));
        ASSERT_TRUE(game_->RunUntil(
            [&] {
                return Shown(HintReward().content) && HintReward().claimButton->IsInteractable() &&
                       vantorell::Vantorell::RewardedAvailable(vantorell::VantorellConfig::REW_X2_HINT);
            },
            10));
        game_->RunSeconds(0.5);  // shown in full
        const int offered = HintReward().rewardCount;
        auto centre = [](const engine::Button* b) {
            return engine::UIRaycast::ScreenRect(b->gameObject()).center();
        };
        game_->Tap(centre(HintReward().claimButton));
        game_->RunSeconds(0.1);
        game_->Tap(centre(c.secondIsTheAd ? HintReward().claimRVButton : HintReward().claimButton));
        EXPECT_FALSE(network->showing());
        game_->RunSeconds(1);
        EXPECT_EQ(Hints(), before + offered);
        EXPECT_FALSE(Shown(HintReward().content));
    }
}

// The new animal's screen closes once: a second tap during its hide does not move the return
// flow on again.
TEST_F(MenuFlow, ASecondTapOnTheAnimalScreenClosesItOnce) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    AnimalReward().Show(nullptr);
    game_->RunSeconds(0.5);
    int hides = 0;
    auto hidden = AnimalReward().OnHide.Subscribe([&] { ++hides; });
    const glm::vec2 close = engine::UIRaycast::ScreenRect(AnimalReward().closeButton->gameObject()).center();
    game_->Tap(close);
    game_->RunSeconds(0.05);
    game_->Tap(close);
    game_->RunSeconds(1);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(Shown(AnimalReward().content));
}

// A rewarded ad watched to its end doubles the claim and closes the screen.
TEST_F(MenuFlow, AClaimWithAWatchedAdGrantsTwice) {
    outside::SimulatedMediationSettings settings;
    settings.latency = 0.2;
    settings.rewardedSeconds = 1;
    auto network = std::make_shared<outside::SimulatedMediation>(settings);
    ASSERT_NO_FATAL_FAILURE(Boot(Place(0, 1, 1), "", network));
    const int before = Hints();
    ASSERT_NO_FATAL_FAILURE(EnterMenu(MenuLoadFromType::WinLevel, 3));
    game_->RunSeconds(0.1);
    ASSERT_TRUE(Shown(HintReward().content));
    ASSERT_TRUE(game_->RunUntil(
        [] { return vantorell::Vantorell::RewardedAvailable(vantorell::VantorellConfig::REW_X2_HINT); }, 10));
    ASSERT_TRUE(HintReward().claimRVButton->Click());
    ASSERT_TRUE(network->showing());
    EXPECT_EQ(network->showing()->placement, vantorell::VantorellConfig::REW_X2_HINT);
    ASSERT_TRUE(game_->RunUntil([&] { return !network->showing(); }, 3));
    game_->RunSeconds(0.5);
    EXPECT_EQ(Hints(), before + 6);
    EXPECT_FALSE(Shown(HintReward().content));
    EXPECT_EQ(game_->Project<MainMenuLoadingContext>()->hintRewardCount, 0);
}

// No animal owned: every card locked, 0/N; a locked card bounces and opens nothing. The tabs:
// animals does nothing, legendary floats its warning.
TEST_F(MenuFlow, CollectionWithNothingOwnedIsAllLocked) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    auto& collection = Collection();
    EXPECT_FALSE(Shown(collection.mainContent));
    ASSERT_TRUE(collection.openButton->Click());
    game_->RunSeconds(0.5);
    ASSERT_TRUE(Shown(collection.mainContent));
    EXPECT_FALSE(Shown(collection.buttonContent));
    EXPECT_FALSE(Shown(Canvas().PlayLevelUI()->content));
    EXPECT_EQ(collection.collectionCountText->text, "0/2");
    ASSERT_EQ(collection.createdCollectionViewMap.size(), 2u);
    for (const auto& id : {"animal-0", "animal-1"}) {
        auto& card = Card(id);
        EXPECT_FALSE(card.isOpened);
        EXPECT_EQ(card.animalNameText->text, "???");
        EXPECT_EQ(card.animalIcon->sprite, CollectionAnimalView::SilhouetteOf(std::string("animals/") + id));
        EXPECT_FALSE(Shown(card.animalNameBG));
    }

    auto& locked = Card("animal-1");
    ASSERT_TRUE(locked.clickButton->Click());
    game_->RunSeconds(0.2);
    EXPECT_LT(locked.content->transform().localScale.x, 0.95f);
    game_->RunSeconds(0.3);
    EXPECT_FLOAT_EQ(locked.content->transform().localScale.x, 1.0f);
    EXPECT_FALSE(Shown(collection.descriptionContent));

    ASSERT_TRUE(collection.animalsButton->Click());
    game_->Step();
    EXPECT_TRUE(Flying<WarningFloatingView>().empty());
    ASSERT_TRUE(collection.legendaryAnimalsButton->Click());
    game_->Step();
    auto warnings = Flying<WarningFloatingView>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0]->warningText->text, "Unlocks at level 500");

    ASSERT_TRUE(collection.mainCloseButton->Click());
    game_->RunSeconds(0.5);
    EXPECT_FALSE(Shown(collection.mainContent));
    EXPECT_TRUE(Shown(collection.buttonContent));
    EXPECT_TRUE(Shown(Canvas().PlayLevelUI()->content));
    EXPECT_TRUE(Shown(Setting().content));
}

// The first setting's animal owned (and an id the content no longer has): its card opens with
// its picture and name, 1/N, and its tap opens the description.
TEST_F(MenuFlow, CollectionOpensTheOwnedAnimal) {
    ASSERT_NO_FATAL_FAILURE(Boot(Place(1, 0, 3), R"({"ownedCollectables":["animal-0","retired-cat"]})"));
    auto& collection = Collection();
    ASSERT_TRUE(collection.openButton->Click());
    game_->RunSeconds(0.5);
    EXPECT_EQ(collection.collectionCountText->text, "1/2");
    auto& owned = Card("animal-0");
    EXPECT_TRUE(owned.isOpened);
    EXPECT_EQ(owned.animalIcon->sprite, "animals/animal-0");
    EXPECT_EQ(owned.animalNameText->text, "Animal 0");
    EXPECT_TRUE(Shown(owned.animalNameBG));
    EXPECT_FALSE(Card("animal-1").isOpened);

    ASSERT_TRUE(owned.clickButton->Click());
    game_->RunSeconds(0.5);
    ASSERT_TRUE(Shown(collection.descriptionContent));
    EXPECT_EQ(collection.descriptionNameText->text, "Animal 0");
    EXPECT_EQ(collection.descriptionIcon->sprite, "animals/animal-0");
    ASSERT_TRUE(collection.descriptionCloseButton->Click());
    game_->RunSeconds(0.5);
    EXPECT_FALSE(Shown(collection.descriptionContent));
    EXPECT_TRUE(Shown(collection.mainContent));
}

// A hint lands with a burst where it arrives, then calls back; without a burst template it still
// lands and calls back.
TEST_F(MenuFlow, HintFlightLandsWithABurstThenCallsBack) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    auto* floating = game_->Persistent<FloatingUI>().front();
    const glm::vec3 from{540, 1200, 0}, to{540, 500, 0};
    int landed = 0;
    floating->AnimateHintRewardCollect(from, to, [&] { ++landed; });
    auto hints = Flying<HintRewardFloatingView>();
    ASSERT_EQ(hints.size(), 1u);
    game_->RunSeconds(0.4);
    EXPECT_EQ(landed, 0);
    EXPECT_TRUE(Flying<FloatingBurst>().empty());
    game_->RunSeconds(0.15);
    EXPECT_EQ(landed, 1);
    auto bursts = Flying<FloatingBurst>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR(glm::distance(Centre(*bursts[0]), glm::vec2(to)), 0, 2);
    game_->RunSeconds(0.5);
    EXPECT_TRUE(Flying<FloatingBurst>().empty());

    hints[0]->despawnParticlesPrefab.clear();  // the pooled view is the next one out
    floating->AnimateHintRewardCollect(from, to, [&] { ++landed; });
    ASSERT_EQ(Flying<HintRewardFloatingView>(), hints);
    game_->RunSeconds(0.55);
    EXPECT_EQ(landed, 2);
    EXPECT_TRUE(Flying<FloatingBurst>().empty());
}

// Music off and on again// Music off and on again from the menu's settings window: the switch and the record
// end on, as they began.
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
// back into it (a bot pressing play at once found this), and its loop fades out with the menu
// rather than playing on under every later level.
TEST_F(MenuFlow, LeavingWhileTheBarFillsTouchesNothingOfTheMenuAndEndsItsLoop) {
    ASSERT_NO_FATAL_FAILURE(Boot(Place(0, 1, 1)));
    Setting().SetProggress(2, 3, 5.0f);
    const auto loop = Setting().progressFillingAudio->clip;
    game_->RunSeconds(0.1);
    ASSERT_TRUE(Playing(loop));
    engine::testing::LogCapture log;
    ASSERT_TRUE(Canvas().PlayLevelUI()->playLevelButton->Click());
    ASSERT_TRUE(game_->RunUntilScene("S0L1", 5));
    game_->RunSeconds(0.5);
    EXPECT_FALSE(log.Has(engine::LogLevel::Warning, "StopLoopedAudio"))
        << "the fill stopped a sound after the menu went";
    EXPECT_FALSE(Playing(loop)) << "the filling loop outlived the menu";
}

}  // namespace
}  // namespace catnook
