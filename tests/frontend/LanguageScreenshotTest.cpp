// The game's screens in each of its languages on the two phone sizes, at the usual and the largest
// text size: every label on screen has
// its text in the language (or no words at all) and fits its box with the shipped font, and no
// word is broken between letters. Measured by the renderer's own font metrics after a screenshot,
// so what is checked is what is drawn.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <tuple>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/LevelArtHooks.h"
#include "frontend/sdl/Screenshot.h"
#include "frontend/sdl/TextRenderer.h"
#include "frontend/sdl/TtfFontMetrics.h"
#include "game/Scenes/ContentFolder.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/AccessibilitySystem/AccessibilityManager.h"
#include "game/Systems/LanguageSystem/LanguageManager.h"
#include "game/Systems/LanguageSystem/TextTranslator.h"
#include "game/UI/DailyLevelUI/DailyLevelCanvas.h"
#include "game/UI/DailyLevelUI/TimeFailUI.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "game/UI/MainMenuScene/AccessibilityPageUI.h"
#include "game/UI/MainMenuScene/CampaignMapUI.h"
#include "game/UI/MainMenuScene/CollectableRewardUI.h"
#include "game/UI/MainMenuScene/CollectionUI.h"
#include "game/UI/MainMenuScene/DailyLevelUI.h"
#include "game/UI/MainMenuScene/HintRewardUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "game/UI/MainMenuScene/MenuSettingsUI.h"
#include "kit/RatePopup/RatePopupController.h"
#include "sdk/Vantorell/Consent/GdprPopup.h"
#include "sdk/Vantorell/Vantorell.h"
#include "tests/game/daily/DailyFixture.h"
#include "tests/game/level/LevelFixture.h"
#include "tests/support/GameHarness.h"

namespace catnook::frontend::test {
namespace {

using catnook::testing::GameHarness;

// The content is loaded from disk on the first call and shared by the rest of the run. The tests
// copy it or its texts into their options, so no game changes this one.
const GameContent& Shipped() {
    static const GameContent content = ContentFolder::Load(CATNOOK_CONTENT_DIR).content;
    return content;
}

// A word of two letters or more: "x2" and "3/8" read the same in every language.
bool HasLetters(const std::string& text) {
    // Starting at 1 means that empty and one-character texts have no pair to look at and return
    // false. The cast matters because isalpha is undefined for a negative char, which bytes of
    // accented or non-Latin UTF-8 can be.
    for (std::size_t i = 1; i < text.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i - 1])) &&
            std::isalpha(static_cast<unsigned char>(text[i])))
            return true;
    return false;
}

using Param = std::tuple<const char*, glm::ivec2, int>;

// The parameter is a language code, a window size and a text size in percent. Each test builds its
// own game from these, brings up one screen after another and hands each to Check.
class LanguageScreenshot : public ::testing::TestWithParam<Param> {
protected:
    // A skip here also skips the test body, but TearDown still runs, so Remove is then called with
    // no Install before it. The screen size is set before the body creates its game, so the game
    // starts at that size.
    void SetUp() override {
        if (!TextRenderer::FindFont(false)) GTEST_SKIP() << "no font installed";
        LevelArtHooks::Install();
        engine::Screen::SetSize(std::get<1>(GetParam()).x, std::get<1>(GetParam()).y);
    }
    void TearDown() override { LevelArtHooks::Remove(); }

    std::string Code() const { return std::get<0>(GetParam()); }
    // The player's language and text size.
    std::vector<std::pair<std::string, std::string>> Choices() const {
        // Both choices go in as saved JSON, as if the player had made them in an earlier session.
        // A text size of 150 gives {"textSize":150}.
        return {{LanguageManager::kSaveKey, R"({"language":")" + Code() + R"("})"},
                {AccessibilityManager::kSaveKey,
                 R"({"textSize":)" + std::to_string(std::get<2>(GetParam())) + "}"}};
    }
    // Saves for the tests that start in the menu: a finished tutorial and some campaign progress,
    // then the language and text size.
    std::vector<std::pair<std::string, std::string>> Prefs() const {
        std::vector<std::pair<std::string, std::string>> prefs{
            {"FirstInTutorialSaves", R"({"isCompleted":true})"},
            {"ProggressionSaves",
             R"({"currentSettingIndex":1,"currentLevelIndex":2,"currentSumLevelIndex":12})"}};
        for (auto& choice : Choices()) prefs.push_back(std::move(choice));
        return prefs;
    }
    // Appends to the options a level fixture has already filled, so that the fixture's own saves
    // stay in place.
    void AddChoices(GameHarness::Options& options) const {
        for (auto& choice : Choices()) options.prefs.push_back(std::move(choice));
    }

    // Draws the screen, then checks each label a player can see on it.
    void Check(GameHarness& game, const std::string& screen) {
        // Names the screen in every failure below, since one test calls Check several times.
        SCOPED_TRACE(screen);
        // Only the drawing is wanted here, so the picture is dropped. The metrics are asked for
        // after it, and the assertion on them leaves Check alone: the calling test goes on.
        Screenshot::Render(game.engine().scenes());
        const auto* metrics = TtfFontMetrics::Shared();
        ASSERT_NE(metrics, nullptr);
        engine::FontMetrics::Use(metrics);
        // The English table serves for every language, because it is label->text that is looked up
        // in it, while the fit is measured on what Shown() gives.
        const TextTranslator translator(Shipped().texts.at(LanguageManager::kEnglish));
        int checked = 0;
        for (auto* root : Roots(game))
            for (auto* label : root->GetComponentsInChildren<engine::Label>(false)) {
                const std::string& shown = label->Shown();
                // Labels that are empty, disabled, fully transparent, in a faded-out group or
                // without width are passed over, as nobody can read them. The scale test also
                // guards the divisions below against zero.
                if (shown.empty() || !label->enabled() || label->color.a <= 0) continue;
                const auto& object = label->gameObject();
                if (engine::CanvasGroup::EffectiveFor(object).alpha <= 0) continue;
                const auto rect = engine::UIRaycast::ScreenRect(object);
                const float scale = engine::UIRaycast::ScaleOf(object);
                if (rect.width <= 0 || scale <= 0) continue;
                ++checked;
                // A text fails only if it has a word, is missing from the table and is not one of
                // the allowed ones. The failure is not fatal, so the label's fit is still checked.
                if (HasLetters(label->text) && !translator.Find(label->text) && !Allowed(label->text))
                    ADD_FAILURE() << "not in the table: \"" << label->text << "\"";
                // The rectangle is in screen pixels and the layout works in the label's own units:
                // 540 pixels at a scale of 0.5 are 1080 units.
                const auto& layout = label->Layout({rect.width / scale, rect.height / scale});
                EXPECT_TRUE(layout.fits) << "\"" << shown << "\" overflows " << object.name() << " ("
                                         << rect.width / scale << "x" << rect.height / scale << ")";
                // Two laid-out characters with neighbouring indices on different lines mean a word
                // was cut. "ab cd" wrapped at its space goes from index 1 to 3 and passes; "abcd"
                // cut in the middle goes from 1 to 2 and fails. This relies on the layout leaving
                // out the space at a wrap. Texts with line breaks of their own are not checked for
                // this.
                if (shown.find('\n') == std::string::npos)
                    for (std::size_t i = 1; i < layout.characters.size(); ++i) {
                        const auto& a = layout.characters[i - 1];
                        const auto& b = layout.characters[i];
                        EXPECT_FALSE(b.line != a.line && b.index == a.index + 1)
                            << "\"" << shown << "\" breaks a word in " << object.name();
                    }
            }
        // Without this, a screen that never appeared and left nothing to read would pass.
        EXPECT_GT(checked, 0);
    }

    // Texts that are the same in every language: the game's name, the languages' own names, the
    // version and the folder paths of the progress transfer.
    static bool Allowed(const std::string& text) {
        // Any text with a slash passes, not just a path, so a new label containing one escapes the
        // table check.
        if (text == "Catnook" || text.find('/') != std::string::npos) return true;
        for (const auto& language : LanguageManager::kLanguages)
            if (text == language.name) return true;
        return false;
    }

    // Windows may live in the active scene or in the persistent one, so both are searched. With no
    // active scene only the persistent roots are returned. The pointers are borrowed from the
    // scenes and are used at once.
    static std::vector<engine::GameObject*> Roots(GameHarness& game) {
        std::vector<engine::GameObject*> roots;
        if (auto* scene = game.engine().scenes().GetActiveScene())
            for (auto* root : scene->GetRootGameObjects()) roots.push_back(root);
        for (auto* root : game.engine().scenes().persistentScene().GetRootGameObjects())
            roots.push_back(root);
        return roots;
    }
};

// Each window is closed before the next is opened, because Check reads every root and would
// measure a leftover window again. The pauses let a window finish opening or closing.
TEST_P(LanguageScreenshot, MenuScreensFitTheirBoxes) {
    GameHarness::Options options{.content = Shipped(), .prefs = Prefs()};
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 8));
    game.RunSeconds(1.5);
    // Proves that the saved choices took effect, 150 giving a scale of 1.5. Otherwise a save that
    // was not read would let every case pass in the default language and size.
    EXPECT_FLOAT_EQ(engine::Label::TextScale(), static_cast<float>(std::get<2>(GetParam())) / 100);
    EXPECT_EQ(LanguageManager::InForce(), Code());
    Check(game, "menu");
    auto& canvas = *game.InScene<MenuSceneCanvas>();
    auto& settings = *canvas.MenuSettingsUI();
    ASSERT_TRUE(settings.openButton->Click());
    game.RunSeconds(0.8);
    Check(game, "settings");
    // The accessibility page sits on the settings window's content, so it is opened from there and
    // left by its back button before the settings are closed.
    auto& page = *settings.windowContent->GetComponent<AccessibilityPageUI>();
    ASSERT_TRUE(page.openButton->Click());
    game.RunSeconds(0.8);
    Check(game, "accessibility");
    ASSERT_TRUE(page.backButton->Click());
    ASSERT_TRUE(settings.closeButton->Click());
    game.RunSeconds(0.8);
    ASSERT_TRUE(canvas.CollectionUI()->openButton->Click());
    game.RunSeconds(0.8);
    Check(game, "collection");
    ASSERT_TRUE(canvas.CollectionUI()->mainCloseButton->Click());
    game.RunSeconds(0.8);
    ASSERT_TRUE(canvas.CampaignMapUI()->openButton->Click());
    game.RunSeconds(0.8);
    Check(game, "map");
}

// The rewards and popups are shown by direct calls, so no reward has to be earned first.
TEST_P(LanguageScreenshot, WindowsRewardsAndPopupsFitTheirBoxes) {
    GameHarness::Options options{.content = Shipped(), .prefs = Prefs()};
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 8));
    game.RunSeconds(1.5);
    auto& canvas = *game.InScene<MenuSceneCanvas>();
    auto& daily = *canvas.DailyLevelUI();
    ASSERT_TRUE(daily.openButton->Click());
    game.RunSeconds(0.8);
    Check(game, "daily");
    ASSERT_TRUE(daily.closeButton->Click());
    game.RunSeconds(0.8);
    canvas.HintRewardUI()->Show(3);
    game.RunSeconds(0.8);
    Check(game, "hint reward");
    canvas.HintRewardUI()->Hide();
    game.RunSeconds(0.8);
    canvas.CollectableRewardUI()->Show(Shipped().collection->data.back());
    game.RunSeconds(0.8);
    Check(game, "new friend");
    canvas.CollectableRewardUI()->Hide();
    game.RunSeconds(0.8);
    kit::RatePopupController::ShowRatePopup();
    game.RunSeconds(0.8);
    Check(game, "rate");
    // The rate popup is not closed first, so its labels can be measured again along with the
    // consent popup's.
    vantorell::Vantorell::ShowGDPRPopup();
    game.RunSeconds(0.8);
    // The menu's own labels would satisfy Check's count, so the popup's existence is asserted
    // separately.
    ASSERT_NE(vantorell::GdprPopup::instance(), nullptr);
    Check(game, "consent");
}

TEST_P(LanguageScreenshot, LevelEndScreensFitTheirBoxes) {
    GameHarness::Options options = fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}});
    // Assigning the content replaces all of it, so the shipped texts must be put in afterwards.
    // Only the texts are the shipped ones here; the rest is built in.
    options.content = GameContent::BuiltIn();
    options.content->texts = Shipped().texts;
    AddChoices(options);
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilLevelStarted());
    game.RunSeconds(1);
    Check(game, "hud");
    auto& canvas = *game.InScene<GameplayLevelCanvas>();
    canvas.FailUI()->Show();
    game.RunSeconds(0.8);
    Check(game, "fail");
    canvas.FailUI()->Hide();
    // The time and seed are given before Show so that their lines are on the win screen when it is
    // measured. The time of 83 is behind the best of 71, which agrees with the false flag.
    canvas.WinUI()->ShowTime({.time = 83, .previousBest = 71.0f, .isNewBest = false});
    canvas.WinUI()->ShowSeed(1234);
    canvas.WinUI()->Show();
    game.RunSeconds(0.8);
    Check(game, "win");
}

TEST_P(LanguageScreenshot, TheDailyLevelsTimeUpScreenFitsItsBoxes) {
    GameHarness::Options options = fixtures::ShortDailyPlayer(3);
    // Writing through an empty optional is undefined, so the fixture's content is checked before
    // its texts are replaced.
    ASSERT_TRUE(options.content);
    options.content->texts = Shipped().texts;
    AddChoices(options);
    GameHarness game(options);
    ASSERT_TRUE(fixtures::OpenDailyLevel(game));
    auto& canvas = *game.InScene<DailyLevelCanvas>();
    // The screen has to come up through play, not by a call to Show, and the test fails if it has
    // not within the limit of 8.
    ASSERT_TRUE(game.RunUntil([&] { return canvas.TimeFailUI()->IsShown(); }, 8));
    game.RunSeconds(1);
    Check(game, "time up");
}

// Two window sizes times two text sizes make four cases for each language. A Param keeps just the
// pointer to the code, so the language table must outlive it.
std::vector<Param> Params() {
    std::vector<Param> params;
    for (const auto& language : LanguageManager::kLanguages)
        for (glm::ivec2 size : {glm::ivec2{1080, 1920}, glm::ivec2{720, 1280}})
            for (int textSize : {100, 150}) params.emplace_back(language.code, size, textSize);
    return params;
}

// Test names may hold only letters, digits and underscores, so hyphens are dropped: "xx-YY" at
// 1080 wide and 150 becomes "xxYY_1080_150". The width alone tells the two sizes apart; another
// size with the same width would give duplicate names.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreenshot, ::testing::ValuesIn(Params()), [](const auto& info) {
    std::string name = std::get<0>(info.param);
    std::erase(name, '-');
    return name + "_" + std::to_string(std::get<1>(info.param).x) + "_" +
           std::to_string(std::get<2>(info.param));
});

}  // namespace
}  // namespace catnook::frontend::test
