#pragma once
// What the play-bot saw: one record per level it played, the checks of a long run, and the
// balance report written from them (JSON, and a one-page SVG with each setting's difficulty curve).

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace catnook::app {

struct BotLevelRecord {
    std::string id;
    // Index of the campaign setting that holds the level; -1 for one outside the campaign.
    int setting = -1;
    // Position in its setting, from 0.
    int indexInSetting = -1;
    int attempts = 0;
    bool won = false;
    // Game seconds from the first attempt's start to the last cat.
    double timeToWin = 0;
    int taps = 0;
    int misses = 0;
    int livesLost = 0;
    int hints = 0;
    int wandUses = 0;
    // Game seconds from the start of the winning attempt to each find.
    std::vector<double> findTimes;
    // The largest resident set seen while the level was played.
    long peakRssKb = 0;
    // After the win: a second connection read the store, and it held what the game holds.
    bool saveReopened = false;
    // The level's start and completion are in the event log (campaign levels: the daily puzzle
    // sends no level events).
    bool eventsLogged = false;
    // A replay with new spots: the level it replays and the draw's seed (empty and 0 otherwise).
    std::string replayOf;
    std::uint32_t replaySeed = 0;
};

class BotReport {
public:
    std::vector<BotLevelRecord> levels;
    // Error-level log lines during the run.
    int errorLines = 0;
    std::vector<std::string> settingNames;

    // The last share of won levels (100, or a third for short runs) within 5% of the first; the
    // first level played, whose samples include the start-up, is left out, and a run of fewer
    // than four won levels is too short to judge.
    bool RssFlat() const;
    // RSS flat, no error lines, every won level's save reopened and each campaign level's events logged.
    bool Passed() const;

    nlohmann::ordered_json Json() const;
    std::string Svg() const;
    // Writes the JSON to `file` and the SVG beside it (the same name ending in .svg).
    bool Write(const std::filesystem::path& file, std::string& error) const;

private:
    // The peak RSS means of the first and last windows of won levels.
    std::pair<double, double> RssWindows() const;
};

}  // namespace catnook::app
