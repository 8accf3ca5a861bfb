#pragma once
// The SDK's own texts: a table from the remote configuration, one text per language for each
// key, looked up in the player's language (the device's, when the table supports it, else
// English) with placeholders {1}..{5} filled and \n and \t written out. The app may ship a
// table of its own beside it (the game's texts, in any language): a key the configuration lacks
// is looked up there, and a configuration never clears it.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "sdk/Vantorell/Localization/VantorellLanguages.h"
#include "sdk/Vantorell/RemoteConfig/LocalizationData.h"

namespace vantorell {

using LocalizationRows = std::map<std::string, std::map<VantorellLanguages, std::string>>;

struct VantorellLocalizationStatics {
    VantorellLanguages currentLanguage = VantorellLanguages::English;
    LocalizationRows localizationTexts;
    LocalizationRows shippedTexts;
    std::vector<VantorellLanguages> supportedLanguages{VantorellLanguages::Arabic,
                                                       VantorellLanguages::German,
                                                       VantorellLanguages::English,
                                                       VantorellLanguages::French,
                                                       VantorellLanguages::Italian,
                                                       VantorellLanguages::Japanese,
                                                       VantorellLanguages::Korean,
                                                       VantorellLanguages::Portuguese,
                                                       VantorellLanguages::Russian,
                                                       VantorellLanguages::Spanish,
                                                       VantorellLanguages::Turkish,
                                                       VantorellLanguages::Chinese,
                                                       VantorellLanguages::ChineseTraditional,
                                                       VantorellLanguages::ChineseSimplified,
                                                       VantorellLanguages::Hindi};
    bool keyNotFound = false;
};

class VantorellLocalization {
public:
    static constexpr const char* kLocaleClass = "java.util.Locale";

    // Rebuilds the table (a later row with the same code wins) and picks the device language.
    static void Setup(const std::vector<LocalizationData>& localizationDatas);
    // "NOT FOUND[key]" when the table has no text for the key; a missing value leaves its
    // placeholder as it is.
    static std::string GetLocalizedText(const std::string& key, const std::optional<std::string>& val1 = {},
                                        const std::optional<std::string>& val2 = {},
                                        const std::optional<std::string>& val3 = {},
                                        const std::optional<std::string>& val4 = {},
                                        const std::optional<std::string>& val5 = {});
    // True when neither the configuration's table nor the shipped one has the key.
    static bool NoLocalizationKey(const std::string& key);
    // The app's own table, replacing the one shipped before.
    static void SetShippedTexts(LocalizationRows rows);
    // Raised after each Setup: the language is the device's again, for the app to put back its own.
    static engine::Sink<> OnSetup() { return setupDone_.sink(); }
    // Unchecked: a language the table lacks reads the English texts.
    static void OverrideLanguage(VantorellLanguages language);
    // The device locale's language code, "" (logged) when it cannot be read.
    static std::string GetNativeSystemLanguage();
    // The device's system language as the platform numbers it.
    static VantorellLanguages SystemLanguage();

    static inline VantorellLocalizationStatics statics{};
    static void ResetStatics() { statics = VantorellLocalizationStatics{}; }

private:
    static inline engine::Event<> setupDone_;
};

}  // namespace vantorell
