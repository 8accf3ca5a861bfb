// The SDK's text table: the language the device selects, lookups with placeholders and escapes,
// the table from the remote configuration, and the label that shows a key.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/bridge/NativeBridge.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Label.h"
#include "sdk/Vantorell/Localization/VantorellLocalization.h"
#include "sdk/Vantorell/Localization/VantorellLocalizationText.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "tests/sdk/SdkFixture.h"

namespace vantorell {
namespace {

using L = VantorellLanguages;

// Builds a row of the table. A language left out has no text at all, which makes lookups fall
// back, as the tests below rely on.
LocalizationData Row(std::string code, std::optional<std::string> en, std::optional<std::string> de = {},
                     std::optional<std::string> zh = {}, std::optional<std::string> hi = {}) {
    LocalizationData row;
    row.code = std::move(code);
    row.en = std::move(en);
    row.de = std::move(de);
    row.zh = std::move(zh);
    row.hi = std::move(hi);
    return row;
}

class Localization : public testing::SdkTest {
protected:
    // The device's locale as the native side reports it; unset: it cannot be read.
    void DeviceLocale(std::optional<std::string> code) {
        // The answer is captured by copy because the handler is called after this function has
        // returned. Setup takes its language from this answer, so DeviceLocale must come before
        // Setup.
        engine::NativeBridge::RegisterStatic(VantorellLocalization::kLocaleClass, "getLanguage",
                                             [code](const std::vector<engine::NativeValue>&) {
                                                 return code ? engine::NativeValue{*code}
                                                             : engine::NativeValue{};
                                             });
    }
};

// Covers three outcomes besides a direct match: an unlisted locale becomes English silently,
// Polish and Hungarian become English with a warning, and an unreadable locale becomes English
// with an error.
TEST_F(Localization, TheDeviceLanguageSelectsTheTableLanguage) {
    struct Case {
        std::optional<std::string> locale;
        L language;
        const char* warning;  // "" for none
        bool error;
    } cases[] = {
        {"de", L::German, "", false},
        {"zh", L::Chinese, "", false},
        // A Hindi device reports no system language of its own; its locale code decides.
        {"hi", L::Hindi, "", false},
        {"sw", L::English, "", false},
        {"pl", L::English, "Lanugage: Polish is not supported! Changing to English!", false},
        {"hu", L::English, "Lanugage: Hugarian is not supported! Changing to English!", false},
        {std::nullopt, L::English, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.value_or("(unreadable)"));
        // Messages from an earlier row would otherwise be found again: the warning for "hu" would
        // fail the unreadable row, which expects none.
        log.Clear();
        DeviceLocale(c.locale);
        VantorellLocalization::OverrideLanguage(L::French);  // replaced by the device's language
        VantorellLocalization::Setup({});
        EXPECT_EQ(VantorellLocalization::statics.currentLanguage, c.language);
        // An empty warning in the table means that no such warning may be logged, so the presence
        // of one is compared, not only its wording.
        EXPECT_EQ(log.Has(engine::LogLevel::Warning, "is not supported!"), *c.warning != '\0');
        if (*c.warning) {
            EXPECT_TRUE(log.Has(engine::LogLevel::Warning, c.warning));
        }
        EXPECT_EQ(log.Has(engine::LogLevel::Error, "language could not be read"), c.error);
    }
}

TEST_F(Localization, LookupsFillPlaceholdersAndWriteOutEscapes) {
    DeviceLocale("en");
    // In these raw strings \n and \t are a backslash and a letter, as a configuration could carry
    // them. The expected values below hold the real line break and tab, so the lookup has to do
    // the conversion.
    VantorellLocalization::Setup({Row("two", R"({1}\n{2})"), Row("tab", R"({1}\t{1}!)"),
                                  Row("five", "{1}{2}{3}{4}{5}{6}"), Row("plain", "No cats here")});
    struct Case {
        const char* key;
        std::vector<std::optional<std::string>> values;
        // A placeholder without a value stays in the text as it is: "two" with only "A" keeps {2},
        // and an empty first value keeps {1}. A repeated placeholder is filled each time, and {6}
        // remains because a lookup takes five values.
        std::string expected;
    } cases[] = {
        {"two", {"A"}, "A\n{2}"},
        {"two", {"A", "B"}, "A\nB"},
        {"two", {std::nullopt, "B"}, "{1}\nB"},
        {"tab", {"x"}, "x\tx!"},
        {"five", {"1", "2", "3", "4", "5"}, "12345{6}"},
        {"plain", {}, "No cats here"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        auto v = c.values;
        // Fills the missing values with empty optionals, so that all five arguments can be passed
        // whatever the row gives.
        v.resize(5);
        EXPECT_EQ(VantorellManager::GetLocalizedText(c.key, v[0], v[1], v[2], v[3], v[4]), c.expected);
        EXPECT_FALSE(VantorellLocalization::statics.keyNotFound);
    }
    // An unknown key comes back inside a visible marker and sets keyNotFound, which the successful
    // lookups above left false.
    EXPECT_EQ(VantorellLocalization::GetLocalizedText("missing"), "NOT FOUND[missing]");
    EXPECT_TRUE(VantorellLocalization::statics.keyNotFound);
    EXPECT_TRUE(VantorellLocalization::NoLocalizationKey("missing"));
    EXPECT_FALSE(VantorellLocalization::NoLocalizationKey("plain"));
}

// Two rows share the key "hello" to show that the later one replaces the earlier whole, without
// merging their languages.
TEST_F(Localization, LanguagesFallBackToEnglishAndTheLastRowWins) {
    DeviceLocale("de");
    VantorellLocalization::Setup({Row("hello", "Hello", "Hallo", "Ni hao"), Row("only_en", "Only English"),
                                  Row("hello", "Hi", "Servus"),
                                  Row("no_english", std::nullopt, "Nur Deutsch")});
    EXPECT_EQ(VantorellLocalization::GetLocalizedText("hello"), "Servus");
    EXPECT_EQ(VantorellLocalization::GetLocalizedText("only_en"), "Only English");
    VantorellManager::OverrideLanguage(L::ChineseTraditional);
    // The earlier row had "Ni hao", but it is gone, so Chinese falls back to the later row's
    // English, "Hi".
    EXPECT_EQ(VantorellLocalization::GetLocalizedText("hello"), "Hi") << "the later row has no zh text";
    VantorellManager::OverrideLanguage(L::Polish);  // unchecked: the table has no Polish
    EXPECT_EQ(VantorellLocalization::GetLocalizedText("hello"), "Hi");
    // The fallback goes to English only. The row has a German text, but with Polish selected and
    // no English it counts as not found.
    EXPECT_EQ(VantorellLocalization::GetLocalizedText("no_english"), "NOT FOUND[no_english]");
    EXPECT_TRUE(VantorellLocalization::statics.keyNotFound);
}

// The app's shipped table answers what the configuration lacks, in any language (Polish too),
// outlives every configuration, and gives way to a configuration row of the same key.
TEST_F(Localization, TheShippedTableFillsInAndOutlivesConfigurations) {
    DeviceLocale("de");
    // "play" has no German and "level" no Polish, so the lookups below must pick the right table
    // first and then the right language in it.
    VantorellLocalization::SetShippedTexts(
        {{"play", {{L::English, "Play"}, {L::Polish, "Graj"}}},
         {"level", {{L::English, "Level {1}"}, {L::German, "Stufe {1}"}}}});
    int setups = 0;
    const auto counted = VantorellLocalization::OnSetup().Subscribe([&] { ++setups; });
    VantorellLocalization::Setup({Row("play", "Go", "Los")});
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(VantorellLocalization::GetLocalizedText("play"), "Los") << "the configuration's row wins";
    // The configuration has no "level", so the shipped German text answers, and its placeholder is
    // filled in the same way: "Stufe {1}" with 3 gives "Stufe 3".
    EXPECT_EQ(VantorellLocalization::GetLocalizedText("level", "3"), "Stufe 3");
    // A key found only in the shipped table still counts as present.
    EXPECT_FALSE(VantorellLocalization::NoLocalizationKey("level"));
    VantorellManager::OverrideLanguage(L::Polish);
    EXPECT_EQ(VantorellLocalization::GetLocalizedText("level", "3"), "Level 3")
        << "English where Polish is missing";
    // An empty configuration drops the "Los" row but leaves the shipped table in place. Setup also
    // selects the device's language again, which is why Polish has to be set once more below.
    VantorellLocalization::Setup({});
    EXPECT_EQ(setups, 2);
    VantorellManager::OverrideLanguage(L::Polish);
    // With the configuration's row gone, the shipped Polish text is reached.
    EXPECT_EQ(VantorellLocalization::GetLocalizedText("play"), "Graj");
    EXPECT_FALSE(VantorellLocalization::statics.keyNotFound);
}

TEST_F(Localization, TheTableComesWithTheRemoteConfiguration) {
    DeviceLocale("fr");
    // Must be served before StartSdk, which fills the table from it. This test makes no Setup call
    // of its own.
    ServeConfig(
        R"({"localization":[{"code":"greet","en":"Hello {1}","fr":"Bonjour {1}","zh":"Ni hao {1}"}]})");
    StartSdk();
    EXPECT_EQ(VantorellManager::GetLocalizedText("greet", "Mia"), "Bonjour Mia");
    // Simplified Chinese reads the zh text, the same one that Traditional Chinese looks for in the
    // fallback test above.
    VantorellManager::OverrideLanguage(L::ChineseSimplified);
    EXPECT_EQ(VantorellManager::GetLocalizedText("greet", "Mia"), "Ni hao Mia");
}

// When the key is missing, the label's own text stays but still goes through the transformation,
// so "Designed" is shown as "DESIGNED" and not as the not-found marker.
TEST_F(Localization, TheLabelShowsItsKeysTextOrKeepsItsOwn) {
    DeviceLocale("en");
    VantorellLocalization::Setup({Row("title", "Cozy Cats")});
    struct Case {
        const char* key;
        TextTransformation transformation;
        const char* shown;
    } cases[] = {
        {"title", TextTransformation::AsIs, "Cozy Cats"},
        {"title", TextTransformation::ToUpper, "COZY CATS"},
        {"title", TextTransformation::ToLower, "cozy cats"},
        {"missing", TextTransformation::ToUpper, "DESIGNED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        auto& object = engine::GameObject::CreateUI("label");
        auto& label = object.AddComponent<engine::Label>();
        label.text = "Designed";
        auto& text = object.AddComponent<VantorellLocalizationText>();
        // The key and the transformation are set before the step, during which the component
        // writes its text into the label on the same object.
        text.key = c.key;
        text.textTransformation = c.transformation;
        Step();
        EXPECT_EQ(label.text, c.shown);
    }
    // Without a label beside it the component has nowhere to write, and it logs an error.
    auto& bare = engine::GameObject::CreateUI("bare");
    bare.AddComponent<VantorellLocalizationText>().key = "title";
    Step();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "No Text component attached!!"));
}

// Letter case follows Unicode and the rules of the player's language, not only ASCII.
TEST_F(Localization, TheLabelChangesLetterCaseByItsLanguage) {
    struct Case {
        const char* locale;
        TextTransformation transformation;
        const char* designed;
        const char* shown;
    } cases[] = {
        {"ru", TextTransformation::ToUpper, "кошки", "КОШКИ"},
        {"ru", TextTransformation::ToLower, "КОШКИ", "кошки"},
        {"de", TextTransformation::ToUpper, "über die straße", "ÜBER DIE STRASSE"},
        {"de", TextTransformation::ToLower, "ÜBER", "über"},
        {"fr", TextTransformation::ToUpper, "thé à la crème", "THÉ À LA CRÈME"},
        {"fr", TextTransformation::ToLower, "ÉTÉ", "été"},
        // Turkish keeps dotted and dotless i apart; English does not have them.
        {"tr", TextTransformation::ToUpper, "istanbul ılık", "İSTANBUL ILIK"},
        {"tr", TextTransformation::ToLower, "İSTANBUL ILIK", "istanbul ılık"},
        {"en", TextTransformation::ToUpper, "istanbul", "ISTANBUL"},
        {"en", TextTransformation::ToLower, "ISTANBUL", "istanbul"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.designed);
        DeviceLocale(c.locale);
        // Follows DeviceLocale in each row, because the language that decides the letter case is
        // chosen here.
        VantorellLocalization::Setup({Row("title", "Cozy Cats")});
        // Each row gets a new label, since the one before already holds changed text.
        auto& object = engine::GameObject::CreateUI("label");
        auto& label = object.AddComponent<engine::Label>();
        label.text = c.designed;
        auto& text = object.AddComponent<VantorellLocalizationText>();
        // This key is not in the table, so the label keeps its designed text and the row tests the
        // change of case alone.
        text.key = "missing";
        text.textTransformation = c.transformation;
        Step();
        EXPECT_EQ(label.text, c.shown);
    }
}

}  // namespace
}  // namespace vantorell
