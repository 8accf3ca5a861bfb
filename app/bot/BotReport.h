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
    // Taps on props that answer a tap (the bot opens them out of curiosity, and to look behind).
    int propTaps = 0;
    // Game seconds from the start of the winning attempt to each find.
    std::vector<double> findTimes;
    // The largest resident set seen while the level was played.
    long peakRssKb = 0;
    // The most sound voices the mixer held at once while the level was played.
    int peakVoices = 0;
    // Wall-clock seconds from the level's first attempt to its win: the machine's, not the game's.
    double wallSeconds = 0;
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

    // The won levels' peak memory grows by no more than 5%. A setting's first level loads its
    // art and fills caches once, so growth is only counted between such levels: over each stretch
    // of levels after one, from the peak of its first share of levels (100, or a third of a
    // shorter stretch) to that of its last, and added up over the run. A run of fewer than four
    // won levels is too short to judge.
    bool RssFlat() const;
    // The sound voices playing at once do not pile up: the mean of the last share of won levels
    // (as for memory) is at most one voice over the first's.
    bool VoicesFlat() const;
    // RSS and voices flat, no error lines, every won level's save reopened and each campaign
    // level's events logged.
    bool Passed() const;

    nlohmann::ordered_json Json() const;
    std::string Svg() const;
    // Writes the JSON to `file` and the SVG beside it (the same name ending in .svg).
    bool Write(const std::filesystem::path& file, std::string& error) const;

private:
    // The peak RSS of the first judged levels, and the growth from there added up over the run.
    std::pair<double, double> RssGrowth() const;
};

}  // namespace catnook::app
