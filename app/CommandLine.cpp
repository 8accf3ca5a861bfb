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

std::optional<int> CommandLine::ParseInt(std::string_view text) {
    // from_chars takes no '+', but players type one.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<engine::SafeInsets> CommandLine::ParseSafeArea(std::string_view text) {
    constexpr int kLargest = 16384;
    std::vector<int> values;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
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

std::optional<std::chrono::system_clock::time_point> CommandLine::ParseLocalTime(std::string_view date,
                                                                                 std::string_view time) {
    auto number = [](std::string_view text, std::size_t at, std::size_t length) -> std::optional<int> {
        const auto digits = text.substr(at, length);
        if (digits.size() != length || digits.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        return ParseInt(digits);
    };
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
    const auto year = number(date, 0, 4), month = number(date, 5, 2), day = number(date, 8, 2);
    std::optional<int> hour = 12, minute = 0;
    if (!time.empty()) {
        if (time.size() != 5 || time[2] != ':') return std::nullopt;
        hour = number(time, 0, 2);
        minute = number(time, 3, 2);
    }
    if (!year || !month || !day || !hour || !minute || *year < 1970 || *hour > 23 || *minute > 59)
        return std::nullopt;
    std::tm local{};
    local.tm_year = *year - 1900;
    local.tm_mon = *month - 1;
    local.tm_mday = *day;
    local.tm_hour = *hour;
    local.tm_min = *minute;
    local.tm_isdst = -1;
    const std::time_t at = std::mktime(&local);
    // mktime moves 31 April to 1 May: such a day does not exist.
    if (at == -1 || local.tm_mday != *day || local.tm_mon != *month - 1) return std::nullopt;
    return std::chrono::system_clock::from_time_t(at);
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv, std::ostream& out,
                                       std::ostream& err) {
    CLI::App app{"Catnook: find the hidden cats.", "catnook"};
    app.footer(
        "Exit codes: 0 done, 1 failed (no such key, content problems, a script command that could not run), "
        "2 bad command line.");

    std::string dataDir;
    bool headless = false;
    double seconds = 0;
    std::string report;
    std::string screenshot;
    auto* dataDirOption =
        app.add_option("--data-dir", dataDir,
                       "Folder for saves (default: $XDG_DATA_HOME/catnook, else ~/.local/share/catnook)");
    app.add_flag("--headless", headless, "Run without a window, in fixed 1/60 s frames");
    auto* secondsOption = app.add_option(
        "--seconds", seconds,
        "Stop after this many seconds of run time, which runs on while the game is paused (for an ad)");
    auto* reportOption = app.add_option("--report", report, "At exit, write a JSON summary of the run here");
    std::string contentDir;
    bool validateContent = false;
    std::string script;
    std::string screen;
    auto* contentDirOption =
        app.add_option("--content-dir", contentDir, "Folder of the campaign, collection, hints and levels");
    app.add_flag("--validate-content", validateContent,
                 "Check every content file, list the problems and exit");
    std::string findabilityReport;
    auto* findabilityOption =
        app.add_option("--findability-report", findabilityReport,
                       "With --validate-content: write the findability report into this folder");
    auto* scriptOption = app.add_option(
        "--script", script, "Drive the headless game from this file: \"at SECONDS COMMAND ARGS\"");
    auto* screenOption =
        app.add_option("--screen", screen, "Headless screen size WxH in pixels (default 1080x1920)");
    std::string safeArea;
    auto* safeAreaOption = app.add_option(
        "--safe-area", safeArea,
        "Simulate a device's safe area: pixels kept clear at the TOP,BOTTOM,LEFT,RIGHT screen edges");
    bool showSafeArea = false;
    auto* showSafeAreaOption = app.add_flag("--show-safe-area", showSafeArea,
                                            "Tint the screen outside the safe area and the banner strip");
    auto* screenshotOption = app.add_option(
        "--screenshot", screenshot, "At exit, save the last frame here as a PNG (works headless too)");

    std::string adFill;
    std::string adLatency;
    std::vector<std::string> adPairs;
    auto* adFillOption = app.add_option("--ad-fill", adFill,
                                        "Fill rate of the simulated ad network, 0 to 1, for every ad kind");
    auto* adLatencyOption =
        app.add_option("--ad-latency", adLatency, "Seconds the simulated ad network takes to answer a load");
    auto* adOption = app.add_option("--ad", adPairs,
                                    "One simulated ad network setting KEY=VALUE (fill, interstitialFill, "
                                    "rewardedFill, bannerFill, appOpenFill, latency, seed, ...)");
    std::vector<std::string> attributionPairs;
    auto* attributionOption =
        app.add_option("--attribution", attributionPairs,
                       "One simulated attribution setting KEY=VALUE (network, campaign, adgroup, creative, "
                       "fbInstallReferrer, attributionDelay, adidDelay, ...)");

    std::string date;
    std::string time;
    auto* dateOption =
        app.add_option("--date", date, "Start the wall clock on this local date, YYYY-MM-DD (at noon)");
    auto* timeOption =
        app.add_option("--time", time, "With --date: the local time of day it starts at, HH:MM");

    bool bot = false;
    std::uint32_t seed = 1;
    double missRate = 0.05;
    std::string botAds = "on";
    int botLevels = 0;
    std::string botReport;
    app.add_flag("--bot", bot, "Let the play-bot play, from wherever the save stands");
    auto* seedOption = app.add_option(
        "--seed", seed, "The seed of every random draw of the run, the bot's choices too (default 1)");
    auto* missRateOption = app.add_option("--bot-miss-rate", missRate,
                                          "With --bot: share of its taps that miss, 0 to 1 (default 0.05)");
    auto* botAdsOption =
        app.add_option("--bot-ads", botAds, "With --bot: watch rewarded ads when offered, on or off");
    auto* botLevelsOption = app.add_option(
        "--bot-levels", botLevels,
        "With --bot: win this many levels, then quit; the run fails when its long-run checks fail "
        "(default: until every campaign level is won)");
    auto* botReportOption = app.add_option(
        "--bot-report", botReport, "With --bot: write its balance report here (JSON, and an SVG beside it)");

    auto* prefs = app.add_subcommand("prefs", "Inspect or edit the saved preferences")->require_subcommand(1);
    // Lets --data-dir come after the subcommand too.
    prefs->fallthrough();

    std::string key;
    std::string value;
    bool asInt = false;
    auto* list = prefs->add_subcommand("list", "Print every key and its value, sorted")->fallthrough();
    auto* get = prefs->add_subcommand("get", "Print one key's value")->fallthrough();
    get->add_option("KEY", key, "The key")->required();
    auto* set = prefs->add_subcommand("set", "Store a text (or with --int, an integer)")->fallthrough();
    set->add_option("KEY", key, "The key")->required();
    set->add_option("VALUE", value, "The value (one that starts with - goes after --, with --int before it)")
        ->required();
    set->add_flag("--int", asInt, "Store VALUE as an integer");
    auto* remove = prefs->add_subcommand("delete", "Remove one key")->fallthrough();
    remove->add_option("KEY", key, "The key")->required();

    Result result;
    auto usageError = [&](const std::string& message) {
        err << "catnook: " << message << "\nRun with --help for more information.\n";
        result.exitCode = kUsageError;
        return result;
    };

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        result.exitCode = app.exit(e, out, err);
        return result;
    } catch (const CLI::CallForAllHelp& e) {
        result.exitCode = app.exit(e, out, err);
        return result;
    } catch (const CLI::ParseError& e) {
        return usageError(e.what());
    }

    AppOptions options;
    if (*dataDirOption) {
        if (dataDir.empty()) return usageError("--data-dir: the folder name is empty");
        options.dataDir = dataDir;
    }

    if (*contentDirOption) {
        if (contentDir.empty()) return usageError("--content-dir: the folder name is empty");
        options.contentDir = contentDir;
    }
    const bool botOptions = *missRateOption || *botAdsOption || *botLevelsOption || *botReportOption;
    const bool runOptions = headless || *secondsOption || *reportOption || *scriptOption || *screenOption ||
                            *safeAreaOption || *showSafeAreaOption || *screenshotOption || *adFillOption ||
                            *adLatencyOption || *adOption || *attributionOption || *dateOption ||
                            *timeOption || *seedOption || bot || botOptions;

    if (validateContent) {
        if (prefs->parsed() || runOptions)
            return usageError("--validate-content checks the content and runs nothing else");
        options.validateContent = true;
        if (*findabilityOption) options.findabilityReport = findabilityReport;
        result.options = std::move(options);
        return result;
    }

    if (*findabilityOption) return usageError("--findability-report goes with --validate-content");

    if (prefs->parsed()) {
        if (runOptions || *contentDirOption)
            return usageError(
                "--headless, --seconds, --report, --script, --screen, --screenshot and --content-dir are for "
                "running the game, not for prefs");
        PrefsRequest request;
        request.key = key;
        if (list->parsed()) {
            request.action = PrefsAction::List;
        } else if (get->parsed()) {
            request.action = PrefsAction::Get;
        } else if (remove->parsed()) {
            request.action = PrefsAction::Delete;
        } else {
            request.action = PrefsAction::Set;
            if (asInt) {
                const std::optional<int> number = ParseInt(value);
                if (!number)
                    return usageError("--int: '" + value + "' is not a whole number from " +
                                      std::to_string(std::numeric_limits<int>::min()) + " to " +
                                      std::to_string(std::numeric_limits<int>::max()));
                request.value = *number;
            } else {
                request.value = value;
            }
        }
        options.prefs = std::move(request);
        result.options = std::move(options);
        return result;
    }

    options.headless = headless;
    if (*secondsOption) {
        if (!std::isfinite(seconds) || seconds < 0)
            return usageError("--seconds: expected a number of seconds, 0 or more");
        options.seconds = seconds;
    }
    if (*reportOption) {
        if (report.empty()) return usageError("--report: the file name is empty");
        options.report = report;
    }
    if (*scriptOption) {
        if (script.empty()) return usageError("--script: the file name is empty");
        options.script = script;
    }
    if (*screenOption) {
        auto size = ParseScreen(screen);
        if (!size) return usageError("--screen: expected WIDTHxHEIGHT in pixels, such as 1080x1920");
        options.screenWidth = size->first;
        options.screenHeight = size->second;
    }
    if (*safeAreaOption) {
        auto insets = ParseSafeArea(safeArea);
        if (!insets)
            return usageError("--safe-area: expected TOP,BOTTOM,LEFT,RIGHT in pixels, such as 80,0,0,0");
        options.safeInsets = *insets;
    }
    options.showSafeArea = showSafeArea;
    if (*screenshotOption) {
        if (screenshot.empty()) return usageError("--screenshot: the file name is empty");
        options.screenshot = screenshot;
    }
    // Checked here so that a mistyped setting stops the run before it starts.
    outside::SimulatedMediationSettings check;
    std::string adError;
    if (*adFillOption) {
        if (!check.Set("fill", adFill, adError)) return usageError("--ad-fill: " + adError);
        options.adSettings.emplace_back("fill", adFill);
    }
    if (*adLatencyOption) {
        if (!check.Set("latency", adLatency, adError)) return usageError("--ad-latency: " + adError);
        options.adSettings.emplace_back("latency", adLatency);
    }
    // Each KEY=VALUE of a stand-in's flag, checked against that stand-in's settings.
    auto takePairs = [&](const char* flag, const std::vector<std::string>& pairs, auto& checker,
                         std::vector<std::pair<std::string, std::string>>& into) {
        for (const std::string& pair : pairs) {
            const auto equals = pair.find('=');
            if (equals == std::string::npos) {
                usageError(std::string(flag) + ": expected KEY=VALUE, got '" + pair + "'");
                return false;
            }
            std::string settingKey = pair.substr(0, equals);
            std::string settingValue = pair.substr(equals + 1);
            if (!checker.Set(settingKey, settingValue, adError)) {
                usageError(std::string(flag) + ": " + adError);
                return false;
            }
            into.emplace_back(std::move(settingKey), std::move(settingValue));
        }
        return true;
    };
    if (!takePairs("--ad", adPairs, check, options.adSettings)) return result;
    outside::SimulatedAttributionSettings attributionCheck;
    if (!takePairs("--attribution", attributionPairs, attributionCheck, options.attributionSettings))
        return result;
    if (*timeOption && !*dateOption) return usageError("--time goes with --date");
    if (*dateOption) {
        options.wallClock = ParseLocalTime(date, time);
        if (!options.wallClock)
            return usageError("--date/--time: expected a real local date YYYY-MM-DD and a time HH:MM, got '" +
                              date + (time.empty() ? "" : " " + time) + "'");
    }
    if (botOptions && !bot)
        return usageError("--bot-miss-rate, --bot-ads, --bot-levels and --bot-report go with --bot");
    options.seed = seed;
    if (bot) {
        BotOptions play;
        play.seed = seed;
        if (!std::isfinite(missRate) || missRate < 0 || missRate > 1)
            return usageError("--bot-miss-rate: expected a share from 0 to 1");
        play.missRate = missRate;
        if (botAds != "on" && botAds != "off") return usageError("--bot-ads: expected on or off");
        play.watchAds = botAds == "on";
        if (*botLevelsOption) {
            if (botLevels < 1) return usageError("--bot-levels: expected a number of levels, 1 or more");
            play.levels = botLevels;
        }
        if (*botReportOption) {
            if (botReport.empty()) return usageError("--bot-report: the file name is empty");
            play.report = botReport;
        }
        options.bot = std::move(play);
    }
    result.options = std::move(options);
    return result;
}

}  // namespace catnook::app
