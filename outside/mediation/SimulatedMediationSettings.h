#pragma once
// How the simulated mediation network behaves: fill per ad kind, load latency, how long an ad
// stays up, the networks that fill and what they pay, and injected failures. Read from
// content/publisher/mediation.json and overridden per run from the command line.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace catnook::outside {

struct SimulatedNetwork {
    std::string name;
    std::string placement;
    double revenue = 0.01;  // US dollars per impression
    std::string adapterVersion = "1.0.0.0";
    std::string sdkVersion = "1.0.0";
};

struct SimulatedMediationSettings {
    std::uint32_t seed = 1;
    double interstitialFill = 1, rewardedFill = 1, bannerFill = 1, appOpenFill = 1;
    double latency = 1.0;  // seconds from a load request to its answer
    double interstitialSeconds = 5;
    double rewardedSeconds = 15;
    double appOpenSeconds = 5;
    double bannerRefreshSeconds = 30;
    double displayFailure = 0;  // chance that a show of a loaded ad fails to display
    // An ad closes itself when its time is up; false: it stays until Close(), as a player's
    // close button would end it.
    bool autoClose = true;
    // The player's region needs the GDPR consent flow: the network's own consent form is shown.
    bool gdprRegion = false;
    std::vector<SimulatedNetwork> networks{{"SimNet", "sim-placement-1", 0.01}};

    // Missing file: defaults, quietly. A file that cannot be read (a folder, no permission), a
    // malformed file or value: a log line naming the file, and the defaults for what could not
    // be read.
    static SimulatedMediationSettings Load(const std::filesystem::path& file);
    // The settings in a text, each problem added to `problems` as "field: what is wrong".
    static SimulatedMediationSettings Read(std::string_view text, std::vector<std::string>& problems);
    // "fill" (every kind), "interstitialFill", "rewardedFill", "bannerFill", "appOpenFill",
    // "latency", "seed", "interstitialSeconds", "rewardedSeconds", "appOpenSeconds",
    // "bannerRefreshSeconds", "displayFailure", "gdprRegion" (0 or 1). False, with the reason, for an unknown
    // key or a value out of range.
    bool Set(std::string_view key, std::string_view value, std::string& error);
};

}  // namespace catnook::outside
