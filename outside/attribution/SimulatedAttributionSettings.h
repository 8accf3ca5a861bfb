#pragma once
// How the simulated attribution SDK behaves: the install's attribution record, how long after
// start it becomes known, and when its device id does. Read from
// content/publisher/attribution.json and overridden per run from the command line.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/Vantorell/Adjust/VantorellAttributionSdk.h"

namespace catnook::outside {

struct SimulatedAttributionSettings {
    // An organic install until the content says otherwise.
    vantorell::VantorellAttributionRecord record = [] {
        vantorell::VantorellAttributionRecord organic;
        organic.adid = "desktop-adid-0001";
        organic.network = "Organic";
        return organic;
    }();
    // Seconds after start until the record is known; negative: never (an install never attributed).
    double attributionDelay = 3;
    // Seconds after start until the device id is known.
    double adidDelay = 1;

    // Missing file: defaults, quietly. A file that cannot be read (a folder, no permission), a
    // malformed file or value: a log line naming the file, and the defaults for what could not
    // be read.
    static SimulatedAttributionSettings Load(const std::filesystem::path& file);
    // The settings in a text, each problem added to `problems` as "field: what is wrong".
    static SimulatedAttributionSettings Read(std::string_view text, std::vector<std::string>& problems);
    // A record field by its name ("network", "campaign", "costAmount", "fbInstallReferrer", ...),
    // "attributionDelay" or "adidDelay". False, with the reason, for an unknown key or a bad value.
    bool Set(std::string_view key, std::string_view value, std::string& error);
};

}  // namespace catnook::outside
