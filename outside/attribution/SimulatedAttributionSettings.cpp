/*
 * Fills the simulated attribution's settings from single key and value texts or from a JSON file.
 * Load starts from the defaults, turns the entries into text and passes them to Set, which picks
 * the field by name and checks numbers. A refused entry is logged and its field stays as it was,
 * so one mistake does not cost the rest of the file.
 */
#include "outside/attribution/SimulatedAttributionSettings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"

namespace catnook::outside {

namespace {

// Empty text gives nothing too, since from_chars finds no number in it.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

// On false, error holds the reason and no field has changed; on true, error is left as it came.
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
    // Text fields take any value, an empty one included, so these keys cannot fail.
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
    const auto parsed = ParseNumber(value);
    // attributionDelay may be negative, which SimulatedAttribution treats as never, but adidDelay
    // may not: -1 passes for the first and fails for the second. Both delays may be at most 3600,
    // while costAmount can be any finite number.
    if (!parsed || (key == "adidDelay" && *parsed < 0) || (key != "costAmount" && *parsed > 3600)) {
        error = fmt::format("{}: '{}' is not a usable number", key, value);
        return false;
    }
    *number = *parsed;
    return true;
}

SimulatedAttributionSettings SimulatedAttributionSettings::Load(const std::filesystem::path& file) {
    SimulatedAttributionSettings settings;
    std::ifstream in(file);
    // A file that cannot be opened is no error: the defaults are returned without a log line.
    if (!in) return settings;
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // either, so the check below covers both cases.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Format(engine::LogLevel::Error,
                            "Attribution: {} is not a JSON object; using the defaults", file.string());
        return settings;
    }
    auto apply = [&](const std::string& key, const nlohmann::json& value) {
        std::string error;
        // Numbers go back to text so that Set is the one place that checks them; 2.5 and "2.5"
        // give the same delay.
        const std::string text = value.is_string()   ? value.get<std::string>()
                                 : value.is_number() ? value.dump()
                                                     : std::string("?");
        if (!settings.Set(key, text, error))
            engine::Log::Format(engine::LogLevel::Error, "Attribution: {}: {}; kept the default",
                                file.string(), error);
    };
    // Keys come in alphabetical order, not file order. A field given both here and inside record
    // takes the later one: for campaign that is the record's, for trackerName the outer one.
    for (const auto& [key, value] : json.items()) {
        if (key != "record") {
            apply(key, value);
        } else if (value.is_object()) {
            // Goes through the same Set as the outer keys, so a field is accepted in either place.
            for (const auto& [field, fieldValue] : value.items()) apply(field, fieldValue);
        } else {
            engine::Log::Format(engine::LogLevel::Error,
                                "Attribution: {}: record is not an object; kept the default", file.string());
        }
    }
    return settings;
}

}  // namespace catnook::outside
