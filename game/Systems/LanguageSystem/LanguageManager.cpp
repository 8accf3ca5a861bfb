/*
 * Chooses the game's language and translates English texts as they are displayed. Initialize takes
 * the stored code, else the device's language, else the first of kLanguages, gives the shipped
 * texts to the localization SDK and installs Translate as the text hook. Apply puts a language in
 * force, both at the start and from SetLanguage. Translate matches an English text to its key and
 * values, then asks the SDK for that key.
 */
#include "game/Systems/LanguageSystem/LanguageManager.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/TextTranslation.h"
#include "game/Systems/SaveLoadSystem/SLS.h"

namespace catnook {

namespace {
std::string inForce = LanguageManager::kEnglish;

// Registers the reset because inForce belongs to the process and outlives any one manager.
[[maybe_unused]] const bool kStaticsRegistered =
    engine::ProcessState::Register(engine::ProcessState::Layer::Game, &LanguageManager::ResetStatics);

bool IsInteger(const std::string& value) {
    const std::size_t digits = value.starts_with('-') ? 1 : 0;
    // An empty text or a lone minus sign fails the first test. The limit of 15 digits keeps
    // std::stoll in FormatNumber within range, where a longer number could make it throw.
    return value.size() > digits && value.size() - digits <= 15 &&
           std::all_of(value.begin() + static_cast<std::ptrdiff_t>(digits), value.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

const std::string& LanguageManager::InForce() {
    return inForce;
}

void LanguageManager::ResetStatics() {
    inForce = kEnglish;
}

const LanguageManager::Language* LanguageManager::Find(std::string_view code) {
    for (const auto& language : kLanguages)
        if (code == language.code) return &language;
    return nullptr;
}

void LanguageManager::Construct(SLS* sls) {
    sls_ = sls;
}

void LanguageManager::Initialize() {
    if (sls_) sls_->LoadOver(kSaveKey, saveData_);
    const Language* chosen = Find(saveData_.language);
    if (!saveData_.language.empty() && !chosen)
        engine::Log::Format(
            engine::LogLevel::Error,
            "LanguageManager: stored language \"{}\" is not one of the game's; following the device",
            saveData_.language);
    if (!chosen) {
        const auto device = vantorell::Vantorell::SystemLanguage();
        for (const auto& language : kLanguages)
            if (language.sdk == device) chosen = &language;
    }
    // Texts of a language the content folder could not give are English in the table as well.
    if (chosen && !texts.contains(chosen->code) && texts.contains(kEnglish)) chosen = &kLanguages[0];

    std::map<std::string, std::map<vantorell::VantorellLanguages, std::string>> rows;
    // Turns the tables round, from language then key to key then language. Codes that Find does
    // not know are dropped.
    for (const auto& [code, table] : texts)
        if (const Language* language = Find(code))
            for (const auto& [key, text] : table) rows[key][language->sdk] = text;
    vantorell::Vantorell::SetShippedTexts(std::move(rows));
    // Without an English table translator_ stays empty, and Translate returns each text as it
    // came.
    if (const auto english = texts.find(kEnglish); english != texts.end())
        translator_.emplace(english->second);

    // A configuration applied later puts the device's language back: the game's choice stands.
    setup_ = vantorell::Vantorell::OnLocalizationSetup().Subscribe([this] { Apply(*current_); });
    engine::TextTranslation::Install([this](const std::string& text) { return Translate(text); });
    // Comes last so that the texts, translator and hook are in place when Apply announces the
    // change.
    Apply(chosen ? *chosen : kLanguages[0]);
}

void LanguageManager::OnDestroy() {
    // Both callbacks capture this, so they have to be let go before the manager is gone.
    setup_.Reset();
    engine::TextTranslation::Install({});
}

void LanguageManager::SetLanguage(const std::string& code) {
    const Language* language = Find(code);
    if (!language) {
        engine::Log::Format(engine::LogLevel::Error, "LanguageManager: no language \"{}\"", code);
        return;
    }
    saveData_.language = language->code;
    if (sls_) sls_->Save(kSaveKey, saveData_);
    Apply(*language);
    // Apply does not raise this, so listeners are not told of the choice made at the start or of
    // one put back after a configuration.
    onChanged_.Invoke();
}

const LanguageManager::Language& LanguageManager::Next() const {
    // Works only while current_ points into kLanguages, as Apply leaves it. From the last entry
    // the remainder leads back to index 0.
    const auto at = static_cast<std::size_t>(current_ - kLanguages.data());
    return kLanguages[(at + 1) % kLanguages.size()];
}

void LanguageManager::Apply(const Language& language) {
    current_ = &language;
    inForce = language.code;
    vantorell::Vantorell::OverrideLanguage(language.sdk);
    // Follows the changes above, so whatever reacts to it already reads the new language from
    // InForce.
    engine::TextTranslation::Changed();
}

std::string LanguageManager::Translate(const std::string& text) const {
    if (!translator_) return text;
    auto match = translator_->Find(text);
    if (!match) return text;
    // Five slots, as many as GetLocalizedText is given below. Unused ones stay empty and values
    // past the fifth are dropped.
    std::array<std::optional<std::string>, 5> values;
    for (std::size_t i = 0; i < match->values.size() && i < values.size(); ++i) {
        const std::string& value = match->values[i];
        // A value may be a text of its own (a setting's name) or a number.
        const auto inner = translator_->Find(value);
        std::optional<std::string> word;
        // Only a text without values of its own is looked up, so the translation goes one level
        // deep.
        if (inner && inner->values.empty()) word = vantorell::Vantorell::GetLocalizedText(inner->key);
        values[i] = word ? *word : FormatNumber(value, current_->code);
    }
    return vantorell::Vantorell::GetLocalizedText(match->key, values[0], values[1], values[2], values[3],
                                                  values[4])
        .value_or(text);
}

// Groups digits as the language does: "1500" becomes "1.500" for "de". Anything but a plain
// integer, such as "1.5", comes back unchanged.
std::string LanguageManager::FormatNumber(const std::string& value, const std::string& code) {
    if (!IsInteger(value)) return value;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(code, status);
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
    // One check covers both calls, since ICU functions do nothing when handed a failed status. The
    // plain digits are then shown.
    if (U_FAILURE(status) || !format) return value;
    icu::UnicodeString formatted;
    format->format(static_cast<int64_t>(std::stoll(value)), formatted);
    std::string out;
    formatted.toUTF8String(out);
    return out;
}

}  // namespace catnook
