/*
 * Turns a JSON text, or single key and value pairs, into the settings of a simulated attribution
 * SDK. Load reads the file and hands its text to Read, which starts from the defaults and passes
 * the values on as text to Set, where keys are matched and numbers checked. A refused value leaves
 * its field as it was and becomes an entry in the problem list, which Load writes to the log under
 * the file's name.
 */
#include "outside/attribution/SimulatedAttributionSettings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/json/JsonText.h"
#include "outside/SettingNumber.h"

namespace catnook::outside {

// Looks the key up among the text fields first, then among the numeric ones, and works through a
// pointer to the field found. A number is stored after its checks, so a refused one changes
// nothing.
bool SimulatedAttributionSettings::Set(std::string_view key, std::string_view value, std::string& error) {
    auto& r = record;
    std::string* text = key == "adid"                ? &r.adid
                        : key == "network"           ? &r.network
                        : key == "adgroup"           ? &r.adgroup
                        : key == "campaign"          ? &r.campaign
                        : key == "creative"          ? &r.creative
                        : key == "clickLabel"        ? &r.clickLabel
                        : key == "trackerName"       ? &r.trackerName
                        : key == "trackerToken"      ? &r.trackerToken
                        : key == "costType"          ? &r.costType
                        : key == "costCurrency"      ? &r.costCurrency
                        : key == "fbInstallReferrer" ? &r.fbInstallReferrer
                                                     : nullptr;
    if (text) {
        *text = value;
        return true;
    }
    double* number = key == "costAmount"         ? &r.costAmount
                     : key == "attributionDelay" ? &attributionDelay
                     : key == "adidDelay"        ? &adidDelay
                                                 : nullptr;
    if (!number) {
        error = fmt::format("unknown attribution setting '{}'", key);
        return false;
    }
    const auto parsed = SettingNumber::Parse(value);
    // The bounds differ by key: adidDelay must lie from 0 to 3600, attributionDelay may also be
    // negative because that means never, and costAmount takes whatever finite number was parsed.
    // So -1 passes for attributionDelay and is refused for adidDelay.
    if (!parsed || (key == "adidDelay" && *parsed < 0) || (key != "costAmount" && *parsed > 3600)) {
        error = fmt::format("{}: '{}' is not a usable number", key, value);
        return false;
    }
    *number = *parsed;
    return true;
}

SimulatedAttributionSettings SimulatedAttributionSettings::Read(std::string_view text,
                                                                std::vector<std::string>& problems) {
    SimulatedAttributionSettings settings;
    engine::json::JsonText::Error failure;
    const auto parsed = engine::json::JsonText::Parse(text, failure);
    if (!parsed || !parsed->is_object()) {
        problems.push_back(parsed ? "not a JSON object; using the defaults"
                                  : fmt::format("not valid JSON ({}); using the defaults", failure.message));
        return settings;
    }
    auto apply = [&](const std::string& key, const nlohmann::ordered_json& value) {
        std::string error;
        // Set takes text, so a JSON number is printed back first: 2.5 and "2.5" both arrive as the
        // text 2.5.
        const std::string given = value.is_string()   ? value.get<std::string>()
                                  : value.is_number() ? value.dump()
                                                      : std::string("?");
        if (!settings.Set(key, given, error)) problems.push_back(error + "; kept the default");
    };
    // Fields inside record and keys beside it go through the same Set in the order of the file, so
    // when both name one field, the later one wins.
    for (const auto& [key, value] : parsed->items()) {
        if (key != "record")
            apply(key, value);
        else if (value.is_object())
            for (const auto& [field, fieldValue] : value.items()) apply(field, fieldValue);
        else
            problems.push_back("record: not an object; kept the default");
    }
    return settings;
}

SimulatedAttributionSettings SimulatedAttributionSettings::Load(const std::filesystem::path& file) {
    const auto read = engine::TextFile::Read(file);
    if (read.outcome == engine::TextFile::Outcome::Missing) return {};
    if (read.outcome == engine::TextFile::Outcome::Unreadable) {
        engine::Log::Format(engine::LogLevel::Error,
                            "Attribution: {} cannot be read ({}); using the defaults", file.string(),
                            read.reason);
        return {};
    }
    std::vector<std::string> problems;
    auto settings = Read(read.text, problems);
    for (const auto& problem : problems)
        engine::Log::Format(engine::LogLevel::Error, "Attribution: {}: {}", file.string(), problem);
    return settings;
}

}  // namespace catnook::outside
