// The sound cue for the last cats, heard through the game's mixer: when it chirps, which side it
// leans to, how loud, and when it keeps quiet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "game/Systems/AccessibilitySystem/AccessibilityManager.h"
#include "game/Systems/AccessibilitySystem/LastCatsCue.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/UI/GameplayLevelUI/GameplaySettingsUI.h"
#include "support/GameHarness.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

struct Loudness {
    float left = 0, right = 0;
    float peak() const { return std::max(left, right); }
};

// The next 0.25 s of the mix, as each channel's root mean square: long enough for a whole chirp.
Loudness Mixed(GameHarness& game) {
    constexpr int kFrames = 12000;
    std::vector<float> out(2 * kFrames);
    game.engine().mixer().Mix(out.data(), kFrames, 48000);
    double left = 0, right = 0;
    for (int i = 0; i < kFrames; ++i) {
        left += out[2 * i] * out[2 * i];
        right += out[2 * i + 1] * out[2 * i + 1];
    }
    return {static_cast<float>(std::sqrt(left / kFrames)), static_cast<float>(std::sqrt(right / kFrames))};
}

// Music off, so the mix holds the game's sounds alone.
GameHarness::Options Level(std::vector<FindPointLayout> points) {
    auto options = fixtures::Level(std::move(points));
    options.prefs.push_back({"SettingsSaves", R"({"musicValue":false})"});
    return options;
}

class LastCats : public ::testing::Test {
protected:
    void Start(std::vector<FindPointLayout> points) {
        game_.reset();  // one game at a time
        game_ = std::make_unique<GameHarness>(Level(std::move(points)));
        ASSERT_TRUE(game_->RunUntilLevelStarted());
        cue_ = game_->InScene<LastCatsCue>();
        find_ = game_->InScene<FindManager>();
        ASSERT_NE(cue_, nullptr);
        ASSERT_NE(find_, nullptr);
        source_ = cue_->gameObject().GetComponent<engine::AudioSource>();
        ASSERT_NE(source_, nullptr);
        halfWidth_ = game_->InScene<GameplayLevelCameraController>()->MainCamera()->HalfWidth();
    }
    // Runs until a chirp starts (the game's time moves its sounds on, heard or not); false when
    // none does within the time.
    bool UntilChirp(double seconds) {
        return game_->RunUntil([this] { return source_->isPlaying(); }, seconds);
    }
    std::unique_ptr<GameHarness> game_;
    LastCatsCue* cue_ = nullptr;
    FindManager* find_ = nullptr;
    engine::AudioSource* source_ = nullptr;
    float halfWidth_ = 1;
};

// The cue leans to the side of the nearest hidden cat, in proportion to its place across the
// view, and is softer for a cat past the view's edge; it comes again after its period.
TEST_F(LastCats, TheChirpLeansTowardTheNearestHiddenCatAndFadesOffScreen) {
    struct Case {
        const char* name;
        std::vector<FindPointLayout> points;
        float nearestX;
        bool onScreen;
    } cases[] = {
        {"right, on screen", {{{6, 2}, 1}, {{-15, 12}, 1}, {{0, -30}, 1}}, 6, true},
        {"left, on screen", {{{-5, -3}, 1}, {{15, 12}, 1}}, -5, true},
        {"far right, off screen", {{{40, 0}, 1}}, 40, false},
    };
    float onScreenPeak = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Start(c.points));
        EXPECT_FALSE(UntilChirp(19));
        EXPECT_FALSE(cue_->active());
        ASSERT_TRUE(UntilChirp(1.5));
        ASSERT_TRUE(cue_->active());
        EXPECT_NEAR(cue_->pan(), std::clamp(c.nearestX / halfWidth_, -1.0f, 1.0f), 0.01f);
        const Loudness heard = Mixed(*game_);
        ASSERT_GT(heard.peak(), 1e-3f);
        if (c.nearestX > 0)
            EXPECT_GT(heard.right, heard.left * 1.5f);
        else
            EXPECT_GT(heard.left, heard.right * 1.5f);
        if (c.onScreen)
            onScreenPeak = std::max(onScreenPeak, heard.peak());
        else
            EXPECT_LT(heard.peak(), onScreenPeak * 0.8f) << "softer off screen";
        // Again after its period, not before.
        EXPECT_FALSE(UntilChirp(LastCatsCue::kPeriod - 0.5));
        EXPECT_TRUE(UntilChirp(1));
    }
}

// Quiet with more than three cats hidden, after a find (until another 20 s pass), with its switch
// off, and while a window is up.
TEST_F(LastCats, ItKeepsQuietWhenItShould) {
    ASSERT_NO_FATAL_FAILURE(Start({{{1, 1}, 1}, {{3, 3}, 1}, {{5, 5}, 1}, {{-3, 3}, 1}}));
    EXPECT_FALSE(UntilChirp(21)) << "four cats left";
    EXPECT_FALSE(cue_->active());

    find_->CompletePoint(find_->allFindPoints[0]);
    EXPECT_FALSE(UntilChirp(19)) << "a find starts the wait over";
    EXPECT_TRUE(UntilChirp(2));
    EXPECT_TRUE(cue_->active());

    auto& options = *game_->Project<AccessibilityManager>();
    options.SetLastCatsCue(false);
    game_->Step();
    EXPECT_FALSE(cue_->active());
    EXPECT_FALSE(source_->isPlaying()) << "a chirp under way stops";
    EXPECT_FALSE(UntilChirp(7)) << "switched off";
    options.SetLastCatsCue(true);
    game_->Step();
    EXPECT_TRUE(cue_->active());

    auto& settings = *game_->InScene<GameplaySettingsUI>();
    settings.ShowWindow();
    game_->RunSeconds(0.5);
    EXPECT_FALSE(cue_->active()) << "a window is up";
    EXPECT_FALSE(UntilChirp(7));
    settings.HideWindow();
    EXPECT_TRUE(UntilChirp(1)) << "back as the window goes";
}

}  // namespace
}  // namespace catnook
