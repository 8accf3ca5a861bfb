// The game in each of its languages on the real binary: the device's locale picks the language at
// the first start, the bot plays a level in it (it finds buttons by name and reads no language),
// and the settings' language row changes it at once and for the next start.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/CatnookProcess.h"
#include "tests/app/ServedContent.h"
#include "tests/support/TempFolder.h"

namespace catnook::app::test {
namespace {

namespace fs = std::filesystem;

// Launches the game under different LANG values and reads the outcome from its JSON reports: the
// language code, the texts on screen and the stored prefs. Each data folder is first filled with
// saves that put the player past the tutorial. One test gives every locale a folder of its own, so
// each launch is a first start; the other reuses one folder across two launches to show that a
// stored choice beats the locale.
class AppLanguageRunTest : public ::testing::Test {
protected:
    // Each distinct name gives a separate save. The check inside is EXPECT because GoogleTest's
    // ASSERT macros need a function returning void.
    fs::path Data(const std::string& name) {
        const fs::path data = sandbox_.Path() / name;
        for (const auto& [key, value] :
             {std::pair{"FirstInTutorialSaves", R"({"isCompleted":true})"},
              std::pair{"ProggressionSaves",
                        R"({"currentSettingIndex":0,"currentLevelIndex":1,"currentSumLevelIndex":1})"}}) {
            const ProcessResult r = catnook_.Run({"--data-dir", data.string(), "prefs", "set", key, value});
            EXPECT_EQ(r.exitCode, 0) << r.err;
        }
        return data;
    }
    // An unreadable file yields a discarded value; at() on it then throws, which GoogleTest
    // reports as a failure.
    static nlohmann::json Read(const fs::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    }
    // Compares whole entries, so "Play" is not found inside a longer text.
    static bool Shows(const nlohmann::json& report, const std::string& text) {
        for (const auto& shown : report.at("texts"))
            if (shown == text) return true;
        return false;
    }

    engine::test::TempFolder sandbox_;
    ServedContent served_{sandbox_.Path()};
    CatnookProcess catnook_{sandbox_.Path()};
};

TEST_F(AppLanguageRunTest, TheBotWinsALevelInEveryLanguageTheLocaleGives) {
    // C.UTF-8 names no language and must give English. Portuguese alone keeps its region, and its
    // code has a hyphen where the locale has an underscore.
    const struct {
        const char* locale;
        const char* code;
        const char* play;
    } cases[] = {
        {"C.UTF-8", "en", "Play"},      {"de_DE.UTF-8", "de", "Spielen"}, {"es_ES.UTF-8", "es", "Jugar"},
        {"fr_FR.UTF-8", "fr", "Jouer"}, {"it_IT.UTF-8", "it", "Gioca"},   {"pt_BR.UTF-8", "pt-BR", "Jogar"},
        {"pl_PL.UTF-8", "pl", "Graj"},  {"tr_TR.UTF-8", "tr", "Oyna"},    {"ru_RU.UTF-8", "ru", "Играть"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        catnook_.SetEnv("LANG", c.locale);
        const fs::path data = Data(c.code);
        const fs::path bot = sandbox_.Path() / (std::string(c.code) + "-bot.json");
        const fs::path report = sandbox_.Path() / (std::string(c.code) + "-report.json");
        const ProcessResult r =
            catnook_.Run({"--headless", "--bot", "--content-dir", served_.Folder().string(), "--data-dir",
                          data.string(), "--bot-report", bot.string(), "--report", report.string(),
                          "--bot-levels", "1", "--seconds", "2000"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const auto levels = Read(bot).at("levels");
        // Fatal, because levels is const and indexing an empty const array below would be
        // undefined behaviour.
        ASSERT_EQ(levels.size(), 1u);
        EXPECT_TRUE(levels[0].at("won").get<bool>());
        const auto shown = Read(report);
        EXPECT_EQ(shown.at("language"), c.code);
        // The code alone could be right while the labels stay untranslated, so a word on screen is
        // checked too.
        EXPECT_TRUE(Shows(shown, c.play)) << shown.at("texts");
    }
}

TEST_F(AppLanguageRunTest, TheSettingsRowChangesTheLanguageAtOnceAndKeepsIt) {
    catnook_.SetEnv("LANG", "de_DE.UTF-8");
    const fs::path data = Data("data");
    const fs::path script = sandbox_.Path() / "language.txt";
    // One press moves the row one step, from German to Spanish. The run ends at 4, a second after
    // it, with the settings window still open for the text checks below.
    std::ofstream(script) << "at 2 press menuSettingsUI/openButton\nat 3 press languageButton\n";
    const fs::path report = sandbox_.Path() / "report.json";
    ProcessResult r =
        catnook_.Run({"--headless", "--content-dir", served_.Folder().string(), "--data-dir", data.string(),
                      "--script", script.string(), "--seconds", "4", "--report", report.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto shown = Read(report);
    // German, then the next language of the row: Spanish.
    EXPECT_EQ(shown.at("language"), "es");
    EXPECT_TRUE(Shows(shown, "Ajustes")) << shown.at("texts");
    EXPECT_TRUE(Shows(shown, "Español"));
    EXPECT_EQ(shown.at("prefs").at("LanguageSaves"), R"({"language":"es"})");

    // The choice outlasts the device's locale.
    catnook_.SetEnv("LANG", "fr_FR.UTF-8");
    // Same data folder but no script, so Spanish can only come from the save; a locale that won
    // would show as "fr".
    r = catnook_.Run({"--headless", "--content-dir", served_.Folder().string(), "--data-dir", data.string(),
                      "--seconds", "2", "--report", report.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    shown = Read(report);
    EXPECT_EQ(shown.at("language"), "es");
    EXPECT_TRUE(Shows(shown, "Jugar")) << shown.at("texts");
}

}  // namespace
}  // namespace catnook::app::test
