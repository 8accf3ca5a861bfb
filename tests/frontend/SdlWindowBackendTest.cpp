// The window backend on SDL's offscreen video driver (no display needed): mouse input reaches
// the game as taps and zoom, focus changes pause the game clock and reach the hooks.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Confiner2D.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/LevelArtHooks.h"
#include "frontend/sdl/SdlWindowBackend.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/MagicWandSystem/MagicWandManager.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/GameplaySettingsUI.h"
#include "game/UI/GameplayLevelUI/HintUI.h"
#include "game/UI/GameplayLevelUI/MagicWandUI.h"
#include "game/UI/MainMenuScene/SettingsView.h"
#include "kit/Theme/Theme.h"
#include "tests/frontend/PixelSamples.h"
#include "tests/support/GameHarness.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;

// Drives a real SDL window around a running game and checks what the game makes of window events.
// The fixture starts a level first and opens the window afterwards. The tests hand RunFrames a
// script that puts events into SDL's queue at chosen frame numbers, so input, focus changes and
// resizes take the same path as a player's. State that matters partway is read inside the script,
// the rest once the loop has quit.
void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

// SDL_Event is a union whose motion and button parts keep x and y in different places, so the type
// decides which part is filled. Types other than SDL_MOUSEMOTION are taken as left button events.
SDL_Event Mouse(Uint32 type, glm::vec2 window) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = static_cast<Sint32>(window.x);
        e.motion.y = static_cast<Sint32>(window.y);
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<Sint32>(window.x);
        e.button.y = static_cast<Sint32>(window.y);
    }
    return e;
}

SDL_Event WindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
}

class SdlWindowBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver names when its subsystems start, so both must be set before Open;
        // the 1 overwrites a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        LevelArtHooks::Install();
        game_.engine().scenes().SetThreadedPreparation(false);
        ASSERT_TRUE(game_.RunUntilLevelStarted());
        game_.RunSeconds(3);
        std::string error;
        SdlWindowBackend::Hooks hooks;
        hooks.onFocus = [this](bool focus) { focusCalls_.push_back(focus); };
        window_ = SdlWindowBackend::Open(hooks, error);
        ASSERT_NE(window_, nullptr) << error;
    }
    // The window goes first, while the art hooks and the game it ran are still there. This also
    // runs when an assertion in SetUp stopped early, where resetting an empty window_ does
    // nothing.
    void TearDown() override {
        window_.reset();
        LevelArtHooks::Remove();
    }

    // Runs window frames; before frame i, script(i) may push events. Ends after `frames`.
    void RunFrames(int frames, const std::function<void(int)>& script) {
        int frame = 0;
        window_->Run(game_.engine(), std::nullopt, [&] {
            // The script still runs on the call that asks to quit: with frames = 4 it is given 0,
            // 1, 2, 3 and then 4.
            if (frame == frames) engine::Application::Quit();
            script(frame++);
        });
    }

    // Members are destroyed in reverse order, so the game outlives the window.
    GameHarness game_{{.skipTutorial = true}};
    std::unique_ptr<SdlWindowBackend> window_;
    std::vector<bool> focusCalls_;
};

TEST_F(SdlWindowBackendTest, OpensAPortraitWindowAndAClickOnACatFindsIt) {
    EXPECT_EQ(engine::Screen::width(), SdlWindowBackend::kDefaultWidth);
    EXPECT_EQ(engine::Screen::height(), SdlWindowBackend::kDefaultHeight);
    auto* find = game_.InScene<FindManager>();
    ASSERT_NE(find, nullptr);
    const glm::vec2 cat = game_.ScreenPointOf(*find->allFindPoints[3]);
    // Game screen points count y from the bottom, SDL from the top: in a window 1280 high, a cat
    // at y 300 is clicked at 980.
    const glm::vec2 window{cat.x, static_cast<float>(engine::Screen::height()) - cat.y};
    RunFrames(8, [&](int frame) {
        if (frame == 1) {
            Push(Mouse(SDL_MOUSEMOTION, window));
            Push(Mouse(SDL_MOUSEBUTTONDOWN, window));
        }
        // The release comes two frames after the press, so the game sees the button held before it
        // goes up.
        if (frame == 3) Push(Mouse(SDL_MOUSEBUTTONUP, window));
    });
    EXPECT_EQ(find->FindedCount(), 1);
}

TEST_F(SdlWindowBackendTest, WheelNotchFeedsAFixedScroll) {
    float seen = 0;
    RunFrames(4, [&](int frame) {
        if (frame == 1) {
            SDL_Event e{};
            e.type = SDL_MOUSEWHEEL;
            // Both the whole and the precise amount say one notch, so the result is the same
            // whichever is read.
            e.wheel.y = 1;
            e.wheel.preciseY = 1;
            Push(e);
        }
        if (frame == 3) seen = engine::Input::mouseScrollDelta().y;
    });
    EXPECT_FLOAT_EQ(seen, SdlWindowBackend::kScrollPerNotch);
}

TEST_F(SdlWindowBackendTest, LosingFocusPausesTheGameClockUntilFocusReturns) {
    // Starts at -1 so that a read that never took place cannot pass for a scale of 0.
    float pausedScale = -1;
    double pausedStart = 0, pausedEnd = 0;
    RunFrames(10, [&](int frame) {
        if (frame == 1) Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
        if (frame == 3) {
            pausedScale = engine::Time::timeScale();
            pausedStart = engine::Time::timeAsDouble();
        }
        if (frame == 6) {
            // Read before the focus event is pushed, so the span from frame 3 to frame 6 lies
            // wholly within the pause.
            pausedEnd = engine::Time::timeAsDouble();
            Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
        }
    });
    EXPECT_EQ(pausedScale, 0);
    EXPECT_EQ(pausedEnd, pausedStart);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // One call per change, in order: a repeated or missing report fails too.
    EXPECT_EQ(focusCalls_, (std::vector<bool>{false, true}));
}

// A click whose press and release reach the window together (a quick click, a touchpad's tap):
// the button under it takes it, and the level behind sees no tap, so no life is lost.
TEST_F(SdlWindowBackendTest, AQuickClickOnAHudButtonIsTheButtonsAlone) {
    auto& wand = *game_.InScene<MagicWandManager>();
    wand.magicWandOpenAtLevel = 0;
    wand.magicWandShowWhenNotFounded = 0;
    wand.magicWandMinMaxFindCount = {0, 1};
    wand.magicWandActiveTime = 600;  // the offer outlasts the clicks before it, however slow
    MagicWandManager::statics().currentDelayToShow = 0;
    game_.RunSeconds(1);
    auto& settings = *game_.InScene<GameplaySettingsUI>();
    auto& lives = *game_.InScene<LevelLifeManager>();
    auto& find = *game_.InScene<FindManager>();
    int misses = 0;
    auto missed = find.OnMissClick.Subscribe([&] { ++misses; });
    // In the order clicked: the gear opens the window, whose switch and close button follow; the
    // hint, which holds the HUD still while it shows its cat, comes last.
    const std::vector<std::pair<const char*, engine::Button*>> buttons = {
        {"gear", settings.openButton},
        {"music switch", settings.musicView ? settings.musicView->clickButton : nullptr},
        {"close", settings.closeButton},
        {"wand", game_.InScene<MagicWandUI>()->rvButton},
        {"hint", game_.InScene<HintUI>()->hintButton},
    };
    std::vector<int> clicks(buttons.size(), 0);
    std::vector<engine::Subscription> clicked;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ASSERT_NE(buttons[i].second, nullptr) << buttons[i].first;
        clicked.push_back(buttons[i].second->onClick.Subscribe([&clicks, i] { ++clicks[i]; }));
    }
    constexpr int kFramesEach = 40;
    std::vector<int> missesAfter, livesAfter;
    RunFrames(kFramesEach * static_cast<int>(buttons.size()) + 1, [&](int frame) {
        if (frame % kFramesEach != 1) return;
        if (frame > 1) {
            missesAfter.push_back(misses);
            livesAfter.push_back(lives.CurrentLife());
        }
        const std::size_t i = static_cast<std::size_t>(frame / kFramesEach);
        if (i >= buttons.size()) return;
        const glm::vec2 centre = engine::UIRaycast::ScreenRect(buttons[i].second->gameObject()).center();
        const glm::vec2 at{centre.x, static_cast<float>(engine::Screen::height()) - centre.y};
        Push(Mouse(SDL_MOUSEMOTION, at));
        Push(Mouse(SDL_MOUSEBUTTONDOWN, at));
        Push(Mouse(SDL_MOUSEBUTTONUP, at));
    });
    ASSERT_EQ(missesAfter.size(), buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(clicks[i], 1) << buttons[i].first;
        EXPECT_EQ(missesAfter[i], 0) << buttons[i].first;
        EXPECT_EQ(livesAfter[i], lives.levelLifeCount) << buttons[i].first;
    }
}

// A script switches touch input on once and then moves two fingers apart, as a pinch on a phone:
// the window must leave that switch alone, so the view zooms in as it does headless.
TEST_F(SdlWindowBackendTest, AScriptedPinchZoomsTheView) {
    auto* camera = game_.InScene<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    const float before = camera->orthographicSize;
    const glm::vec2 centre{360, 640};
    RunFrames(40, [&](int frame) {
        if (frame == 1) engine::Input::SetTouchSupported(true);
        if (frame >= 1 && frame <= 25) {
            const float half = 100 + 8 * static_cast<float>(frame);
            engine::Input::FeedTouches({{0, centre - glm::vec2{half, 0}}, {1, centre + glm::vec2{half, 0}}});
        }
        if (frame == 26) engine::Input::FeedTouches({});
        if (frame == 28) engine::Input::SetTouchSupported(false);
    });
    EXPECT_LT(camera->orthographicSize, before - 0.5f);
}

// The window the backend opened: the only one, whatever id this process's earlier tests left.
SDL_Window* OpenWindow() {
    // SDL's window ids start at 1, as 0 means no window.
    for (Uint32 id = 1; id < 1000; ++id)
        if (auto* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

// A wider window shows more of the level on each side, so the view may travel less far: after the
// resize a long pan must stop with the view's edge on the level's, not past it.
TEST_F(SdlWindowBackendTest, AfterAResizeAPanStopsAtTheLevelEdge) {
    auto* confiner = game_.InScene<engine::Confiner2D>();
    ASSERT_NE(confiner, nullptr);
    const engine::Rect bounds = confiner->boundingShape;
    auto* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    auto* camera = game_.InScene<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // Presses at x 700, drags in ten equal steps and lets go two frames after the last. With dx =
    // -680 each step is 68 pixels: x is 632 at start + 1 and 20 at start + 10.
    auto pan = [](int frame, int start, float dx) {
        const glm::vec2 from{700, 640};
        if (frame == start) {
            Push(Mouse(SDL_MOUSEMOTION, from));
            Push(Mouse(SDL_MOUSEBUTTONDOWN, from));
        }
        if (frame > start && frame <= start + 10)
            Push(Mouse(SDL_MOUSEMOTION, from + glm::vec2{dx * static_cast<float>(frame - start) / 10, 0}));
        if (frame == start + 12) Push(Mouse(SDL_MOUSEBUTTONUP, from + glm::vec2{dx, 0}));
    };
    float rightEdgeBefore = 0, rightEdgeAfter = 0;
    RunFrames(130, [&](int frame) {
        // Drags to the left move the view right, to the level's right edge and on.
        pan(frame, 1, -680);
        pan(frame, 20, -680);
        if (frame == 50) {
            // The position is the view's centre, so half the width is added to reach its right
            // edge. It is measured before the resize, long after the second pan's release at frame
            // 32.
            rightEdgeBefore = camera->transform().position().x + camera->HalfWidth();
            SDL_SetWindowSize(window, 900, 1280);
        }
        pan(frame, 55, -680);
        pan(frame, 75, -680);
        // The last pan lets go at frame 87, which leaves 33 frames for the view to come to rest.
        if (frame == 120) rightEdgeAfter = camera->transform().position().x + camera->HalfWidth();
    });
    // Shows that the resize reached the game; without it the second edge check would only repeat
    // the first.
    EXPECT_EQ(engine::Screen::width(), 900);
    EXPECT_NEAR(rightEdgeBefore, bounds.x + bounds.width, 1e-3);
    EXPECT_NEAR(rightEdgeAfter, bounds.x + bounds.width, 1e-3);
}

// The desktop window is resizable: made wide at run time, it shows a wide view of the level with
// no plain bars beside it, and the HUD moves out to the new edges.
TEST_F(SdlWindowBackendTest, AWindowResizedWideShowsAWideViewWithTheHudAtItsEdges) {
    auto* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    auto* camera = game_.InScene<engine::Camera>();
    const auto* goal = game_.InScene<GameplayLevelCanvas>()->gameObject().Find("GoalUI");
    ASSERT_TRUE(camera && goal);
    RunFrames(20, [&](int frame) {
        if (frame == 2) SDL_SetWindowSize(window, 1280, 720);
    });
    ASSERT_EQ(engine::Screen::width(), 1280);
    EXPECT_GT(camera->HalfWidth(), camera->orthographicSize * 1.7f);
    const engine::Rect hud = engine::UIRaycast::ScreenRect(*goal);
    EXPECT_GT(hud.x + hud.width, 1280 * 0.95f);
    const Picture frame = window_->ReadFrame(game_.engine().scenes());
    ASSERT_EQ(frame.width, 1280);
    const Rgb background = Bytes(kit::Theme::Current().palette().background);
    for (float x : {2.0f, 1277.0f})
        for (float y : {100.0f, 360.0f, 600.0f})
            EXPECT_FALSE(Near(ColourAt(frame, {x, y}), background, 3)) << x << ", " << y;
}

}  // namespace
}  // namespace catnook::frontend::test
