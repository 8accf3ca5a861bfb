// The magic wand: when its countdown runs and offers it, the offer's button and its time, the
// rewarded ad that sends it, and the wand's finds, up to the level's win and a trip home.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/MagicWandSystem/MagicWand.h"
#include "game/Systems/MagicWandSystem/MagicWandManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/MagicWandUI.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "outside/mediation/SimulatedMediation.h"
#include "sdk/Vantorell/Vantorell.h"
#include "sdk/VantorellApp/VantorellConfig.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

// Cats in two rows low on the screen, clear of the heads-up band and of fixtures::EmptySpot().
std::vector<FindPointLayout> Cats(int count) {
    std::vector<FindPointLayout> cats;
    for (int i = 0; i < count; ++i)
        cats.push_back({{-7.5f + 5.0f * static_cast<float>(i % 4), i < 4 ? -14.0f : -2.0f}, 1});
    return cats;
}

// The found-points record as it is stored.
std::string Saved(const std::vector<std::int32_t>& found) {
    return fmt::format(R"({{"completedPoints":[{}]}})", fmt::join(found, ","));
}

struct MagicWandTest : ::testing::Test {
    std::optional<GameHarness> game;

    // A level of `cats` cats over an ad network that fills (or not) after 0.2 s with 1 s ads; unless
    // asked to leave them, the wand opened and its countdown one second from an offer.
    void Start(int cats, double fill = 1, bool nearAnOffer = true) {
        outside::SimulatedMediationSettings settings;
        settings.rewardedFill = fill;
        settings.latency = 0.2;
        settings.rewardedSeconds = 1;
        auto options = fixtures::Level(Cats(cats));
        options.mediation = std::make_shared<outside::SimulatedMediation>(settings);
        game.emplace(std::move(options));
        ASSERT_TRUE(game->RunUntilLevelStarted());
        if (!nearAnOffer) return;
        Manager().magicWandOpenAtLevel = 0;
        MagicWandManager::statics().currentDelayToShow = 1;
    }
    MagicWandManager& Manager() { return *game->InScene<MagicWandManager>(); }
    FindManager& Find() { return *game->InScene<FindManager>(); }
    MagicWandUI& Button() { return *game->InScene<GameplayLevelCanvas>()->MagicWandUI(); }
    bool Offered() { return Button().content->activeInHierarchy(); }
    float Delay() const { return MagicWandManager::statics().currentDelayToShow; }
    MagicWand* Wand() {
        auto* wand = game->InScene<MagicWand>();
        return wand && wand->gameObject().activeInHierarchy() ? wand : nullptr;
    }
    void TapPoint(int i) {
        game->Tap(game->ScreenPointOf(*Find().allFindPoints[static_cast<std::size_t>(i)]));
    }
    bool AdReady() {
        return game->RunUntil(
            [] {
                return vantorell::Vantorell::RewardedAvailable(vantorell::VantorellConfig::REW_MAGIC_WAND);
            },
            5);
    }
    // Waits for the offer and taps it; the ad closes itself after a second.
    void TakeTheOffer() {
        ASSERT_TRUE(AdReady());
        ASSERT_TRUE(game->RunUntil([this] { return Offered(); }, 3));
        game->Step(20);  // the button's show animation
        ASSERT_TRUE(Button().rvButton->Click());
    }
    bool RunUntilWandGone(double seconds = 20) {
        return game->RunUntil([this] { return Wand() == nullptr; }, seconds);
    }
    int Sparkles() {
        auto* wand = game->InScene<MagicWand>();
        return wand ? wand->useVFX->playCount() : 0;
    }
};

TEST_F(MagicWandTest, TheCountdownRunsOnlyOnceTheWandIsOpenAndEnoughCatsAreLeft) {
    Start(6);
    // Below the opening level the countdown stands still.
    Manager().magicWandOpenAtLevel = 8;
    game->RunSeconds(3);
    EXPECT_FLOAT_EQ(Delay(), 1);
    EXPECT_FALSE(Offered());

    // Opened, but one cat fewer unfound than it needs: still paused.
    Manager().magicWandOpenAtLevel = 0;
    Manager().magicWandShowWhenNotFounded = 7;
    game->RunSeconds(3);
    EXPECT_FLOAT_EQ(Delay(), 1);
    EXPECT_FALSE(Offered());

    Manager().magicWandShowWhenNotFounded = 6;
    EXPECT_TRUE(game->RunUntil([this] { return Offered(); }, 1.5));
}

TEST_F(MagicWandTest, AnOfferLastsItsActiveTimeThenTheCountdownStartsAgain) {
    Start(6);
    ASSERT_TRUE(game->RunUntil([this] { return Offered(); }, 1.5));
    EXPECT_FLOAT_EQ(Delay(), Manager().magicWandDelay);
    // The offer holds the countdown until it ends.
    game->RunSeconds(1.5);
    EXPECT_NEAR(Button().fillBar->fillAmount(), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(Delay(), Manager().magicWandDelay);

    // The countdown starts again as the time runs out; the button's hide animation follows.
    ASSERT_TRUE(game->RunUntil([this] { return !Offered(); }, 2));
    game->RunSeconds(2);
    EXPECT_NEAR(Delay(), Manager().magicWandDelay - 2, 0.25f);
}

TEST_F(MagicWandTest, WithTooFewCatsLeftNoOfferComesForTheRestOfTheLevel) {
    // Three unfound is not more than the wand's smallest find count.
    Start(4);
    Manager().magicWandShowWhenNotFounded = 3;
    Manager().magicWandDelay = 1;
    TapPoint(0);
    ASSERT_EQ(Find().NotFoundedCount(), 3);
    game->RunSeconds(2);
    EXPECT_FALSE(Offered());
    EXPECT_FLOAT_EQ(Delay(), 1);
    game->RunSeconds(5);
    EXPECT_FALSE(Offered());
    EXPECT_FLOAT_EQ(Delay(), 1);
}

TEST_F(MagicWandTest, TheCountdownCarriesIntoTheNextLevelUntilTheAppStartsAgain) {
    Start(6);
    MagicWandManager::statics().currentDelayToShow = 60;
    game->RunSeconds(5);
    game->Project<SettingsManager>()->HomeClick();
    ASSERT_TRUE(game->RunUntilScene(SceneNames::Menu, 3));
    game->Project<LocalSceneManager>()->LoadScene(SceneData{SceneNames::FirstLevel},
                                                  engine::LoadSceneMode::Single);
    ASSERT_TRUE(game->RunUntilScene(SceneNames::FirstLevel, 2));
    ASSERT_TRUE(game->RunUntilLevelStarted());
    Manager().magicWandOpenAtLevel = 0;
    const float carried = Delay();
    EXPECT_LT(carried, 55.5f);
    EXPECT_GT(carried, 50.0f);
    game->RunSeconds(2);
    EXPECT_NEAR(Delay(), carried - 2, 0.1f);

    // A new start begins from the start delay again.
    game.reset();
    Start(6, 1, false);
    EXPECT_FLOAT_EQ(Delay(), Manager().magicWandStartDelay);
}

TEST_F(MagicWandTest, AWatchedAdSendsAWandThatFindsThreeOrFourCatsOnceEach) {
    Start(8);
    TakeTheOffer();
    ASSERT_TRUE(game->RunUntil([this] { return Wand() != nullptr; }, 3));
    EXPECT_FLOAT_EQ(Delay(), Manager().magicWandDelay);
    // The button hides; the player has no control while the wand works.
    game->RunSeconds(0.4);
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(Find().isCanControll);
    EXPECT_FALSE(game->InScene<GameplayLevelCameraController>()->isCanControll);

    ASSERT_TRUE(RunUntilWandGone());
    const auto& found = Find().completedPoints();
    EXPECT_GE(found.size(), 3u);
    EXPECT_LE(found.size(), 4u);
    EXPECT_EQ(std::set<std::int32_t>(found.begin(), found.end()).size(), found.size());
    EXPECT_EQ(Sparkles(), static_cast<int>(found.size()));
    EXPECT_EQ(game->prefs().GetString(FindManager::saveKey), Saved(found));
    EXPECT_EQ(Manager().wandUses(), 1);
    // Input is back, and the wand is back in its pool.
    EXPECT_TRUE(Find().isCanControll);
    EXPECT_TRUE(game->InScene<GameplayLevelCameraController>()->isCanControll);
    EXPECT_EQ(game->engine().pool().IdleCount(MagicWand::kPrefabName), 1u);
}

TEST_F(MagicWandTest, AFourFindWandWithTwoCatsLeftFindsBothAndStopsAtTheWin) {
    Start(3);
    Manager().magicWandMinMaxFindCount = {4, 5};
    TapPoint(0);
    ASSERT_TRUE(AdReady());
    Manager().ProcessOnRVButtonClick();
    ASSERT_TRUE(game->RunUntil([this] { return Wand() != nullptr; }, 3));
    ASSERT_TRUE(RunUntilWandGone());

    EXPECT_EQ(Sparkles(), 2);
    EXPECT_TRUE(game->InScene<GameplayLevelCanvas>()->WinUI()->content->activeInHierarchy());
    // The win emptied the stored record and the wand added nothing to it after; the level shows
    // every cat found, each once, and input is left off.
    EXPECT_EQ(game->prefs().GetString(FindManager::saveKey), R"({"completedPoints":[]})");
    EXPECT_EQ(Find().FindedCount(), Find().GoalCount());
    EXPECT_FALSE(Find().isCanControll);
    EXPECT_FALSE(game->InScene<GameplayLevelCameraController>()->isCanControll);
}

TEST_F(MagicWandTest, ACatTappedOnTheWandsWayIsRecordedOnce) {
    Start(8);
    Manager().magicWandMinMaxFindCount = {3, 4};
    ASSERT_TRUE(AdReady());
    Manager().ProcessOnRVButtonClick();
    ASSERT_TRUE(game->RunUntil([this] { return Wand() != nullptr; }, 3));
    // The wand picks its first cat as it sets off: the closest one to where it starts.
    game->RunSeconds(0.5);
    FindPoint* target = Find().GetClossestNotFindedPoint(Wand()->transform().position());
    ASSERT_NE(target, nullptr);
    const auto& points = Find().allFindPoints;
    const int index = static_cast<int>(std::find(points.begin(), points.end(), target) - points.begin());
    // Something hands input back during the flight (as a popup closing would) and the player taps it.
    Find().CanControll(true);
    TapPoint(index);
    ASSERT_TRUE(Find().IsCompleted(index));

    ASSERT_TRUE(RunUntilWandGone());
    const auto& found = Find().completedPoints();
    EXPECT_EQ(std::count(found.begin(), found.end(), index), 1);
    EXPECT_EQ(std::set<std::int32_t>(found.begin(), found.end()).size(), found.size());
}

TEST_F(MagicWandTest, AFailedAdLeavesTheButtonUntilItTimesOut) {
    Start(6, 0);
    ASSERT_TRUE(game->RunUntil([this] { return Offered(); }, 1.5));
    game->Step(20);
    ASSERT_TRUE(Button().rvButton->Click());
    game->Step(5);
    EXPECT_TRUE(Offered());
    EXPECT_EQ(Wand(), nullptr);
    EXPECT_TRUE(game->RunUntil([this] { return !Offered(); }, 3.5));
    EXPECT_EQ(Manager().wandUses(), 0);
}

TEST_F(MagicWandTest, HomeDuringAWandFlightKeepsTheFindsSoFar) {
    Start(8);
    TakeTheOffer();
    ASSERT_TRUE(game->RunUntil([this] { return Sparkles() == 1; }, 5));
    game->RunSeconds(0.7);  // on its way to the second cat
    ASSERT_NE(Wand(), nullptr);
    const std::vector<std::int32_t> found = Find().completedPoints();
    ASSERT_EQ(found.size(), 1u);

    game->Project<SettingsManager>()->HomeClick();
    ASSERT_TRUE(game->RunUntilScene(SceneNames::Menu, 3));
    game->RunSeconds(5);
    EXPECT_EQ(game->prefs().GetString(FindManager::saveKey), Saved(found));
}

}  // namespace
}  // namespace catnook
