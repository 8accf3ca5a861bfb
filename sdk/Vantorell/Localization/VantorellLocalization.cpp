/*
 * Chooses the player's language and turns text keys into finished texts. Setup reads the device
 * language, narrows it to a supported one, rebuilds the configuration's table and then notifies
 * its listeners. GetLocalizedText picks a row from that table or from the app's shipped one, falls
 * back to English within the row, and fills in the values. Language, both tables and the
 * keyNotFound flag live in the shared statics, so each Setup or override affects all later
 * lookups.
 */
#include "sdk/Vantorell/Localization/VantorellLocalization.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/bridge/NativeBridge.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace vantorell {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not expanded again. The searched text must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string VantorellLocalization::GetNativeSystemLanguage() {
    const engine::NativeValue code = engine::NativeBridge::CallStatic(kLocaleClass, "getLanguage");
    if (const auto* text = std::get_if<std::string>(&code)) return *text;
    engine::Log::Error("Vantorell: the device's language could not be read from its locale");
    return "";
}

VantorellLanguages VantorellLocalization::SystemLanguage() {
    const engine::NativeValue code = engine::NativeBridge::CallStatic(kLocaleClass, "getLanguage");
    const auto* text = std::get_if<std::string>(&code);
    // Unlike GetNativeSystemLanguage, an unreadable locale is not logged here; it becomes Unknown,
    // and Setup's second read then logs it.
    return text ? SystemLanguageOfCode(*text) : VantorellLanguages::Unknown;
}

void VantorellLocalization::Setup(const std::vector<LocalizationData>& localizationDatas) {
    auto& s = statics;
    s.localizationTexts.clear();
    s.currentLanguage = SystemLanguage();
    // Unknown covers both Hindi and codes without a number, so the raw code is read again to tell
    // them apart: "hi" becomes Hindi, anything else English. A device set to "pl" is recognised as
    // Polish and falls to English in the supported check below.
    if (s.currentLanguage == VantorellLanguages::Unknown)
        s.currentLanguage =
            GetNativeSystemLanguage() == "hi" ? VantorellLanguages::Hindi : VantorellLanguages::English;
    if (std::ranges::find(s.supportedLanguages, s.currentLanguage) == s.supportedLanguages.end()) {
        engine::Log::Format(engine::LogLevel::Warning, "Lanugage: {} is not supported! Changing to English!",
                            LanguageName(s.currentLanguage));
        s.currentLanguage = VantorellLanguages::English;
    }
    using L = VantorellLanguages;
    for (const auto& data : localizationDatas) {
        // The single zh column serves all three Chinese values. The pointers refer to the current
        // data row and are used within this iteration.
        const std::array<std::pair<L, const std::optional<std::string>*>, 15> columns{{
            {L::Arabic, &data.ar},
            {L::German, &data.de},
            {L::English, &data.en},
            {L::French, &data.fr},
            {L::Italian, &data.it},
            {L::Japanese, &data.jp},
            {L::Korean, &data.ko},
            {L::Portuguese, &data.pt},
            {L::Russian, &data.ru},
            {L::Spanish, &data.sp},
            {L::Turkish, &data.tr},
            {L::Chinese, &data.zh},
            {L::ChineseTraditional, &data.zh},
            {L::ChineseSimplified, &data.zh},
            {L::Hindi, &data.hi},
        }};
        // The row is created even if all its columns are empty, and NoLocalizationKey then counts
        // the key as known. Clearing it makes a repeated code replace the earlier row whole, not
        // merge with it.
        auto& row = s.localizationTexts[data.code];
        row.clear();
        for (const auto& [language, text] : columns)
            if (*text) row.emplace(language, **text);
    }
    // Raised last, so listeners find the table filled and can override the language without Setup
    // undoing it.
    setupDone_.Invoke();
}

bool VantorellLocalization::NoLocalizationKey(const std::string& key) {
    return !statics.localizationTexts.contains(key) && !statics.shippedTexts.contains(key);
}

void VantorellLocalization::SetShippedTexts(LocalizationRows rows) {
    statics.shippedTexts = std::move(rows);
}

void VantorellLocalization::OverrideLanguage(VantorellLanguages language) {
    statics.currentLanguage = language;
}

std::string VantorellLocalization::GetLocalizedText(const std::string& key,
                                                    const std::optional<std::string>& val1,
                                                    const std::optional<std::string>& val2,
                                                    const std::optional<std::string>& val3,
                                                    const std::optional<std::string>& val4,
                                                    const std::optional<std::string>& val5) {
    auto& s = statics;
    // Reset on every call, so the flag describes the latest lookup alone.
    s.keyNotFound = false;
    const std::map<VantorellLanguages, std::string>* texts = nullptr;
    // A configuration row hides the shipped row entirely: if it has just English and the player
    // reads French, the result is the English text even when the shipped row has a French one.
    if (const auto row = s.localizationTexts.find(key); row != s.localizationTexts.end())
        texts = &row->second;
    else if (const auto shipped = s.shippedTexts.find(key); shipped != s.shippedTexts.end())
        texts = &shipped->second;
    auto text = texts ? texts->find(s.currentLanguage) : decltype(texts->end()){};
    if (texts && text == texts->end()) text = texts->find(VantorellLanguages::English);
    // A row without even an English text is as good as no row: the caller shows its own text.
    if (!texts || text == texts->end()) {
        s.keyNotFound = true;
        return "NOT FOUND[" + key + "]";
    }
    std::string result = text->second;
    const std::array<const std::optional<std::string>*, 5> values{&val1, &val2, &val3, &val4, &val5};
    // Placeholders count from 1, so i = 0 fills {1}. With "Level {1} of {2}" and just val1 = "3",
    // the result is "Level 3 of {2}".
    for (std::size_t i = 0; i < values.size(); ++i)
        if (*values[i]) ReplaceAll(result, "{" + std::to_string(i + 1) + "}", **values[i]);
    // Turns a backslash followed by n or t into the real control character. It runs after the
    // values are filled in, so it applies to them too.
    ReplaceAll(result, "\\n", "\n");
    ReplaceAll(result, "\\t", "\t");
    return result;
}

namespace {
// Registers the reset during static initialization; the constant exists for that side effect. The
// reset also drops the shipped texts and any language override, but not the listeners of
// setupDone_, which lies outside statics.
[[maybe_unused]] const bool kStaticsRegistered = engine::ProcessState::Register(
    engine::ProcessState::Layer::Sdk, [] { VantorellLocalization::ResetStatics(); });
}  // namespace

}  // namespace vantorell
