// The fail screen's watch button over the simulated ad network: a rewarded ad watched to its end
// revives, one closed early does not, the game stands still while it is up, and a level left
// while the ad is up gets no callback.

#include <gtest/gtest.h>

#include <memory>

#include "engine/object/Ref.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/LevelsSystem/GameplayLevelController.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "outside/mediation/SimulatedMediation.h"
#include "sdk/Vantorell/Vantorell.h"
#include "sdk/VantorellApp/VantorellConfig.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

std::shared_ptr<outside::SimulatedMediation> PlayerClosedNetwork() {
    outside::SimulatedMediationSettings settings;
    settings.latency = 0.5;
    settings.rewardedSeconds = 2;
    settings.autoClose = false;
    return std::make_shared<outside::SimulatedMediation>(settings);
}

struct RewardedRevive : ::testing::Test {
    std::shared_ptr<outside::SimulatedMediation> network = PlayerClosedNetwork();
    GameHarness game{[this] {
        auto options = fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}});
        options.mediation = network;
        return options;
    }()};

    void SetUp() override {
        ASSERT_TRUE(game.RunUntilLevelStarted());
        for (int i = 0; i < 5; ++i) game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
        ASSERT_EQ(game.InScene<LevelLifeManager>()->CurrentLife(), 0);
        ASSERT_TRUE(game.RunUntil(
            [] { return vantorell::Vantorell::RewardedAvailable(vantorell::VantorellConfig::REW_REVIVE); },
            10));
    }
    FailUI& Fail() { return *game.InScene<GameplayLevelCanvas>()->FailUI(); }
    float Music() {
        float dB = 0;
        EXPECT_TRUE(game.engine().mixer().GetFloat("MusicVolume", dB));
        return dB;
    }
    void Watch(double seconds) {
        const float music = Music();
        ASSERT_TRUE(Fail().watchRVButton->Click());
        ASSERT_TRUE(network->showing());
        // The game stands still and the music ducks under the ad.
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_LT(Music(), music - 10);
        game.RunSeconds(seconds);
        network->Close();
        game.Step();
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(Music(), music);
    }
};

TEST_F(RewardedRevive, WatchedToTheEndRevivesClosedEarlyDoesNot) {
    Watch(1);
    EXPECT_EQ(game.InScene<LevelLifeManager>()->CurrentLife(), 0);
    EXPECT_TRUE(Fail().watchRVButton->gameObject().activeInHierarchy());

    ASSERT_TRUE(game.RunUntil(
        [] { return vantorell::Vantorell::RewardedAvailable(vantorell::VantorellConfig::REW_REVIVE); }, 10));
    Watch(2.1);
    EXPECT_EQ(game.InScene<LevelLifeManager>()->CurrentLife(), 5);
}

TEST_F(RewardedRevive, LevelLeftWhileTheAdIsUpGetsNoCallback) {
    engine::Ref<GameplayLevelController> first(game.InScene<GameplayLevelController>());
    ASSERT_TRUE(Fail().watchRVButton->Click());
    ASSERT_TRUE(network->showing());
    game.Project<LocalSceneManager>()->LoadScene(SceneData{SceneNames::FirstLevel},
                                                 engine::LoadSceneMode::Single);
    ASSERT_TRUE(game.RunUntil([&] { return !first; }, 5));
    game.RunSeconds(2.1);
    network->Close();  // earned, but its level is gone: the sanitizers see any touch of it
    game.Step();
    ASSERT_TRUE(game.RunUntilLevelStarted());
    EXPECT_EQ(game.InScene<LevelLifeManager>()->CurrentLife(), 5);
}

}  // namespace
}  // namespace catnook
