#pragma once
// The language the game speaks: one of the nine it ships texts for. At first it follows the
// device's language (English when the game has no texts for it); once the player picks one in
// the settings it is saved under "LanguageSaves" and kept. The texts go into the publisher SDK's
// localization table as its shipped table, and every label shows its English text through it in
// the language in force, numbers in that language's form. A change takes effect at once.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/json/Field.h"
#include "engine/object/Component.h"
#include "game/Systems/LanguageSystem/TextTranslator.h"
#include "sdk/Vantorell/Vantorell.h"

namespace catnook {

class SLS;

class LanguageManager : public engine::Component {
public:
    static constexpr const char* kSaveKey = "LanguageSaves";
    static constexpr const char* kEnglish = "en";

    struct Language {
        // The content file's name and the language's locale.
        const char* code;
        // As the language names itself, on the settings row.
        const char* name;
        vantorell::VantorellLanguages sdk;
    };
    static constexpr std::array<Language, 9> kLanguages{{
        {"en", "English", vantorell::VantorellLanguages::English},
        {"de", "Deutsch", vantorell::VantorellLanguages::German},
        {"es", "Español", vantorell::VantorellLanguages::Spanish},
        {"fr", "Français", vantorell::VantorellLanguages::French},
        {"it", "Italiano", vantorell::VantorellLanguages::Italian},
        {"pt-BR", "Português", vantorell::VantorellLanguages::Portuguese},
        {"pl", "Polski", vantorell::VantorellLanguages::Polish},
        {"tr", "Türkçe", vantorell::VantorellLanguages::Turkish},
        {"ru", "Русский", vantorell::VantorellLanguages::Russian},
    }};

    struct SaveData {
        // A code of kLanguages; empty until the player picks one.
        std::string language;
        CATNOOK_FIELDS(SaveData, language)
    };

    // language code → key → text, as the content folder read them; English is the source.
    std::map<std::string, std::map<std::string, std::string>> texts;

    void Construct(SLS* sls);
    // Reads the record, hands the texts to the SDK and shows the chosen (or the device's) language.
    void Initialize();
    void OnDestroy() override;

    // Saves the player's choice and shows it at once; an unknown code is logged and ignored.
    void SetLanguage(const std::string& code);
    const Language& Current() const { return *current_; }
    // The language after the current one, round the list.
    const Language& Next() const;
    engine::Sink<> OnChanged{onChanged_};

    // A label's text in the current language: itself when the table does not know it.
    std::string Translate(const std::string& text) const;
    // An integer in the language's form ("12 345" in French); other text as it is.
    static std::string FormatNumber(const std::string& value, const std::string& code);

    // The code in force, "en" until a manager initialises (the run report reads it).
    static const std::string& InForce();
    static const Language* Find(std::string_view code);
    static void ResetStatics();

private:
    void Apply(const Language& language);

    SLS* sls_ = nullptr;
    SaveData saveData_;
    const Language* current_ = &kLanguages[0];
    std::optional<TextTranslator> translator_;
    engine::Event<> onChanged_;
    engine::Subscription setup_;
};

}  // namespace catnook
