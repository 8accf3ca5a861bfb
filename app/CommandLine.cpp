/*
 * Turns argv into checked AppOptions in two stages. First the Add functions register options with
 * CLI11, which writes raw values into a Given during the parse. Then Take and its helpers check
 * those values, reject combinations that make no sense and copy the rest into AppOptions, stopping
 * at the first refusal. Option pointers in Given tell a value that was typed from a default. The
 * public Parse helpers accept text only when the whole of it fits the format.
 */
#include "app/CommandLine.h"

#include "outside/attribution/SimulatedAttributionSettings.h"
#include "outside/mediation/SimulatedMediationSettings.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace catnook::app {

// Relies on from_chars for digits, sign and range, and adds the rule that nothing may be left
// over: "12a" stops at the 'a' and is refused, as is a number too large for int.
std::optional<int> CommandLine::ParseInt(std::string_view text) {
    // from_chars takes no '+', but players type one.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Cuts one part off the front per round. For "80,0,0,0" the comma is at 2, so the part is "80" and
// "0,0,0" remains; the last part has no comma and ends the loop.
std::optional<engine::SafeInsets> CommandLine::ParseSafeArea(std::string_view text) {
    constexpr int kLargest = 16384;
    std::vector<int> values;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        // ParseInt accepts signs, so they are refused here; that also keeps the values from being
        // negative. The empty test comes first because front() needs a character, and it refuses a
        // trailing comma as in "80,0,0,".
        if (part.empty() || part.front() == '+' || part.front() == '-') return std::nullopt;
        auto value = ParseInt(part);
        if (!value || *value > kLargest) return std::nullopt;
        values.push_back(*value);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (values.size() != 4) return std::nullopt;
    return engine::SafeInsets{values[0], values[1], values[2], values[3]};
}

// Splits at the first 'x': "1080x1920" gives "1080" and "1920". In "10x20x30" the second side is
// "20x30", which ParseInt refuses because of the text left over. A capital X does not count as the
// separator.
std::optional<std::pair<int, int>> CommandLine::ParseScreen(std::string_view text) {
    constexpr int kLargest = 16384;
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto side = [](std::string_view digits) -> std::optional<int> {
        if (digits.empty() || digits.front() == '+' || digits.front() == '-') return std::nullopt;
        auto value = ParseInt(digits);
        if (!value || *value < 1 || *value > kLargest) return std::nullopt;
        return value;
    };
    auto width = side(text.substr(0, x));
    auto height = side(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return std::pair{*width, *height};
}

// Checks the fixed layout by position, then lets mktime judge whether the day exists. The result
// depends on the time zone of the process, since the date and time are read as local.
std::optional<std::chrono::system_clock::time_point> CommandLine::ParseLocalTime(std::string_view date,
                                                                                 std::string_view time) {
    auto number = [](std::string_view text, std::size_t at, std::size_t length) -> std::optional<int> {
        // Demands exactly `length` digits. ParseInt alone would take a sign, so "+1" would pass as
        // a month.
        const auto digits = text.substr(at, length);
        if (digits.size() != length || digits.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        return ParseInt(digits);
    };
    // The length is tested first so that the indexing after it stays inside the text.
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
    const auto year = number(date, 0, 4), month = number(date, 5, 2), day = number(date, 8, 2);
    // These stand when no time is given, which makes the moment noon.
    std::optional<int> hour = 12, minute = 0;
    if (!time.empty()) {
        if (time.size() != 5 || time[2] != ':') return std::nullopt;
        hour = number(time, 0, 2);
        minute = number(time, 3, 2);
    }
    // The empty checks come before the dereferences. Month and day have no range test here; the
    // comparison after mktime deals with them.
    if (!year || !month || !day || !hour || !minute || *year < 1970 || *hour > 23 || *minute > 59)
        return std::nullopt;
    std::tm local{};
    // tm counts years from 1900 and months from 0, so 2024-02-29 is stored as 124, 1, 29.
    local.tm_year = *year - 1900;
    local.tm_mon = *month - 1;
    local.tm_mday = *day;
    local.tm_hour = *hour;
    local.tm_min = *minute;
    // A negative value makes mktime work out whether daylight saving time applies on that date.
    local.tm_isdst = -1;
    const std::time_t at = std::mktime(&local);
    // mktime moves 31 April to 1 May: such a day does not exist.
    if (at == -1 || local.tm_mday != *day || local.tm_mon != *month - 1) return std::nullopt;
    return std::chrono::system_clock::from_time_t(at);
}

namespace {

// What CLI11 fills in, before it is checked; the option pointers tell what was given.
struct Given {
    // CLI11 keeps references to these fields and writes to them during the parse, so the object
    // must stay where it is from registration until then.
    std::string dataDir;
    std::string contentDir;
    CLI::Option* dataDirOption = nullptr;
    CLI::Option* contentDirOption = nullptr;

    bool validateContent = false;
    std::string findabilityReport;
    CLI::Option* findabilityOption = nullptr;

    bool headless = false;
    double seconds = 0;
    std::string report, script, screen, safeArea, screenshot, date, time;
    bool showSafeArea = false;
    // The options that belong to a game run, kept so that the content check and the tools can
    // refuse them. A new run option has to be added here, or it would be silently ignored there.
    std::vector<CLI::Option*> runOptions;
    std::string replay;
    CLI::Option* replayOption = nullptr;
    CLI::Option *secondsOption = nullptr, *reportOption = nullptr, *scriptOption = nullptr,
                *screenOption = nullptr, *safeAreaOption = nullptr, *screenshotOption = nullptr,
                *dateOption = nullptr, *timeOption = nullptr;

    std::string adFill, adLatency;
    std::vector<std::string> adPairs, attributionPairs;
    CLI::Option *adFillOption = nullptr, *adLatencyOption = nullptr;

    bool bot = false;
    // Serves the run and the bot alike; TakeRun and TakeBot both copy it.
    std::uint32_t seed = 1;
    double missRate = 0.05;
    std::string botAds = "on";
    int botLevels = 0;
    std::string botReport;
    std::vector<CLI::Option*> botOptions;
    int botReplays = 0;
    CLI::Option* botReplaysOption = nullptr;
    CLI::Option* botLevelsOption = nullptr;
    CLI::Option* botReportOption = nullptr;

    CLI::App* prefs = nullptr;
    CLI::App *prefsList = nullptr, *prefsGet = nullptr, *prefsDelete = nullptr;
    // The get, set and delete subcommands all write to `key`. They can share it because prefs
    // accepts exactly one subcommand.
    std::string key, value;
    bool asInt = false;

    CLI::App* save = nullptr;
    CLI::App *saveExport = nullptr, *saveImport = nullptr;
    std::string saveFile;

    // --headless and --bot are read from their flags, the others through their option pointers,
    // which test true once the option was given. Bot options count as well, even without --bot.
    bool AnyRunOption() const {
        if (headless || bot) return true;
        for (const CLI::Option* option : runOptions)
            if (*option) return true;
        return AnyBotOption();
    }
    bool AnyBotOption() const {
        for (const CLI::Option* option : botOptions)
            if (*option) return true;
        return false;
    }
};

void AddFolderOptions(CLI::App& app, Given& g) {
    g.dataDirOption =
        app.add_option("--data-dir", g.dataDir,
                       "Folder for saves (default: $XDG_DATA_HOME/catnook, else ~/.local/share/catnook)");
    g.contentDirOption =
        app.add_option("--content-dir", g.contentDir, "Folder of the campaign, collection, hints and levels");
}

void AddContentCheckOptions(CLI::App& app, Given& g) {
    auto* group = app.add_option_group("Content check", "Check the content instead of playing");
    group->add_flag("--validate-content", g.validateContent,
                    "Check every content file, list the problems and exit");
    g.findabilityOption =
        group->add_option("--findability-report", g.findabilityReport,
                          "With --validate-content: write the findability report into this folder");
}

void AddRunOptions(CLI::App& app, Given& g) {
    auto* group = app.add_option_group("Game run", "How the game runs and what it leaves behind");
    group->add_flag("--headless", g.headless, "Run without a window, in fixed 1/60 s frames");
    g.secondsOption = group->add_option(
        "--seconds", g.seconds,
        "Stop after this many seconds of run time, which runs on while the game is paused (for an ad)");
    g.reportOption = group->add_option("--report", g.report, "At exit, write a JSON summary of the run here");
    g.scriptOption = group->add_option("--script", g.script,
                                       "Drive the headless game from this file: \"at SECONDS COMMAND ARGS\"");
    g.screenOption =
        group->add_option("--screen", g.screen, "Headless screen size WxH in pixels (default 1080x1920)");
    g.safeAreaOption = group->add_option(
        "--safe-area", g.safeArea,
        "Simulate a device's safe area: pixels kept clear at the TOP,BOTTOM,LEFT,RIGHT screen edges");
    auto* showSafeArea = group->add_flag("--show-safe-area", g.showSafeArea,
                                         "Tint the screen outside the safe area and the banner strip");
    g.screenshotOption = group->add_option("--screenshot", g.screenshot,
                                           "At exit, save the last frame here as a PNG (works headless too)");
    g.dateOption =
        group->add_option("--date", g.date, "Start the wall clock on this local date, YYYY-MM-DD (at noon)");
    g.timeOption =
        group->add_option("--time", g.time, "With --date: the local time of day it starts at, HH:MM");
    g.replayOption = group->add_option(
        "--replay", g.replay, "Play a campaign level with the cats in the spots a seed draws, LEVEL:SEED");
    auto* seed = group->add_option(
        "--seed", g.seed, "The seed of every random draw of the run, the bot's choices too (default 1)");
    // Assigns the list instead of appending, so this must run before AddStandInOptions, which
    // pushes its options onto the same list. The other way round, those would be lost.
    g.runOptions = {g.secondsOption,  showSafeArea,       g.reportOption, g.scriptOption, g.screenOption,
                    g.safeAreaOption, g.screenshotOption, g.dateOption,   g.timeOption,   seed,
                    g.replayOption};
}

void AddStandInOptions(CLI::App& app, Given& g) {
    auto* group =
        app.add_option_group("Simulated outside", "The desktop stand-ins for the ad network and attribution");
    g.adFillOption = group->add_option("--ad-fill", g.adFill,
                                       "Fill rate of the simulated ad network, 0 to 1, for every ad kind");
    g.adLatencyOption = group->add_option("--ad-latency", g.adLatency,
                                          "Seconds the simulated ad network takes to answer a load");
    auto* ad = group->add_option("--ad", g.adPairs,
                                 "One simulated ad network setting KEY=VALUE (fill, interstitialFill, "
                                 "rewardedFill, bannerFill, appOpenFill, latency, seed, ...)");
    auto* attribution = group->add_option(
        "--attribution", g.attributionPairs,
        "One simulated attribution setting KEY=VALUE (network, campaign, adgroup, creative, "
        "fbInstallReferrer, attributionDelay, adidDelay, ...)");
    for (CLI::Option* option : {g.adFillOption, g.adLatencyOption, ad, attribution})
        g.runOptions.push_back(option);
}

void AddBotOptions(CLI::App& app, Given& g) {
    auto* group = app.add_option_group("Play-bot", "Let the play-bot play");
    group->add_flag("--bot", g.bot, "Let the play-bot play, from wherever the save stands");
    auto* missRate = group->add_option("--bot-miss-rate", g.missRate,
                                       "With --bot: share of its taps that miss, 0 to 1 (default 0.05)");
    auto* ads =
        group->add_option("--bot-ads", g.botAds, "With --bot: watch rewarded ads when offered, on or off");
    g.botLevelsOption = group->add_option(
        "--bot-levels", g.botLevels,
        "With --bot: win this many levels, then quit; the run fails when its long-run checks fail "
        "(default: until every campaign level is won)");
    g.botReportOption =
        group->add_option("--bot-report", g.botReport,
                          "With --bot: write its balance report here (JSON, and an SVG beside it)");
    g.botReplaysOption = group->add_option(
        "--bot-replays", g.botReplays,
        "With --bot: once its levels are won, replay won levels this many times with new spots");
    // Kept apart from runOptions so that TakeBot can tell when one of them was given without
    // --bot.
    g.botOptions = {missRate, ads, g.botLevelsOption, g.botReportOption, g.botReplaysOption};
}

void AddPrefsCommand(CLI::App& app, Given& g) {
    // Exactly one subcommand is required, so a bare "prefs" fails in the parse and TakePrefs can
    // rely on one having been chosen.
    g.prefs = app.add_subcommand("prefs", "Inspect or edit the saved preferences")->require_subcommand(1);
    // Lets --data-dir come after the subcommand too.
    g.prefs->fallthrough();
    g.prefsList = g.prefs->add_subcommand("list", "Print every key and its value, sorted")->fallthrough();
    g.prefsGet = g.prefs->add_subcommand("get", "Print one key's value")->fallthrough();
    g.prefsGet->add_option("KEY", g.key, "The key")->required();
    // No pointer to this subcommand is kept: TakePrefs takes the request for a set when list, get
    // and delete were not parsed.
    auto* set = g.prefs->add_subcommand("set", "Store a text (or with --int, an integer)")->fallthrough();
    set->add_option("KEY", g.key, "The key")->required();
    set->add_option("VALUE", g.value,
                    "The value (one that starts with - goes after --, with --int before it)")
        ->required();
    set->add_flag("--int", g.asInt, "Store VALUE as an integer");
    g.prefsDelete = g.prefs->add_subcommand("delete", "Remove one key")->fallthrough();
    g.prefsDelete->add_option("KEY", g.key, "The key")->required();
}

void AddSaveCommand(CLI::App& app, Given& g) {
    g.save = app.add_subcommand("save", "Carry the player's progress to another data folder")
                 ->require_subcommand(1);
    g.save->fallthrough();
    g.saveExport = g.save->add_subcommand("export", "Write the save into a transfer file")->fallthrough();
    g.saveExport->add_option("FILE", g.saveFile, "The transfer file to write")->required();
    g.saveImport =
        g.save->add_subcommand("import", "Merge a transfer file into the save, keeping the further progress")
            ->fallthrough();
    g.saveImport->add_option("FILE", g.saveFile, "The transfer file to read")->required();
    // Like the prefs set command, show is not remembered in Given; TakeSave picks it when neither
    // export nor import was parsed.
    auto* show =
        g.save->add_subcommand("show", "Print what a transfer file holds and what an import would change")
            ->fallthrough();
    show->add_option("FILE", g.saveFile, "The transfer file to read")->required();
}

using Refusal = std::optional<std::string>;

// Returns nullopt when all is well, or the message to print, as the other Take functions do. For
// list the key stays empty, since that subcommand takes none.
Refusal TakePrefs(const Given& g, AppOptions& options) {
    PrefsRequest request;
    request.key = g.key;
    if (g.prefsList->parsed()) {
        request.action = PrefsAction::List;
    } else if (g.prefsGet->parsed()) {
        request.action = PrefsAction::Get;
    } else if (g.prefsDelete->parsed()) {
        request.action = PrefsAction::Delete;
    } else {
        request.action = PrefsAction::Set;
        if (g.asInt) {
            // VALUE arrives as text, so with --int it is converted here, where a bad number can
            // still be refused with the range spelled out: "12a" fails, "+7" is stored as 7.
            const std::optional<int> number = CommandLine::ParseInt(g.value);
            if (!number)
                return "--int: '" + g.value + "' is not a whole number from " +
                       std::to_string(std::numeric_limits<int>::min()) + " to " +
                       std::to_string(std::numeric_limits<int>::max());
            request.value = *number;
        } else {
            request.value = g.value;
        }
    }
    options.prefs = std::move(request);
    return std::nullopt;
}

Refusal TakeSave(const Given& g, AppOptions& options) {
    // required() only makes sure an argument is there; an empty one, typed as "", still gets this
    // far.
    if (g.saveFile.empty()) return "save: the file name is empty";
    SaveRequest request;
    request.action = g.saveExport->parsed()   ? SaveAction::Export
                     : g.saveImport->parsed() ? SaveAction::Import
                                              : SaveAction::Show;
    request.file = g.saveFile;
    options.save = std::move(request);
    return std::nullopt;
}

// Copies a value only when its option was given, so the defaults in AppOptions stand otherwise,
// such as the 1080x1920 screen. The order of the checks decides which mistake is reported when
// there are several.
Refusal TakeRun(const Given& g, AppOptions& options) {
    options.headless = g.headless;
    options.seed = g.seed;
    if (*g.replayOption) {
        options.replay = ReplayStart::Parse(g.replay);
        if (!options.replay)
            return "--replay: expected LEVEL:SEED, such as Level03:1234, with a seed of 1 or more";
    }
    if (*g.secondsOption) {
        // The isfinite test is needed for NaN, which compares false with 0 and would slip past the
        // second test.
        if (!std::isfinite(g.seconds) || g.seconds < 0)
            return "--seconds: expected a number of seconds, 0 or more";
        options.seconds = g.seconds;
    }
    // Leaves `into` unset when the option was not given and refuses an empty name. Whether the
    // folder exists is checked later, in App::Main.
    auto file = [](CLI::Option* option, const std::string& name, const char* flag,
                   std::optional<std::filesystem::path>& into) -> Refusal {
        if (!*option) return std::nullopt;
        if (name.empty()) return std::string(flag) + ": the file name is empty";
        into = name;
        return std::nullopt;
    };
    if (auto refused = file(g.reportOption, g.report, "--report", options.report)) return refused;
    if (auto refused = file(g.scriptOption, g.script, "--script", options.script)) return refused;
    if (*g.screenOption) {
        auto size = CommandLine::ParseScreen(g.screen);
        if (!size) return "--screen: expected WIDTHxHEIGHT in pixels, such as 1080x1920";
        options.screenWidth = size->first;
        options.screenHeight = size->second;
    }
    if (*g.safeAreaOption) {
        auto insets = CommandLine::ParseSafeArea(g.safeArea);
        if (!insets) return "--safe-area: expected TOP,BOTTOM,LEFT,RIGHT in pixels, such as 80,0,0,0";
        options.safeInsets = *insets;
    }
    options.showSafeArea = g.showSafeArea;
    if (auto refused = file(g.screenshotOption, g.screenshot, "--screenshot", options.screenshot))
        return refused;
    // Has to come before the date is parsed: without --date the block below is skipped and the
    // time would be dropped without a word.
    if (*g.timeOption && !*g.dateOption) return "--time goes with --date";
    if (*g.dateOption) {
        // Without --time, g.time is empty, which ParseLocalTime reads as noon.
        options.wallClock = CommandLine::ParseLocalTime(g.date, g.time);
        if (!options.wallClock)
            return "--date/--time: expected a real local date YYYY-MM-DD and a time HH:MM, got '" + g.date +
                   (g.time.empty() ? "" : " " + g.time) + "'";
    }
    return std::nullopt;
}

// Each KEY=VALUE of a stand-in's flag, checked against that stand-in's settings.
template <class Checker>
Refusal TakePairs(const char* flag, const std::vector<std::string>& pairs, Checker& checker,
                  std::vector<std::pair<std::string, std::string>>& into) {
    std::string error;
    for (const std::string& pair : pairs) {
        // Only the first '=' splits, so a value may contain more of them: "a=b=c" gives key "a"
        // and value "b=c".
        const auto equals = pair.find('=');
        if (equals == std::string::npos)
            return std::string(flag) + ": expected KEY=VALUE, got '" + pair + "'";
        std::string settingKey = pair.substr(0, equals);
        std::string settingValue = pair.substr(equals + 1);
        // The checker judges both key and value and fills in `error`. The strings are moved into
        // the list only after it has accepted them.
        if (!checker.Set(settingKey, settingValue, error)) return std::string(flag) + ": " + error;
        into.emplace_back(std::move(settingKey), std::move(settingValue));
    }
    return std::nullopt;
}

// Checked here so that a mistyped setting stops the run before it starts.
Refusal TakeStandIns(const Given& g, AppOptions& options) {
    // A scratch object that serves only to check: it is dropped at the end, and the accepted
    // settings travel on as text in options.adSettings.
    outside::SimulatedMediationSettings check;
    std::string error;
    // --ad-fill and --ad-latency enter the list ahead of the --ad pairs, wherever they stood on
    // the command line. With "--ad fill=0.5 --ad-fill 1" the list holds fill 1, then fill 0.5.
    if (*g.adFillOption) {
        if (!check.Set("fill", g.adFill, error)) return "--ad-fill: " + error;
        options.adSettings.emplace_back("fill", g.adFill);
    }
    if (*g.adLatencyOption) {
        if (!check.Set("latency", g.adLatency, error)) return "--ad-latency: " + error;
        options.adSettings.emplace_back("latency", g.adLatency);
    }
    if (auto refused = TakePairs("--ad", g.adPairs, check, options.adSettings)) return refused;
    outside::SimulatedAttributionSettings attributionCheck;
    // Attribution has a checker and a list of its own, so its keys are not mixed with those of the
    // ad network.
    return TakePairs("--attribution", g.attributionPairs, attributionCheck, options.attributionSettings);
}

Refusal TakeBot(const Given& g, AppOptions& options) {
    // Refuses instead of ignoring: a bot option without --bot would otherwise have no effect on
    // the run.
    if (g.AnyBotOption() && !g.bot)
        return "--bot-miss-rate, --bot-ads, --bot-levels, --bot-replays and --bot-report go with --bot";
    if (!g.bot) return std::nullopt;
    BotOptions play;
    play.seed = g.seed;
    // As with --seconds, NaN passes both comparisons, so isfinite has to rule it out.
    if (!std::isfinite(g.missRate) || g.missRate < 0 || g.missRate > 1)
        return "--bot-miss-rate: expected a share from 0 to 1";
    play.missRate = g.missRate;
    if (g.botAds != "on" && g.botAds != "off") return "--bot-ads: expected on or off";
    play.watchAds = g.botAds == "on";
    // The count is copied only when given, so that the default in BotOptions keeps its meaning. An
    // explicit 0 is refused here, whereas --bot-replays accepts it.
    if (*g.botLevelsOption) {
        if (g.botLevels < 1) return "--bot-levels: expected a number of levels, 1 or more";
        play.levels = g.botLevels;
    }
    if (*g.botReplaysOption) {
        if (g.botReplays < 0) return "--bot-replays: expected a number of replays, 0 or more";
        play.replays = g.botReplays;
    }
    if (*g.botReportOption) {
        if (g.botReport.empty()) return "--bot-report: the file name is empty";
        play.report = g.botReport;
    }
    options.bot = std::move(play);
    return std::nullopt;
}

// The checked options, or the refusal of the first thing that is wrong.
Refusal Take(const Given& g, AppOptions& options) {
    // The folders are taken before the modes part ways below, so a content check can be combined
    // with --content-dir.
    if (*g.dataDirOption) {
        if (g.dataDir.empty()) return "--data-dir: the folder name is empty";
        options.dataDir = g.dataDir;
    }
    if (*g.contentDirOption) {
        if (g.contentDir.empty()) return "--content-dir: the folder name is empty";
        options.contentDir = g.contentDir;
    }
    const bool tool = g.prefs->parsed() || g.save->parsed();
    if (g.validateContent) {
        if (tool || g.AnyRunOption()) return "--validate-content checks the content and runs nothing else";
        options.validateContent = true;
        if (*g.findabilityOption) options.findabilityReport = g.findabilityReport;
        return std::nullopt;
    }
    // Reached only without --validate-content, so a findability report asked for here has nothing
    // to produce it.
    if (*g.findabilityOption) return "--findability-report goes with --validate-content";
    if (tool) {
        const std::string name = g.prefs->parsed() ? "prefs" : "save";
        // --content-dir is not in runOptions because the content check allows it, so it needs a
        // test of its own. --data-dir stays allowed, as the tools work on that folder.
        if (g.AnyRunOption() || *g.contentDirOption)
            return "--headless, --seconds, --report, --script, --screen, --screenshot and --content-dir are "
                   "for "
                   "running the game, not for " +
                   name;
        return g.prefs->parsed() ? TakePrefs(g, options) : TakeSave(g, options);
    }
    if (auto refused = TakeRun(g, options)) return refused;
    if (auto refused = TakeStandIns(g, options)) return refused;
    return TakeBot(g, options);
}

}  // namespace

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv, std::ostream& out,
                                       std::ostream& err) {
    CLI::App app{"Catnook: find the hidden cats.", "catnook"};
    app.footer(
        "Exit codes: 0 done, 1 failed (no such key, content problems, a script command that could not run, a "
        "refused save file), 2 bad command line.");
    // Must outlive app.parse, which writes into it, and must not be copied or moved before then.
    // The option pointers inside belong to `app`, so they are valid only as long as it is.
    Given given;
    AddFolderOptions(app, given);
    AddRunOptions(app, given);
    AddStandInOptions(app, given);
    AddBotOptions(app, given);
    AddContentCheckOptions(app, given);
    AddPrefsCommand(app, given);
    AddSaveCommand(app, given);

    Result result;
    // Leaves result.options unset, which tells the caller to exit with the code set here.
    auto usageError = [&](const std::string& message) {
        err << "catnook: " << message << "\nRun with --help for more information.\n";
        result.exitCode = kUsageError;
        return result;
    };
    try {
        // Text that does not convert to a field's type, such as letters for --seed, already fails
        // here as a ParseError, before Take sees anything.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Both help requests derive from ParseError in CLI11, so they must be caught before it;
        // otherwise --help would be reported as a usage error. exit() prints the help and returns
        // the code 0.
        result.exitCode = app.exit(e, out, err);
        return result;
    } catch (const CLI::CallForAllHelp& e) {
        result.exitCode = app.exit(e, out, err);
        return result;
    } catch (const CLI::ParseError& e) {
        return usageError(e.what());
    }

    AppOptions options;
    // Take may stop with `options` half filled. It is moved into the result only after everything
    // has passed, so callers never see a partial set.
    if (const Refusal refused = Take(given, options)) return usageError(*refused);
    result.options = std::move(options);
    return result;
}

}  // namespace catnook::app
