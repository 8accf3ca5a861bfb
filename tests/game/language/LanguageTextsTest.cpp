// The game's texts in its languages: matching a label's English text (whole or by template),
// the language files' checks, and the language a running game speaks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/bridge/NativeBridge.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextTranslation.h"
#include "game/Scenes/GameBoot.h"
#include "game/Scenes/LanguageFiles.h"
#include "game/Systems/LanguageSystem/LanguageManager.h"
#include "game/Systems/LanguageSystem/TextTranslator.h"
#include "sdk/Vantorell/Localization/VantorellLocalization.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace catnook {
namespace {

using catnook::testing::GameHarness;

// Looks up English texts in a small table. A plain entry has to equal the text, while a template
// captures what stands at its placeholders. The result carries the key and the captured values,
// which each case checks against its own expectation.
TEST(TextTranslator, FindsFixedTextsAndFillsTemplates) {
    const TextTranslator translator({{"play", "Play"},
                                     {"level", "Level {1}"},
                                     {"imported", "Progress imported: Level {1}"},
                                     {"best", "{1} \u2014 best {2}"},
                                     {"count", "{2} of {1}"}});
    struct Case {
        const char* text;
        const char* key;
        std::vector<std::string> values;
    } cases[] = {
        {"Play", "play", {}},
        {"Level 12", "level", {"12"}},
        // The most specific template wins over the one it contains.
        {"Progress imported: Level 3", "imported", {"3"}},
        {"1:23 \u2014 best 1:05", "best", {"1:23", "1:05"}},
        // Values come back in placeholder order, not text order.
        {"7 of 9", "count", {"9", "7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto match = translator.Find(c.text);
        // Ends the test at the first text without a match, so the two lines below never
        // dereference an empty result.
        ASSERT_TRUE(match);
        EXPECT_EQ(match->key, c.key);
        EXPECT_EQ(match->values, c.values);
    }
    // "Pla" and "Play!" show that a fixed text must match whole, "Level " that a placeholder needs
    // at least one character, and "Levels 3" that a template's literal part must match exactly.
    // Empty text finds nothing.
    for (const char* unknown : {"Pla", "Play!", "Level ", "Levels 3", ""})
        EXPECT_FALSE(translator.Find(unknown)) << unknown;
}

TEST(LanguageNumbers, IntegersTakeTheLanguagesGroupingOtherValuesStay) {
    EXPECT_EQ(LanguageManager::FormatNumber("12345", "en"), "12,345");
    EXPECT_EQ(LanguageManager::FormatNumber("12345", "de"), "12.345");
    EXPECT_EQ(LanguageManager::FormatNumber("12345", "pt-BR"), "12.345");
    // The Russian separator is a no-break space. The escape takes exactly four hex digits, so the
    // 345 after it stays ordinary text.
    EXPECT_EQ(LanguageManager::FormatNumber("12345", "ru"), "12\u00a0345");
    // Two digits are too few to form a group, so no separator appears.
    EXPECT_EQ(LanguageManager::FormatNumber("42", "fr"), "42");
    // Times, multipliers, fractions, words and a lone minus sign are not integers and come back
    // unchanged, even in a language that groups with dots.
    for (const char* other : {"1:05", "x2", "3/8", "abc", "-"})
        EXPECT_EQ(LanguageManager::FormatNumber(other, "de"), other);
}

class LanguageFilesTest : public ::testing::Test {
protected:
    // Writes the given files into the lang folder and loads from its parent. Nothing is deleted
    // between calls within one test, so files from an earlier call stay on disk unless the new set
    // overwrites them.
    std::map<std::string, std::map<std::string, std::string>> Load(
        const std::map<std::string, std::string>& files) {
        std::filesystem::create_directories(folder_.Path() / "lang");
        // The temporary stream closes at the end of the statement, so each file is fully written
        // before the load reads it.
        for (const auto& [name, text] : files) std::ofstream(folder_.Path() / "lang" / name) << text;
        // Leaves Has() seeing only what the latest load reported.
        problems_.clear();
        return LanguageFiles::Load(folder_.Path(), problems_);
    }
    // Compares whole lines, so a test must give the path, the key and the message exactly.
    bool Has(const std::string& line) const {
        return std::find(problems_.begin(), problems_.end(), line) != problems_.end();
    }
    engine::test::TempFolder folder_;
    std::vector<std::string> problems_;
};

TEST_F(LanguageFilesTest, EachLanguageIsCheckedAgainstEnglishAndWhatFailsShowsInEnglish) {
    const auto texts = Load({
        {"en.json", R"({"play": "Play", "level": "Level {1}", "best": "{1} best {2}"})"},
        // A missing key, a key English lacks, a placeholder lost and two swapped (fine).
        {"de.json", R"({"play": "Spielen", "level": "Level", "best": "Rekord {2}: {1}", "extra": "Mehr"})"},
        {"fr.json", R"({"play": "Jouer", )"},
        {"es.json", R"(["Jugar"])"},
    });
    // The German text dropped {1}, leaving no placeholders, which the message words as "none".
    EXPECT_TRUE(Has("lang/de.json: level: placeholders none differ from the English {1}"))
        << problems_.size();
    EXPECT_TRUE(Has("lang/de.json: extra: not a key of the English texts"));
    // No it.json was written above: a language without a file is reported too.
    EXPECT_TRUE(Has("lang/it.json: the file is missing"));
    EXPECT_TRUE(Has("lang/es.json: expected an object from text keys to texts"));
    ASSERT_TRUE(texts.contains("de"));
    // Only the failing entries go: "level" for its lost placeholder and "extra" for its unknown
    // key. "best" stays, because swapping {1} and {2} keeps the same set of placeholders.
    EXPECT_EQ(texts.at("de"),
              (std::map<std::string, std::string>{{"play", "Spielen"}, {"best", "Rekord {2}: {1}"}}));
    // Broken JSON and a top-level array each cost the language its whole table, unlike a single
    // bad entry.
    EXPECT_FALSE(texts.contains("fr"));
    EXPECT_FALSE(texts.contains("es"));
    EXPECT_EQ(texts.at("en").size(), 3u);
    // The French line is recognised by its path and a fragment of the message rather than by its
    // full wording.
    for (const auto& line : problems_)
        if (line.starts_with("lang/fr.json"))
            EXPECT_NE(line.find("not valid JSON"), std::string::npos) << line;

    // An empty object is valid JSON, so the file is accepted and its absent key is reported by
    // name.
    Load({{"en.json", R"({"play": "Play"})"}, {"de.json", R"({})"}});
    EXPECT_TRUE(Has("lang/de.json: play: missing"));
}

TEST(ShippedLanguageFiles, EveryLanguageHasEveryTextWithItsPlaceholders) {
    std::vector<std::string> problems;
    const auto texts = LanguageFiles::Load(CATNOOK_CONTENT_DIR, problems);
    // The message after << is evaluated only on failure, so front() is never called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_EQ(texts.size(), LanguageManager::kLanguages.size());
    for (const auto& [code, table] : texts) EXPECT_EQ(table.size(), texts.at("en").size()) << code;
}

// A tiny table of the game's own: the menu's Play button and a template.
GameHarness::Options WithTexts(std::vector<std::pair<std::string, std::string>> prefs = {}) {
    GameContent content = GameContent::BuiltIn();
    content.texts = {{"en", {{"play", "Play"}, {"level", "Level {1}"}}},
                     {"de", {{"play", "Spielen"}, {"level", "Level {1}"}}},
                     {"fr", {{"play", "Jouer"}, {"level", "Niveau {1}"}}}};
    // Stores the first tutorial as completed, since the tests using these options wait for the
    // game to reach the menu.
    prefs.emplace_back("FirstInTutorialSaves", R"({"isCompleted":true})");
    return {.content = content, .prefs = prefs};
}

class RunningLanguage : public ::testing::Test {
protected:
    void DeviceSpeaks(const char* code) {
        // Answers the localization SDK's call for the device language with the given code. The
        // lambda outlives this call and holds only the pointer, so pass a string literal.
        engine::NativeBridge::RegisterStatic(vantorell::VantorellLocalization::kLocaleClass, "getLanguage",
                                             [code](const std::vector<engine::NativeValue>&) {
                                                 return engine::NativeValue{std::string(code)};
                                             });
    }
    // Returns what a label displays for an English text. The label is given no language, so the
    // result follows the one in force at that moment.
    static std::string Shown(const std::string& text) {
        engine::Label label;
        label.text = text;
        return label.Shown();
    }
};

TEST_F(RunningLanguage, FollowsTheDeviceUntilThePlayerPicksOneThenKeepsThePick) {
    {
        GameHarness game(WithTexts());
        ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 5));
        EXPECT_EQ(LanguageManager::InForce(), "en") << "a device whose language cannot be read";
        DeviceSpeaks("de");
        // The device's new answer takes effect through this call: the language in force goes from
        // "en" to "de".
        game.Project<LanguageManager>()->Initialize();
        EXPECT_EQ(LanguageManager::InForce(), "de");
        EXPECT_EQ(Shown("Play"), "Spielen");
        // A text with no entry in the table is displayed as it was set.
        EXPECT_EQ(Shown("Something else"), "Something else");
        // A configuration applied later puts the SDK back on the device's language; the game's stands.
        game.Project<LanguageManager>()->SetLanguage("fr");
        vantorell::VantorellLocalization::Setup({});
        EXPECT_EQ(Shown("Play"), "Jouer");
        // "Level 4" matches the template "Level {1}" with the value 4, which then fills the French
        // "Niveau {1}".
        EXPECT_EQ(Shown("Level 4"), "Niveau 4");
        EXPECT_EQ(game.prefs().GetString(LanguageManager::kSaveKey, ""), R"({"language":"fr"})");
    }
}

TEST_F(RunningLanguage, AStoredUnknownLanguageOrOneWithoutTextsFallsBackSafely) {
    GameHarness game(WithTexts({{LanguageManager::kSaveKey, R"({"language":"xx"})"}}));
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 5));
    DeviceSpeaks("pl");  // the game speaks Polish, but this table has no Polish
    game.Project<LanguageManager>()->Initialize();
    // Neither source gives a usable language: "xx" is unknown and "pl" has no table here, so
    // English is used.
    EXPECT_EQ(LanguageManager::InForce(), "en");
    EXPECT_EQ(Shown("Play"), "Play");
    // The stored record is left as it was until the player picks a language.
    EXPECT_EQ(game.prefs().GetString(LanguageManager::kSaveKey, ""), R"({"language":"xx"})");
}

}  // namespace
}  // namespace catnook
