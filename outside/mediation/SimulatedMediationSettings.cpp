/*
 * Turns text and JSON into range-checked settings. Set is the gate for single values: it parses
 * the text as a number, tests it against the limits for its key and only then stores it. Load
 * starts from the defaults and passes the file's top-level entries through Set as text, so they
 * meet the same limits as values given to Set directly. The network list does not fit that path
 * and is read afterwards, entry by entry. Set reports a problem to its caller, while Load logs it
 * and carries on with the rest.
 */
#include "outside/mediation/SimulatedMediationSettings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"

namespace catnook::outside {

namespace {

// The whole text must be one finite number: "5s", "+5", " 5", "inf" and an empty text all give no
// value. std::from_chars ignores the locale, so the decimal sign is a point everywhere.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

// The number is parsed before the key is looked at, so an unknown key with a bad value is reported
// as a bad number. A refused value leaves the settings as they were.
bool SimulatedMediationSettings::Set(std::string_view key, std::string_view value, std::string& error) {
    const auto number = ParseNumber(value);
    if (!number) {
        error = fmt::format("{}: '{}' is not a number", key, value);
        return false;
    }
    const double v = *number;
    auto chance = [&](double& field) {
        if (v < 0 || v > 1) {
            error = fmt::format("{}: {} is not between 0 and 1", key, value);
            return false;
        }
        field = v;
        return true;
    };
    auto seconds = [&](double& field) {
        if (v < 0 || v > 3600) {
            error = fmt::format("{}: {} is not between 0 and 3600 seconds", key, value);
            return false;
        }
        field = v;
        return true;
    };
    if (key == "fill") {
        // The check runs on the first field, and the others are written only once it has passed,
        // so a refused value changes none of the four.
        if (!chance(interstitialFill)) return false;
        rewardedFill = bannerFill = appOpenFill = v;
        return true;
    }
    if (key == "interstitialFill") return chance(interstitialFill);
    if (key == "rewardedFill") return chance(rewardedFill);
    if (key == "bannerFill") return chance(bannerFill);
    if (key == "appOpenFill") return chance(appOpenFill);
    if (key == "displayFailure") return chance(displayFailure);
    if (key == "latency") return seconds(latency);
    if (key == "interstitialSeconds") return seconds(interstitialSeconds);
    if (key == "rewardedSeconds") return seconds(rewardedSeconds);
    if (key == "appOpenSeconds") return seconds(appOpenSeconds);
    if (key == "bannerRefreshSeconds") {
        // Together with the upper limit in seconds this allows 1 to 3600. With an interval of 0 a
        // refresh would fall due again within the same Update, whose loop would then not end.
        if (v < 1) {
            error = fmt::format("{}: {} is below 1 second", key, value);
            return false;
        }
        return seconds(bannerRefreshSeconds);
    }
    if (key == "gdprRegion") {
        if (v != 0 && v != 1) {
            error = fmt::format("gdprRegion: {} is neither 0 nor 1", value);
            return false;
        }
        gdprRegion = v == 1;
        return true;
    }
    if (key == "seed") {
        // Tested before the cast, because converting a double outside the target's range is
        // undefined. 3.5 is refused since its floor is 3.
        if (v < 0 || v > 4294967295.0 || v != std::floor(v)) {
            error = fmt::format("seed: {} is not a whole number from 0 to 4294967295", value);
            return false;
        }
        seed = static_cast<std::uint32_t>(v);
        return true;
    }
    error = fmt::format("unknown ad setting '{}'", key);
    return false;
}

SimulatedMediationSettings SimulatedMediationSettings::Load(const std::filesystem::path& file) {
    SimulatedMediationSettings settings;
    std::ifstream in(file);
    if (!in) return settings;
    // Exceptions are switched off, so broken JSON gives a discarded value, which the object test
    // below also catches.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Format(engine::LogLevel::Error, "Mediation: {} is not a JSON object; using the defaults",
                            file.string());
        return settings;
    }
    for (const auto& [key, value] : json.items()) {
        if (key == "networks") continue;
        std::string error;
        // Numbers go back to text to pass through Set. Anything else becomes "?", which never
        // parses, so true for gdprRegion is refused; it has to be 0 or 1.
        const std::string text = value.is_number() ? value.dump() : std::string("?");
        if (!settings.Set(key, text, error))
            engine::Log::Format(engine::LogLevel::Error, "Mediation: {}: {}; kept the default", file.string(),
                                error);
    }
    // A usable list replaces the default one as a whole and is not added to it.
    if (json.contains("networks")) {
        std::vector<SimulatedNetwork> networks;
        const auto& list = json["networks"];
        // Something other than an array counts as an empty list and ends in the "no usable
        // network" message.
        for (const auto& entry : list.is_array() ? list : nlohmann::json::array()) {
            // An entry without a text name is skipped without a log line; other missing or
            // mistyped fields just keep their defaults.
            if (!entry.is_object() || !entry.value("name", nlohmann::json()).is_string()) continue;
            SimulatedNetwork network;
            network.name = entry["name"].get<std::string>();
            if (entry.contains("placement") && entry["placement"].is_string())
                network.placement = entry["placement"].get<std::string>();
            // A negative revenue is passed over, which leaves the default of 0.01.
            if (entry.contains("revenue") && entry["revenue"].is_number() &&
                entry["revenue"].get<double>() >= 0)
                network.revenue = entry["revenue"].get<double>();
            if (entry.contains("adapterVersion") && entry["adapterVersion"].is_string())
                network.adapterVersion = entry["adapterVersion"].get<std::string>();
            if (entry.contains("sdkVersion") && entry["sdkVersion"].is_string())
                network.sdkVersion = entry["sdkVersion"].get<std::string>();
            networks.push_back(std::move(network));
        }
        if (networks.empty())
            engine::Log::Format(engine::LogLevel::Error, "Mediation: {}: no usable network; kept the default",
                                file.string());
        else
            settings.networks = std::move(networks);
    }
    return settings;
}

}  // namespace catnook::outside
