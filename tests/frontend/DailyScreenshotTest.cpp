// The daily puzzle's screens as drawn, by pixel samples: the level's time label at the top centre,
// clear of the other heads-up widgets, the time-out screen, and the menu's open daily button.

#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/LevelArtHooks.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/TextRenderer.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/UI/DailyLevelUI/DailyLevelCanvas.h"
#include "game/UI/DailyLevelUI/LevelTimeUI.h"
#include "game/UI/DailyLevelUI/TimeFailUI.h"
#include "game/UI/GameplayLevelUI/ComboUI.h"
#include "game/UI/GameplayLevelUI/GoalUI.h"
#include "game/UI/GameplayLevelUI/HintUI.h"
#include "game/UI/GameplayLevelUI/LifeUI.h"
#include "game/UI/GameplayLevelUI/MagicWandUI.h"
#include "game/UI/MainMenuScene/DailyLevelUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "tests/frontend/PixelSamples.h"
#include "tests/game/daily/DailyFixture.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;

// Expected colours are matched within a tolerance for each channel, since blended edges rarely hit
// the exact value.
constexpr Rgb kCream{255, 250, 240};
constexpr Rgb kCocoa{89, 59, 46};
constexpr Rgb kTeal{46, 153, 153};
constexpr Rgb kWhite{255, 255, 255};

int Count(const Picture& shot, const engine::GameObject& object, Rgb colour, int tolerance = 16) {
    return CountNear(shot, object, colour, tolerance);
}

// The comparisons are strict, so rectangles that merely share an edge don't overlap: 0..10 and
// 10..20 give false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A daily level of two cats and 3 s, opened from the menu of a player with ten levels won.
GameContent ShortDaily() {
    GameContent content = GameContent::BuiltIn();
    // Only the first daily level is changed; the rest of the built-in content stays as it is.
    content.dailyLevels[0].points = {{{0, 0}, 1}, {{5, 5}, 1}};
    // Short enough to run out within a test, yet long enough for a picture while time is left.
    content.dailyLevels[0].levelTime = 3;
    return content;
}

// The parameter is the screen size in pixels. The harness is a member, so each test plays a new
// game.
class DailyScreenshot : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        // A skip here keeps the test body from running, but GoogleTest still calls TearDown, so
        // Remove also runs without an Install before it.
        if (!TextRenderer::FindFont(false)) GTEST_SKIP() << "no font installed";
        LevelArtHooks::Install();
        // Nine in the morning, set before the menu comes up. Just under 15 hours of the day then
        // remain, hence the "14:" that the button test expects.
        engine::WallClock::Set(fixtures::LocalTime(2027, 1, 14, 9));
        ASSERT_TRUE(game_.RunUntilScene(SceneNames::Menu, 5));
        engine::Screen::SetSize(GetParam().x, GetParam().y);
        // Gives the interface time to settle at the new size before a picture is taken.
        game_.RunSeconds(1);
    }
    void TearDown() override { LevelArtHooks::Remove(); }

    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void OpenLevel() {
        game_.Project<LocalSceneManager>()->LoadScene(SceneData{SceneNames::DailyLevel},
                                                      engine::LoadSceneMode::Single);
        ASSERT_TRUE(game_.RunUntilLevelStarted(8));
        // Of the 3 s about 2.2 are left after this, which the label shows as 00:02.
        game_.RunSeconds(0.8);
    }
    Picture Shot() { return Screenshot::Render(game_.engine().scenes()); }

    // The lambda is called at once: the options must be complete before the harness is built from
    // them.
    GameHarness game_{[] {
        auto options = fixtures::DailyPlayer(ShortDaily(), 10);
        options.prefs.push_back({"LostAnimationSaves", R"({"isShowed":true})"});
        return options;
    }()};
};

TEST_P(DailyScreenshot, TheTimeLabelReadsAtTheTopCentreClearOfTheOtherWidgets) {
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    const Picture shot = Shot();
    auto& time = *game_.InScene<DailyLevelCanvas>()->TimeUI();
    EXPECT_EQ(time.timeText->text, "00:02");
    EXPECT_GT(Count(shot, *time.content, kCream, 8), 100);
    EXPECT_GT(Count(shot, time.timeText->gameObject(), kCocoa, 24), 40);
    const engine::Rect label = engine::UIRaycast::ScreenRect(*time.content);
    EXPECT_GT(label.y, GetParam().y * 0.75f);
    const engine::GameObject* others[] = {game_.InScene<GoalUI>()->content, game_.InScene<LifeUI>()->content,
                                          game_.InScene<HintUI>()->content,
                                          game_.InScene<MagicWandUI>()->content};
    for (const auto* other : others) EXPECT_FALSE(Overlap(label, engine::UIRaycast::ScreenRect(*other)));
}

TEST_P(DailyScreenshot, TheTimeOutScreenDimsTheLevelUnderItsTitleAndButtons) {
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    auto& screen = *game_.InScene<DailyLevelCanvas>()->TimeFailUI();
    // About 2.2 s of the level remain, so 4 s leaves a margin.
    ASSERT_TRUE(game_.RunUntil([&] { return screen.IsShown(); }, 4));
    game_.RunSeconds(1);
    const Picture shot = Shot();
    const engine::Label* title = nullptr;
    for (auto* label : screen.content->GetComponentsInChildren<engine::Label>())
        if (label->text == "Time's up!") title = label;
    ASSERT_NE(title, nullptr);
    EXPECT_GT(Count(shot, title->gameObject(), kCream, 12), 200) << "the title is light on the dim";
    EXPECT_GT(Count(shot, screen.watchRVButton->gameObject(), kCream, 12), 100) << "its label";
    EXPECT_GT(Count(shot, screen.tryAgainButton->gameObject(), kCream, 12), 100);
}

TEST_P(DailyScreenshot, TheOpenDailyButtonIsTealWithItsTimeInWhite) {
    const Picture shot = Shot();
    auto& daily = *game_.InScene<MenuSceneCanvas>()->DailyLevelUI();
    ASSERT_TRUE(daily.openButtonContent->activeInHierarchy());
    EXPECT_GT(Count(shot, daily.openButton->gameObject(), kTeal, 20), 1000);
    EXPECT_GT(Count(shot, daily.timerText->gameObject(), kWhite, 30), 40);
    EXPECT_EQ(daily.timerText->text.substr(0, 3), "14:");
}

// The width becomes the test name's suffix, so two sizes of equal width would clash.
INSTANTIATE_TEST_SUITE_P(Screens, DailyScreenshot,
                         ::testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}),
                         [](const auto& info) { return std::to_string(info.param.x); });

}  // namespace
}  // namespace catnook::frontend::test
