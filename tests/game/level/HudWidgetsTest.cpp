// The heads-up widgets: combo label, hint button and badges, miss markers, settings window, and
// the on-screen warning when no advertisement is ready.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/time/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRaycast.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/AdsSystem/AdsManager.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/ComboSystem/ComboManager.h"
#include "game/Systems/HintSystem/LevelHintManager.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/UI/GameplayLevelUI/ComboUI.h"
#include "game/UI/GameplayLevelUI/GameplaySettingsUI.h"
#include "game/UI/GameplayLevelUI/HintUI.h"
#include "game/UI/GameplayLevelUI/MissCrossFloatingView.h"
#include "game/UI/GameplayLevelUI/MissLifeFloatingView.h"
#include "game/UI/Global/Floating/WarningFloatingView.h"
#include "game/UI/MainMenuScene/SettingsView.h"
#include "outside/mediation/SimulatedMediation.h"
#include "sdk/Vantorell/Vantorell.h"
#include "sdk/VantorellApp/VantorellConfig.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

// Every component of type T in the active scene, inactive ones included.
template <class T>
std::vector<T*> AllInScene() {
    std::vector<T*> found;
    // Walks only the active scene. Objects kept outside it are not seen, which is why the warning
    // test looks up its views through Persistent.
    for (auto* root : engine::Engine::Current().scenes().GetActiveScene()->GetRootGameObjects())
        for (auto* t : root->GetComponentsInChildren<T>(true)) found.push_back(t);
    return found;
}

// Taps a button where it lies on screen, so the tap goes through the canvas's hit testing.
void TapButton(GameHarness& game, engine::Button& button) {
    // The rectangle is read at the moment of the call, so a button inside a window needs the
    // window to have settled first; the settings tests wait 0.5 s after opening it.
    game.Tap(engine::UIRaycast::ScreenRect(button.gameObject()).center());
}

// A level of three cats far apart, with the given number of hints already saved. Doubled braces
// are fmt's escape for single ones, so 5 becomes {"currentHintCount":5}.
auto ThreeCats(int hints) {
    auto options = fixtures::Level({{{-6, 8}, 1}, {{6, -8}, 1}, {{0, 12}, 1}});
    options.prefs.push_back({"HintSaves", fmt::format(R"({{"currentHintCount":{}}})", hints)});
    return options;
}

// Reads the label's live values on each call. It holds a reference into the scene, so it must not
// outlive the harness that owns the scene.
struct ComboLabel {
    ComboUI& ui;
    float alpha() const { return ui.content->alpha; }
    float scale() const { return ui.content->gameObject().transform().localScale.x; }
    const std::string& text() const { return ui.comboText->text; }
};

TEST(ComboLabel, ShowsFromTheThirdFindAndShrinksAwayTwoSecondsAfterTheLastChange) {
    GameHarness game(fixtures::OneCatLevel());
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& combo = *game.InScene<ComboManager>();
    ComboLabel label{*game.InScene<ComboUI>()};

    // The combo is fed directly instead of by taps, since the level has a single cat and finding
    // it would win.
    combo.ProcessOnFinded();
    combo.ProcessOnFinded();
    game.RunSeconds(0.5);
    // Two finds leave the label fully hidden even after time has passed, so the value has to reach
    // 3 before it appears.
    EXPECT_EQ(label.scale(), 0);
    EXPECT_EQ(label.alpha(), 0);

    combo.ProcessOnFinded();
    EXPECT_EQ(label.text(), "x3");
    game.RunSeconds(0.5);
    EXPECT_NEAR(label.scale(), 1, 1e-3);
    EXPECT_NEAR(label.alpha(), 1, 1e-3);
    game.RunSeconds(1.7);  // 2.2 s after the change: still up
    EXPECT_NEAR(label.scale(), 1, 1e-3);
    game.RunSeconds(0.5);  // past 2.3 s + the shrink, though the combo still counts
    // The label leaves on its own timer while the combo goes on counting, so the two must not be
    // tied together.
    EXPECT_EQ(combo.CurrentCombo(), 3);
    EXPECT_NEAR(label.scale(), 0, 1e-3);
}

TEST(ComboLabel, ANewValueRestartsFromNothingAndAResetFadesAndShrinks) {
    GameHarness game(fixtures::OneCatLevel());
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& combo = *game.InScene<ComboManager>();
    ComboLabel label{*game.InScene<ComboUI>()};
    for (int i = 0; i < 3; ++i) combo.ProcessOnFinded();
    game.RunSeconds(1);
    ASSERT_NEAR(label.scale(), 1, 1e-3);

    // A fourth find while the label is at full size. The checks follow without running any time,
    // so text, scale and alpha must all change within the call itself.
    combo.ProcessOnFinded();
    EXPECT_EQ(label.text(), "x4");
    EXPECT_EQ(label.scale(), 0);
    EXPECT_EQ(label.alpha(), 0);
    game.RunSeconds(1);
    ASSERT_NEAR(label.scale(), 1, 1e-3);

    // A miss resets the combo. At 0.25 s the label is already transparent but still more than half
    // size, and by 0.65 s the scale has reached 0 too.
    combo.ProcessOnMissClick();
    game.RunSeconds(0.25);
    EXPECT_NEAR(label.alpha(), 0, 1e-3);
    EXPECT_GT(label.scale(), 0.5f);  // the fade comes first
    game.RunSeconds(0.4);
    EXPECT_NEAR(label.scale(), 0, 1e-3);
}

TEST(HintButton, WithNoHintsTheAdBadgeShowsAndSpendingTheLastOneSwitchesTheBadges) {
    for (int hints : {0, 1}) {
        SCOPED_TRACE(hints);
        GameHarness game(ThreeCats(hints));
        ASSERT_TRUE(game.RunUntilLevelStarted());
        auto& hint = *game.InScene<HintUI>();
        EXPECT_EQ(hint.hintCountText->text, std::to_string(hints));
        EXPECT_EQ(hint.hintCountContent->activeSelf(), hints > 0);
        EXPECT_EQ(hint.hintRVContent->activeSelf(), hints == 0);
        // The zero case is done once its badges are checked; only the other one has a hint to
        // spend.
        if (hints == 0) continue;
        TapButton(game, *hint.hintButton);
        // Long enough for the hint to be applied. Afterwards the button must look just as it did
        // when the level started with 0 hints.
        game.RunSeconds(1.5);
        EXPECT_EQ(hint.hintCountText->text, "0");
        EXPECT_FALSE(hint.hintCountContent->activeSelf());
        EXPECT_TRUE(hint.hintRVContent->activeSelf());
    }
}

TEST(HintButton, ATapSpendsAHintAndGlidesTheCameraToACat) {
    GameHarness game(ThreeCats(5));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& hint = *game.InScene<HintUI>();
    auto& target = *game.InScene<GameplayLevelCameraController>()->defaultCameraLookTarget;
    // Copied by value, since the target moves while the hint is applied and a reference would
    // compare the position with itself.
    const glm::vec3 before = target.transform().position();
    EXPECT_EQ(hint.hintCountText->text, "5");

    // Starts as true so that the check below also fails if OnApplyStart is never raised.
    bool interactableWhileApplied = true;
    auto applying = game.InScene<LevelHintManager>()->OnApplyStart.Subscribe(
        [&] { interactableWhileApplied = hint.hintButton->interactable; });
    TapButton(game, *hint.hintButton);
    // The button is locked while the hint is applied and must be free again by the end of this
    // wait.
    game.RunSeconds(1.5);
    EXPECT_FALSE(interactableWhileApplied);
    EXPECT_TRUE(hint.hintButton->interactable);
    EXPECT_EQ(hint.hintCountText->text, "4");
    EXPECT_NE(target.transform().position(), before);
    // Searches for the one field instead of comparing the whole record, so other fields may stand
    // beside it.
    EXPECT_NE(game.prefs().GetString("HintSaves").find(R"("currentHintCount":4)"), std::string::npos);
}

TEST(MissMarkers, EachMissSpawnsACrossAndAMinusOneThatReturnToTheirPools) {
    GameHarness game(fixtures::OneCatLevel());
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& pool = engine::Engine::Current().pool();
    // The taps follow one another with no waiting, so no marker is back in its pool before the
    // next miss and each miss needs a new pair.
    for (int i = 0; i < 3; ++i) game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    const auto crosses = AllInScene<MissCrossFloatingView>();
    const auto minuses = AllInScene<MissLifeFloatingView>();
    ASSERT_EQ(crosses.size(), 3u);
    ASSERT_EQ(minuses.size(), 3u);
    for (auto* cross : crosses) EXPECT_TRUE(pool.IsSpawned(&cross->gameObject()));

    game.RunSeconds(2);
    // The pointers taken before the wait are used again here, which relies on the pool keeping
    // returned objects instead of destroying them.
    for (auto* cross : crosses) EXPECT_FALSE(pool.IsSpawned(&cross->gameObject()));
    for (auto* minus : minuses) EXPECT_FALSE(pool.IsSpawned(&minus->gameObject()));

    // The next miss reuses a pooled marker instead of building one.
    game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    // Three and not four: inactive markers are counted as well, so a newly built one would show
    // up.
    EXPECT_EQ(AllInScene<MissCrossFloatingView>().size(), 3u);
}

TEST(GameplaySettings, HomeClosesTheWindowBeforeTheLevelIsLeft) {
    GameHarness game(fixtures::OneCatLevel());
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& settings = *game.InScene<GameplaySettingsUI>();
    EXPECT_FALSE(settings.IsWindowShown());
    TapButton(game, *settings.openButton);
    game.RunSeconds(0.5);
    ASSERT_TRUE(settings.IsWindowShown());

    // Starts as true, so a home event that never comes fails the check. The handler looks at the
    // window at the very moment of the event; looking only afterwards could not tell which came
    // first.
    bool windowOpenAtHome = true;
    auto home = game.Project<SettingsManager>()->OnHomeClick.Subscribe(
        [&] { windowOpenAtHome = settings.IsWindowShown(); });
    TapButton(game, *settings.homeButton);
    game.RunSeconds(1);
    EXPECT_FALSE(windowOpenAtHome);
    // The settings reference belongs to the level's scene, so checks on it have to come before
    // this change of scene.
    EXPECT_TRUE(game.RunUntilScene(SceneNames::Menu));
}

TEST(GameplaySettings, TheSwitchesShowAndChangeTheStoredSettings) {
    GameHarness game(fixtures::OneCatLevel());
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& settings = *game.InScene<GameplaySettingsUI>();
    auto& manager = *game.Project<SettingsManager>();
    TapButton(game, *settings.openButton);
    game.RunSeconds(0.5);
    // The off image is the inverse of the setting: a fill of 0 means music is on and 1 means it is
    // off.
    ASSERT_FLOAT_EQ(settings.musicView->offImage->fillAmount(), 0.0f);
    TapButton(game, *settings.musicView->clickButton);
    game.RunSeconds(0.5);
    EXPECT_FALSE(manager.MusicValue());
    EXPECT_FLOAT_EQ(settings.musicView->offImage->fillAmount(), 1.0f);
    // The other two switches must keep their values, which shows that each view is bound to its
    // own setting.
    EXPECT_TRUE(manager.SoundsValue());
    EXPECT_TRUE(manager.HapticValue());
}

// The level's window is the menu's: opening it asks for the settings interstitial, and it shows
// the app's version under its switches.
TEST(GameplaySettings, OpeningTheWindowAsksForTheSettingsInterstitialAndShowsTheVersion) {
    outside::SimulatedMediationSettings ads;
    ads.latency = 0.1;
    // Shared with the game through the options, so the test can ask the network afterwards what it
    // is showing.
    auto network = std::make_shared<outside::SimulatedMediation>(ads);
    auto options = fixtures::OneCatLevel();
    options.mediation = network;
    GameHarness game(std::move(options));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    game.Project<AdsManager>()->showInterstitialAfterLevel = 0;
    // The advertisement takes time to load; opening the window before it is ready would leave
    // nothing to show.
    ASSERT_TRUE(game.RunUntil(
        [] {
            return vantorell::Vantorell::InterstitialAvailable(
                vantorell::VantorellConfig::INT_SETTINGS_CLICK);
        },
        200));
    auto& settings = *game.InScene<GameplaySettingsUI>();
    EXPECT_EQ(settings.versionText->text, engine::Application::version());
    TapButton(game, *settings.openButton);
    // Asserted, not just expected, because the next line reads through the result.
    ASSERT_TRUE(network->showing());
    EXPECT_EQ(network->showing()->placement, vantorell::VantorellConfig::INT_SETTINGS_CLICK);
}

TEST(NoAdsWarning, EachRequestPopsItsOwnWarningThatDriftsAwayAndComesBackVisible) {
    GameHarness game(fixtures::OneCatLevel());
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& ads = *game.Project<AdsManager>();
    std::vector<bool> results;
    ads.ShowRewarded("rew_revive", [&](bool ok) { results.push_back(ok); });
    // The gap sets the two warnings apart in age. The later checks come when they are 1.9 and 1.6
    // s old, then 2.4 and 2.1 s old, so a warning must last between 1.6 and 1.9 s.
    game.RunSeconds(0.3);
    ads.ShowRewarded("rew_revive", [&](bool ok) { results.push_back(ok); });
    // Both callbacks have answered false without waiting for the warnings to go away.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));

    const auto warnings = game.Persistent<WarningFloatingView>();
    ASSERT_EQ(warnings.size(), 2u);
    auto& pool = engine::Engine::Current().pool();
    for (auto* warning : warnings) {
        EXPECT_EQ(warning->warningText->text, "No ads available!");
        EXPECT_TRUE(pool.IsSpawned(&warning->gameObject()));
    }
    game.RunSeconds(1.6);  // the first has drifted away, the second not yet
    // Compares the two states instead of naming which is gone, so the test does not depend on the
    // order in which Persistent lists the views.
    EXPECT_NE(pool.IsSpawned(&warnings[0]->gameObject()), pool.IsSpawned(&warnings[1]->gameObject()));
    game.RunSeconds(0.5);
    for (auto* warning : warnings) {
        EXPECT_FALSE(pool.IsSpawned(&warning->gameObject()));
        // Drifting away leaves no trace on the pooled view: its alpha is back at 1, or the next
        // warning to reuse it would be invisible.
        EXPECT_EQ(warning->canvasGroup->alpha, 1);
    }
}

}  // namespace
}  // namespace catnook
