/*
 * Builds the settings of a simulated ad network from a JSON file, a JSON text or single key and
 * value pairs. Load reads the file and passes its text to Read, which sends the scalar keys
 * through Set and handles the list of networks itself, since Set deals in numbers alone. Set
 * checks a value's range before storing it, so a refused value keeps what was there. Read gathers
 * the reasons in a problem list, and Load logs them with the file's name.
 */
#include "outside/mediation/SimulatedMediationSettings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/json/JsonText.h"
#include "outside/SettingNumber.h"

namespace catnook::outside {

bool SimulatedMediationSettings::Set(std::string_view key, std::string_view value, std::string& error) {
    // Every key here takes a number, so the value is parsed before the key is looked at. An
    // unknown key with a value that does not parse is therefore reported as not a number, not as
    // unknown.
    const auto number = SettingNumber::Parse(value);
    if (!number) {
        error = fmt::format("{}: '{}' is not a number", key, value);
        return false;
    }
    const double v = *number;
    // chance and seconds check the range, then store into the field they are given or fill in the
    // error. Both capture the key, so the message names what the caller typed.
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
        // One range check serves all four kinds: chance tests the value and stores the first, then
        // the others copy it. With 1.5 the check fails before any of the four has changed.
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
        // A refresh needs a lower bound of 1 where the other durations allow 0; seconds then adds
        // the upper bound of 3600.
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
        // The range and the fraction are checked before the cast, because converting a double
        // outside the target's range to an integer is undefined behaviour. 4294967295 is the
        // largest 32-bit unsigned value; 1.5 fails since its floor is 1.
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

SimulatedMediationSettings SimulatedMediationSettings::Read(std::string_view text,
                                                            std::vector<std::string>& problems) {
    SimulatedMediationSettings settings;
    engine::json::JsonText::Error failure;
    const auto parsed = engine::json::JsonText::Parse(text, failure);
    if (!parsed || !parsed->is_object()) {
        problems.push_back(parsed ? "not a JSON object; using the defaults"
                                  : fmt::format("not valid JSON ({}); using the defaults", failure.message));
        return settings;
    }
    const auto& json = *parsed;
    for (const auto& [key, value] : json.items()) {
        if (key == "networks") continue;
        std::string error;
        // Anything but a JSON number becomes a text that does not parse, so Set refuses it with
        // the ordinary message. That includes a quoted "0.5" and true for gdprRegion, which has to
        // be written as 1.
        const std::string number = value.is_number() ? value.dump() : std::string("?");
        if (!settings.Set(key, number, error)) problems.push_back(error + "; kept the default");
    }
    if (json.contains("networks")) {
        std::vector<SimulatedNetwork> networks;
        const auto& list = json["networks"];
        // A value that is not an array is treated as an empty one, so it ends in the same problem
        // entry as a list without a usable network.
        for (const auto& entry : list.is_array() ? list : nlohmann::ordered_json::array()) {
            // value() throws on anything but an object, so the type is tested first. A missing
            // name gives null and the entry is skipped; the optional fields below keep their
            // defaults when absent or of the wrong type.
            if (!entry.is_object() || !entry.value("name", nlohmann::ordered_json()).is_string()) continue;
            SimulatedNetwork network;
            network.name = entry["name"].get<std::string>();
            if (entry.contains("placement") && entry["placement"].is_string())
                network.placement = entry["placement"].get<std::string>();
            if (entry.contains("revenue") && entry["revenue"].is_number() &&
                entry["revenue"].get<double>() >= 0)
                network.revenue = entry["revenue"].get<double>();
            if (entry.contains("adapterVersion") && entry["adapterVersion"].is_string())
                network.adapterVersion = entry["adapterVersion"].get<std::string>();
            if (entry.contains("sdkVersion") && entry["sdkVersion"].is_string())
                network.sdkVersion = entry["sdkVersion"].get<std::string>();
            networks.push_back(std::move(network));
        }
        // The list from the file replaces the default network instead of adding to it, and does so
        // only when at least one entry was usable.
        if (networks.empty())
            problems.push_back("networks: no usable network; kept the default");
        else
            settings.networks = std::move(networks);
    }
    return settings;
}

SimulatedMediationSettings SimulatedMediationSettings::Load(const std::filesystem::path& file) {
    const auto read = engine::TextFile::Read(file);
    if (read.outcome == engine::TextFile::Outcome::Missing) return {};
    if (read.outcome == engine::TextFile::Outcome::Unreadable) {
        engine::Log::Format(engine::LogLevel::Error, "Mediation: {} cannot be read ({}); using the defaults",
                            file.string(), read.reason);
        return {};
    }
    std::vector<std::string> problems;
    auto settings = Read(read.text, problems);
    for (const auto& problem : problems)
        engine::Log::Format(engine::LogLevel::Error, "Mediation: {}: {}", file.string(), problem);
    return settings;
}

}  // namespace catnook::outside
