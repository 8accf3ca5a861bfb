// The transition cover: it fades in and out on real time, overlapping shows and hides wait for
// each other without dropping a callback, and the game's scene changes happen behind it in full.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/TransitionUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "game/UI/MainMenuScene/PlayLevelUI.h"
#include "support/GameHarness.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook::test {
namespace {

class TransitionTest : public engine::testing::EngineTest {
protected:
    TransitionTest() {
        engine.registry().Register("ui", [](engine::Scene&) {});
        engine.scenes().LoadScene("ui");
        Step();
        auto& object = engine::GameObject::CreateUI("TransitionUI");
        transition_ = &object.AddComponent<TransitionUI>();
        auto& cover = engine::GameObject::CreateUI("content", &object);
        group_ = &cover.AddComponent<engine::CanvasGroup>();
        cover.SetActive(false);
        transition_->content = &cover;
        for (auto* fade : {&transition_->showAnimation, &transition_->hideAnimation}) {
            fade->animationTime = 0.5f;
            fade->animationCurve = engine::Ease::Linear;
        }
    }

    void Run(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    TransitionUI* transition_ = nullptr;
    engine::CanvasGroup* group_ = nullptr;
    std::vector<std::string> calls_;
};

TEST_F(TransitionTest, TheCoverFadesInAndOutOnRealTimeAndCallsBackAtTheEnds) {
    engine::Time::SetTimeScale(0);  // a paused game still changes scenes
    transition_->ShowTransition([&] { calls_.push_back("shown"); });
    EXPECT_TRUE(transition_->IsShown());
    EXPECT_TRUE(group_->blocksRaycasts);  // no tap reaches the screen under it on the way
    Run(0.25f);
    EXPECT_NEAR(group_->alpha, 0.5f, 0.05f);
    EXPECT_TRUE(calls_.empty());
    Run(0.3f);
    EXPECT_EQ(calls_, (std::vector<std::string>{"shown"}));
    transition_->ShowTransition([&] { calls_.push_back("again"); });  // already shown: at once
    EXPECT_EQ(calls_.back(), "again");

    transition_->HideTransition([&] { calls_.push_back("hidden"); });
    Run(0.25f);
    EXPECT_NEAR(group_->alpha, 0.5f, 0.05f);
    EXPECT_TRUE(transition_->IsShown());
    Run(0.3f);
    EXPECT_FALSE(transition_->IsShown());
    EXPECT_EQ(calls_.back(), "hidden");
    engine::Time::SetTimeScale(1);
}

// A hide asked for while the cover comes waits for it to be full, so what the show's callback
// starts (a scene load) is never seen; a show while it goes turns it back from where it is.
TEST_F(TransitionTest, OverlappingCallsWaitForEachOtherAndKeepEveryCallback) {
    float alphaAtLoad = -1;
    transition_->ShowTransition([&] {
        alphaAtLoad = group_->alpha;
        calls_.push_back("load");
    });
    Run(0.1f);
    transition_->HideTransition([&] { calls_.push_back("first hide"); });
    Run(0.45f);
    EXPECT_EQ(calls_, (std::vector<std::string>{"load"}));
    EXPECT_FLOAT_EQ(alphaAtLoad, 1.0f);
    Run(0.2f);
    const float halfway = group_->alpha;
    EXPECT_NEAR(halfway, 0.5f, 0.05f);

    transition_->ShowTransition([&] { calls_.push_back("shown again"); });
    Step();
    EXPECT_GT(group_->alpha, halfway);  // back from where it was, not from nothing
    Run(0.5f);
    EXPECT_EQ(calls_.back(), "shown again");
    transition_->HideTransition();
    Run(0.6f);
    EXPECT_EQ(calls_, (std::vector<std::string>{"load", "shown again", "first hide"}));
    EXPECT_FALSE(transition_->IsShown());
}

// The cover's alpha each time a scene comes in.
class CoverWatch {
public:
    explicit CoverWatch(testing::GameHarness& game)
        : cover_(game.Project<GlobalCanvas>()->TransitionUI()),
          loaded_(game.engine().scenes().sceneLoaded.Subscribe([this](engine::Scene&, engine::LoadSceneMode) {
              alphas.push_back(cover_->IsShown() ? cover_->content->GetComponent<engine::CanvasGroup>()->alpha
                                                 : 0);
          })) {}

    TransitionUI* cover() const { return cover_; }
    std::vector<float> alphas;

private:
    TransitionUI* cover_;
    engine::Subscription loaded_;
};

// The menu comes in from the boot screen, and the level from the menu, behind the full cover.
TEST(TransitionFlows, TheMenuAndTheLevelComeInBehindTheFullCover) {
    testing::GameHarness game({.prefs = {{"FirstInTutorialSaves", R"({"isCompleted":true})"}}});
    game.Step();
    CoverWatch watch(game);
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 8));
    ASSERT_TRUE(game.RunUntil([&] { return !watch.cover()->IsShown(); }, 2));
    auto* menu = game.InScene<MenuSceneCanvas>();
    ASSERT_TRUE(game.RunUntil([&] { return menu->PlayLevelUI()->playLevelButton->Click(); }, 5));
    ASSERT_TRUE(game.RunUntilScene(SceneNames::FirstLevel, 8));
    EXPECT_EQ(watch.alphas, (std::vector<float>{1.0f, 1.0f}));
    EXPECT_TRUE(game.RunUntil([&] { return !watch.cover()->IsShown(); }, 2));
}

// Trying a failed level again reloads it only behind the full cover, which then goes.
TEST(TransitionFlows, TryingAgainReloadsTheLevelBehindTheFullCover) {
    testing::GameHarness game(fixtures::OneCatLevel());
    ASSERT_TRUE(game.RunUntilLevelStarted(8));
    CoverWatch watch(game);
    auto* cover = watch.cover();
    auto& alphaAtLoad = watch.alphas;
    for (int i = 0; i < 5; ++i) game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));  // out of lives
    auto* fail = game.InScene<GameplayLevelCanvas>()->FailUI();
    ASSERT_TRUE(game.RunUntil([&] { return fail->IsShown(); }, 3));
    ASSERT_TRUE(fail->tryAgainButton->Click());
    ASSERT_TRUE(game.RunUntilLevelStarted(8));
    EXPECT_EQ(alphaAtLoad, (std::vector<float>{1.0f}));
    EXPECT_TRUE(game.RunUntil([&] { return !cover->IsShown(); }, 2));
}

}  // namespace
}  // namespace catnook::test
