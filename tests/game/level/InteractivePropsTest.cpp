// Props that answer a tap: a tap plays them and is never a miss, a cat behind a closed one is found
// only once it is open, hints and the wand open it first, its sound is panned and cooled down,
// and the level that first hides a cat so says how to look behind things, once.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Systems/AudioSystem/AudioManager.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/HintSystem/LevelHintManager.h"
#include "game/Systems/InteractiveSystem/InteractiveKind.h"
#include "game/Systems/InteractiveSystem/InteractiveProp.h"
#include "game/Systems/InteractiveSystem/InteractivePropManager.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/MagicWandSystem/MagicWand.h"
#include "game/Systems/MagicWandSystem/MagicWandManager.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/MagicWandUI.h"
#include "outside/mediation/SimulatedMediation.h"
#include "sdk/Vantorell/Vantorell.h"
#include "sdk/VantorellApp/VantorellConfig.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

constexpr glm::vec2 kHidden{-5, 0};
constexpr glm::vec2 kPlain{5, 5};

// A cat behind a door on the left, a cat in plain view, and a bush low in the middle that hides
// nothing and swings back.
LevelLayout DoorAndBush(bool catBehindTheDoor = true) {
    LevelLayout level;
    level.points = {{kHidden, 1.2f, "cat-sitting", "black", 2}, {kPlain, 1.2f, "cat-sitting", "white", 2}};
    if (catBehindTheDoor) level.points[0].behind = 0;
    level.interactive = {{"door", "meadow/door", {-5, -1.6f}, {3, 3.8f}, false},
                         {"bush", "meadow/bush", {0, -12}, {3, 2.5f}, false}};
    return level;
}

GameHarness::Options WithLevel(LevelLayout level, bool messageSeen = true) {
    auto options = fixtures::Level(level.points);
    options.firstLevel = std::move(level);
    if (messageSeen) options.prefs.push_back({"LookBehindSaves", R"({"isShowed":true})"});
    return options;
}

struct InteractivePropsTest : ::testing::Test {
    std::optional<GameHarness> game;
    int misses = 0;
    engine::Subscription missed;

    void Start(LevelLayout level = DoorAndBush(), bool messageSeen = true,
               std::shared_ptr<vantorell::VantorellMediation> mediation = nullptr) {
        auto options = WithLevel(std::move(level), messageSeen);
        options.mediation = std::move(mediation);
        game.emplace(std::move(options));
        ASSERT_TRUE(game->RunUntilLevelStarted());
        missed = Find().OnMissClick.Subscribe([this] { ++misses; });
    }
    FindManager& Find() { return *game->InScene<FindManager>(); }
    InteractivePropManager& Props() { return *game->InScene<InteractivePropManager>(); }
    InteractiveProp& Prop(int i) { return *Props().allProps[static_cast<std::size_t>(i)]; }
    void TapWorld(glm::vec2 at) { game->Tap(game->ScreenPointOf(glm::vec3(at, 0))); }
    // Near its top: clear of the cat behind it.
    void TapProp(int i) { TapWorld({Prop(i).box.center().x, Prop(i).box.y + 0.9f * Prop(i).box.height}); }
    int Lives() { return game->InScene<LevelLifeManager>()->CurrentLife(); }
    // Sources playing a sound of that name now.
    std::vector<const engine::AudioSource*> Playing(const std::string& sound) {
        std::vector<const engine::AudioSource*> playing;
        auto* audio = game->Project<AudioManager>();
        for (auto* source : audio->gameObject().GetComponentsInChildren<engine::AudioSource>(false))
            if (source->isPlaying() && source->clip && source->clip->name == sound) playing.push_back(source);
        return playing;
    }
};

// Each kind opens on a tap without a miss or a life; a door stays open, a bush swings back.
TEST_F(InteractivePropsTest, ATapOpensAPropWithoutAMissAndItsKindSaysWhetherItStaysOpen) {
    Start();
    const int lives = Lives();
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Prop(i).IsOpen());
        TapProp(i);
        EXPECT_TRUE(Prop(i).IsOpen());
        EXPECT_EQ(Prop(i).look->art, "sprite:" + Prop(i).art + "-open");
    }
    EXPECT_EQ(misses, 0);
    EXPECT_EQ(Lives(), lives);
    EXPECT_EQ(Props().TapCount(), 2);

    game->RunSeconds(InteractiveKind::Find("bush")->swingBack + 0.2);
    EXPECT_TRUE(Prop(0).IsOpen());
    EXPECT_FALSE(Prop(1).IsOpen());
    EXPECT_EQ(Prop(1).look->art, "sprite:meadow/bush-closed");
    // A tap elsewhere is still a miss.
    TapWorld(fixtures::EmptySpot());
    EXPECT_EQ(misses, 1);
}

TEST_F(InteractivePropsTest, ACatBehindAClosedPropIsFoundOnlyOnceItIsOpen) {
    Start();
    TapWorld(kHidden);
    EXPECT_EQ(Find().FindedCount(), 0);
    EXPECT_TRUE(Prop(0).IsOpen());
    EXPECT_EQ(misses, 0);
    TapWorld(kHidden);
    EXPECT_EQ(Find().FindedCount(), 1);
    EXPECT_TRUE(Find().IsCompleted(0));
    // Without the prop in the way the same cat is found at the first tap.
    game.reset();
    Start(DoorAndBush(false));
    TapWorld(kHidden);
    EXPECT_EQ(Find().FindedCount(), 1);
}

TEST_F(InteractivePropsTest, AHintPointingAtAHiddenCatOpensItsPropFirst) {
    Start();
    int finds = 0;
    auto found = Find().OnFinded.Subscribe([&] { ++finds; });
    TapWorld(kPlain);
    ASSERT_EQ(finds, 1);
    ASSERT_FALSE(Prop(0).IsOpen());
    game->InScene<LevelHintManager>()->ProccessHintButtonClick(false);
    EXPECT_TRUE(Find().allFindPoints[0]->IsOutlined());
    EXPECT_TRUE(Prop(0).IsOpen());
    game->RunSeconds(1);
    TapWorld(kHidden);
    EXPECT_EQ(finds, 2);
}

TEST_F(InteractivePropsTest, TheWandPointingAtAHiddenCatOpensItsPropFirst) {
    outside::SimulatedMediationSettings settings;
    settings.rewardedFill = 1;
    settings.latency = 0.2;
    settings.rewardedSeconds = 1;
    // Enough cats for an offer: the hidden one and seven in plain view far to the right.
    LevelLayout level = DoorAndBush();
    level.points.pop_back();
    for (int i = 0; i < 7; ++i)
        level.points.push_back(
            {{4.0f + 2.6f * static_cast<float>(i % 3), 8.0f - 4.0f * static_cast<float>(i / 3)}, 1});
    Start(level, true, std::make_shared<outside::SimulatedMediation>(settings));
    auto& manager = *game->InScene<MagicWandManager>();
    manager.magicWandOpenAtLevel = 0;
    MagicWandManager::statics().currentDelayToShow = 1;
    auto& button = *game->InScene<GameplayLevelCanvas>()->MagicWandUI();
    ASSERT_TRUE(game->RunUntil(
        [] { return vantorell::Vantorell::RewardedAvailable(vantorell::VantorellConfig::REW_MAGIC_WAND); },
        5));
    ASSERT_TRUE(game->RunUntil([&] { return button.content->activeInHierarchy(); }, 3));
    // The wand goes to the closest cat first: leave it only the hidden one.
    for (std::size_t i = 1; i < Find().allFindPoints.size(); ++i)
        Find().CompletePoint(Find().allFindPoints[i]);
    game->Step(20);
    ASSERT_TRUE(button.rvButton->Click());
    InteractiveProp& door = Prop(0);
    FindManager& find = Find();
    int won = 0;
    auto win = find.OnAllFinded.Subscribe([&] { ++won; });
    ASSERT_TRUE(game->RunUntil([&] { return door.IsOpen(); }, 20));
    EXPECT_FALSE(find.IsCompleted(0)) << "opened before the find";
    // The wand's find of the hidden cat wins the level.
    EXPECT_TRUE(game->RunUntil([&] { return won > 0; }, 5));
}

TEST_F(InteractivePropsTest, ItsSoundIsPannedByItsPlaceAndARunOfTapsDoesNotPileItUp) {
    Start();
    TapProp(0);
    TapProp(0);
    TapProp(0);
    const auto creaks = Playing("PropCreak");
    ASSERT_EQ(creaks.size(), 1u) << "three taps within the cooldown, one creak";
    // The door stands left of the middle of the view.
    EXPECT_LT(creaks[0]->panStereo, -0.1f);
    TapProp(1);
    const auto rustles = Playing("PropRustle");
    ASSERT_EQ(rustles.size(), 1u);
    EXPECT_NEAR(rustles[0]->panStereo, 0.0f, 0.1f);
    game->RunSeconds(Prop(0).soundCooldown + 0.05);
    TapProp(0);
    const auto again = Playing("PropCreak");
    ASSERT_FALSE(again.empty()) << "after the cooldown a tap is heard again";
    EXPECT_LT(again.back()->time(), 0.1f);
}

TEST_F(InteractivePropsTest, TheFirstLevelHidingACatSaysHowToLookBehindThingsOnce) {
    auto shown = [this] {
        for (auto* label : game->Persistent<engine::Label>())
            if (label->text == "Tap things to look behind them!" && label->gameObject().activeInHierarchy())
                return true;
        return false;
    };
    struct Case {
        bool catBehind;
        bool seen;
        bool expected;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.catBehind << c.seen);
        game.reset();
        Start(DoorAndBush(c.catBehind), c.seen);
        game->Step(2);
        EXPECT_EQ(shown(), c.expected);
        EXPECT_EQ(game->prefs().HasKey("LookBehindSaves"), c.expected || c.seen);
    }
}

}  // namespace
}  // namespace catnook
