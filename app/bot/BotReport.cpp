/*
 * Turns the level records of a run into pass or fail checks, a JSON report and an SVG chart. The
 * checks look at won levels, comparing early ones with late ones to see whether memory or voices
 * pile up. Json gathers records, curves, replays and check results; Svg draws from that same JSON,
 * so picture and figures agree, and Write stores the two side by side. The methods work everything
 * out anew from the records at each call, and the records' order matters, because "first" and
 * "last" mean positions in the list.
 */
#include "app/bot/BotReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <set>

namespace catnook::app {

namespace {

// The pointers lead into `levels`, in its order, and hold only while that vector is left
// unchanged.
std::vector<const BotLevelRecord*> Won(const std::vector<BotLevelRecord>& levels) {
    std::vector<const BotLevelRecord*> won;
    for (const auto& level : levels)
        if (level.won) won.push_back(&level);
    return won;
}

// Makes text fit for SVG content. It works character by character on the input, so the ampersand
// that starts a replacement is not itself replaced again.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The levels of the window at each end of a stretch of `n`.
std::size_t Window(std::size_t n) {
    // A third of the stretch, but at least 1 and at most 100 levels: 2 gives 1, 30 gives 10, 900
    // gives 100. From two levels on, the windows at the two ends do not overlap.
    return std::max<std::size_t>(1, std::min<std::size_t>(100, n / 3));
}

// The means of `value` over the first and last windows of won levels, the first level (which
// starts with the process) left out; zeros for a run of fewer than four.
template <class Value>
std::pair<double, double> Ends(const std::vector<const BotLevelRecord*>& won, Value value) {
    if (won.size() < 4) return {0, 0};
    // With 10 won levels, n is 9 and the window 3: the means cover won[1] to won[3] and won[7] to
    // won[9]. The 1 added to the index is what skips the first level.
    const std::size_t n = won.size() - 1, window = Window(n);
    auto mean = [&](std::size_t from) {
        double sum = 0;
        for (std::size_t i = from; i < from + window; ++i) sum += static_cast<double>(value(*won[1 + i]));
        return sum / static_cast<double>(window);
    };
    return {mean(0), mean(n - window)};
}

constexpr const char* kPalette[] = {"#e07a5f", "#3d8b8b", "#f2a541", "#6a4c93",
                                    "#4f772d", "#c44569", "#2f6690"};

}  // namespace

// Returns the starting peak and the growth summed over stretches of levels. Growth is measured
// inside each stretch, so the jump in memory on entering a new setting is not taken for a leak.
std::pair<double, double> BotReport::RssGrowth() const {
    const auto won = Won(levels);
    // Too short a run to tell growth from start-up.
    if (won.size() < 4) return {0, 0};
    // The first level played starts a stretch too: its samples include the process booting.
    std::set<int> seen;
    std::vector<std::vector<long>> stretches;
    for (const auto* level : won) {
        // The first won level of a setting opens a stretch and its own sample is dropped. The very
        // first level always does so, which is why back() has a stretch to return. A level of a
        // setting seen before joins the latest stretch.
        if (seen.insert(level->setting).second)
            stretches.emplace_back();
        else
            stretches.back().push_back(level->peakRssKb);
    }
    double first = 0, growth = 0;
    for (const auto& stretch : stretches) {
        // A setting with a single won level leaves an empty stretch, which has no peak to take.
        if (stretch.empty()) continue;
        // Each window's peak: pools and caches warming up settle inside the first window, while a
        // leak keeps raising the last one.
        const std::size_t window = Window(stretch.size());
        auto peak = [&](std::size_t from) {
            return static_cast<double>(
                *std::max_element(stretch.begin() + static_cast<std::ptrdiff_t>(from),
                                  stretch.begin() + static_cast<std::ptrdiff_t>(from + window)));
        };
        if (first <= 0) first = peak(0);
        // Peaks of 100, 110, 105, 120, 130, 125 have a window of 2: the first window peaks at 110,
        // the last at 130, and 20 is added. A stretch of one sample adds 0, and one that shrinks
        // takes away from the sum.
        growth += peak(stretch.size() - window) - peak(0);
    }
    return {first, growth};
}

bool BotReport::RssFlat() const {
    // Two levels are no trend: a fresh install's first level runs before the menu has loaded
    // anything, so the level after it peaks higher whatever happens.
    if (Won(levels).size() < 3) return true;
    const auto [first, growth] = RssGrowth();
    // Growth up to 5% passes: a start of 200000 kB allows 10000 kB. With exactly three wins
    // RssGrowth returns zeros, so that run passes as well.
    return first <= 0 || growth <= first * 0.05;
}

bool BotReport::VoicesFlat() const {
    const auto [first, last] = Ends(Won(levels), [](const BotLevelRecord& l) { return l.peakVoices; });
    // One voice of slack on the means: from 6 to 7 passes, from 6 to 7.5 does not. Runs too short
    // for Ends compare 0 with 0 and pass.
    return last <= first + 1;
}

bool BotReport::Passed() const {
    // Lost levels are not held to the save and event checks, and levels with a negative setting
    // are excused from the event log. Without any win, the error lines alone decide.
    const auto won = Won(levels);
    return RssFlat() && VoicesFlat() && errorLines == 0 &&
           std::all_of(won.begin(), won.end(), [](const BotLevelRecord* r) {
               return r->saveReopened && (r->eventsLogged || r->setting < 0);
           });
}

nlohmann::ordered_json BotReport::Json() const {
    nlohmann::ordered_json out;
    // ordered_json keeps its members in a vector, so adding a key to `out` can move the values
    // already there. References such as `list` must therefore be used up before the next key is
    // added.
    auto& list = out["levels"] = nlohmann::ordered_json::array();
    for (const auto& l : levels)
        list.push_back({{"level", l.id},
                        {"setting", l.setting},
                        {"indexInSetting", l.indexInSetting},
                        {"attempts", l.attempts},
                        {"won", l.won},
                        {"timeToWin", l.timeToWin},
                        {"taps", l.taps},
                        {"misses", l.misses},
                        {"livesLost", l.livesLost},
                        {"hints", l.hints},
                        {"wandUses", l.wandUses},
                        {"propTaps", l.propTaps},
                        {"findTimes", l.findTimes},
                        {"peakRssKb", l.peakRssKb},
                        {"peakVoices", l.peakVoices},
                        {"wallSeconds", l.wallSeconds},
                        {"saveReopened", l.saveReopened},
                        {"eventsLogged", l.eventsLogged}});
    // Each setting's curve: the time to win of its levels, in setting order (first win of each).
    auto& curves = out["settings"] = nlohmann::ordered_json::array();
    // The index in settingNames is the setting's number, so records with a negative setting appear
    // in no curve.
    for (std::size_t s = 0; s < settingNames.size(); ++s) {
        std::vector<double> curve;
        for (const auto& l : levels)
            if (l.won && l.setting == static_cast<int>(s) && l.indexInSetting >= 0) {
                // Wins may come in any order, so the curve grows to fit the index: a first win at
                // index 3 makes four entries, the others 0. A 0 stands for "not won", which lets
                // the next line keep the first win and Svg leave the point out.
                if (curve.size() <= static_cast<std::size_t>(l.indexInSetting))
                    curve.resize(static_cast<std::size_t>(l.indexInSetting) + 1, 0.0);
                if (curve[static_cast<std::size_t>(l.indexInSetting)] == 0)
                    curve[static_cast<std::size_t>(l.indexInSetting)] = l.timeToWin;
            }
        curves.push_back({{"setting", s}, {"name", settingNames[s]}, {"timeToWin", curve}});
    }
    // Replays with new spots beside the first win of the same level on its own spots.
    if (std::any_of(levels.begin(), levels.end(),
                    [](const BotLevelRecord& l) { return !l.replayOf.empty(); })) {
        auto& replays = out["replays"] = nlohmann::ordered_json::array();
        double ownSum = 0, drawnSum = 0;
        int compared = 0;
        for (const auto& l : levels) {
            if (l.replayOf.empty() || !l.won) continue;
            // The first won record whose id is the replayed level's serves as the yardstick.
            const auto own = std::find_if(levels.begin(), levels.end(), [&](const BotLevelRecord& o) {
                return o.won && o.id == l.replayOf;
            });
            nlohmann::ordered_json entry{
                {"level", l.replayOf}, {"seed", l.replaySeed}, {"timeToWin", l.timeToWin}};
            // A replay without such a win is still listed but stays out of both sums, so the two
            // means cover the same replays.
            if (own != levels.end()) {
                entry["ownSpotsTimeToWin"] = own->timeToWin;
                ownSum += own->timeToWin;
                drawnSum += l.timeToWin;
                // Own times of 40 and 60 against new ones of 50 and 70 give means of 50 and 60 and
                // a ratio of 120 / 100 = 1.2. A level replayed twice adds its own time twice.
                ++compared;
            }
            replays.push_back(std::move(entry));
        }
        // Above 1: new spots take longer to find than the level's own.
        out["replayBalance"] = {{"compared", compared},
                                {"ownSpotsMeanTime", compared ? ownSum / compared : 0.0},
                                {"newSpotsMeanTime", compared ? drawnSum / compared : 0.0},
                                {"ratio", compared && ownSum > 0 ? drawnSum / ownSum : 0.0}};
    }
    const auto won = Won(levels);
    // The report's last RSS figure is the first peak plus the summed growth, not a sample taken at
    // the end of the run.
    const auto [rssFirst, rssGrowth] = RssGrowth();
    const auto [voicesFirst, voicesLast] = Ends(won, [](const BotLevelRecord& l) { return l.peakVoices; });
    out["checks"] = {
        {"levelsWon", won.size()},    {"rssFirstKb", rssFirst},     {"rssLastKb", rssFirst + rssGrowth},
        {"rssFlat", RssFlat()},       {"voicesFirst", voicesFirst}, {"voicesLast", voicesLast},
        {"voicesFlat", VoicesFlat()}, {"errorLines", errorLines},   {"passed", Passed()}};
    // Not a check: the machine's speed varies. A cost that grows with the run shows here.
    const auto [wallFirst, wallLast] = Ends(won, [](const BotLevelRecord& l) { return l.wallSeconds; });
    out["wallSecondsPerLevel"] = {{"first", wallFirst}, {"last", wallLast}};
    return out;
}

std::string BotReport::Svg() const {
    constexpr double kWidth = 900, kHeight = 620, kLeft = 70, kRight = 190, kTop = 70, kPlotHeight = 380;
    const double plotWidth = kWidth - kLeft - kRight;
    const auto json = Json();
    // Both start at 1 so that a run without wins still has an axis: one column, and a top of 10
    // seconds.
    std::size_t longest = 1;
    double slowest = 1;
    for (const auto& s : json["settings"]) {
        longest = std::max(longest, s["timeToWin"].size());
        for (const auto& t : s["timeToWin"]) slowest = std::max(slowest, t.get<double>());
    }
    // A round top for the axis.
    const double step = slowest > 200 ? 60 : slowest > 60 ? 30 : 10;
    // Rounded up to a whole step: a slowest win of 130 s has steps of 30 and a top of 150; 45 s
    // has steps of 10 and a top of 50.
    const double top = std::ceil(slowest / step) * step;
    auto x = [&](std::size_t i) {
        // A single level sits in the middle, which also avoids dividing by zero. With five levels
        // the plot's 640 units make gaps of 160, so the second lies at 70 + 160 = 230.
        return kLeft + (longest > 1 ? plotWidth * i / (longest - 1) : plotWidth / 2);
    };
    // SVG counts y downwards, hence the 1 - t / top: 0 seconds lies at 450 and the top of the axis
    // at 70.
    auto y = [&](double t) { return kTop + kPlotHeight * (1 - t / top); };

    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )"
        R"(font-family="sans-serif">)"
        "\n"
        R"(<rect width="100%" height="100%" fill="#fff8ee"/>)"
        "\n"
        R"(<text x="{2}" y="36" font-size="22" fill="#4a3728">Time to win per level, by setting</text>)"
        "\n",
        kWidth, kHeight, kLeft);
    // The small tolerance keeps rounding from dropping the line at the top.
    for (double t = 0; t <= top + 1e-9; t += step) {
        svg += fmt::format(
            R"(<line x1="{0}" x2="{1}" y1="{2:.1f}" y2="{2:.1f}" stroke="#e6d8c3"/>)"
            R"(<text x="{3}" y="{4:.1f}" font-size="12" text-anchor="end" fill="#7a6a58">{5}s</text>)"
            "\n",
            kLeft, kLeft + plotWidth, y(t), kLeft - 8, y(t) + 4, t);
    }
    for (std::size_t i = 0; i < longest; ++i)
        svg += fmt::format(
            R"(<text x="{:.1f}" y="{:.1f}" font-size="12" text-anchor="middle" fill="#7a6a58">{}</text>)"
            "\n",
            x(i), kTop + kPlotHeight + 20, i + 1);
    svg += fmt::format(R"(<text x="{:.1f}" y="{:.1f}" font-size="13" text-anchor="middle" fill="#4a3728">)"
                       R"(level in its setting</text>)"
                       "\n",
                       kLeft + plotWidth / 2, kTop + kPlotHeight + 42);
    std::size_t n = 0;
    for (const auto& s : json["settings"]) {
        // The colours start over after the seventh setting.
        const char* colour = kPalette[n % std::size(kPalette)];
        std::string points;
        for (std::size_t i = 0; i < s["timeToWin"].size(); ++i) {
            const double t = s["timeToWin"][i].get<double>();
            // A level not won gets no dot, and the line runs straight on to the next one that was.
            if (t <= 0) continue;
            points += fmt::format("{:.1f},{:.1f} ", x(i), y(t));
            svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="4" fill="{}"/>)", x(i), y(t), colour);
        }
        if (!points.empty())
            svg += fmt::format(R"(<polyline fill="none" stroke="{}" stroke-width="2.5" points="{}"/>)",
                               colour, points);
        // The legend row is drawn even for a setting without wins, so the rows, 24 units apart,
        // match the settings one for one.
        svg += fmt::format(R"(<rect x="{0}" y="{1:.1f}" width="14" height="14" fill="{2}"/>)"
                           R"(<text x="{3}" y="{4:.1f}" font-size="14" fill="#4a3728">{5}</text>)"
                           "\n",
                           kWidth - kRight + 20, kTop + 24.0 * n, colour, kWidth - kRight + 40,
                           kTop + 24.0 * n + 12, Escaped(s["name"].get<std::string>()));
        ++n;
    }
    // The run in one line each: what was played and what the long-run checks say.
    const auto won = Won(levels);
    int taps = 0, misses = 0, lives = 0, hints = 0, wands = 0, props = 0;
    double seconds = 0;
    // The totals cover won records only; taps and lives in records of lost levels are not in them.
    for (const auto* l : won) {
        taps += l->taps;
        misses += l->misses;
        lives += l->livesLost;
        hints += l->hints;
        wands += l->wandUses;
        props += l->propTaps;
        seconds += l->timeToWin;
    }
    const auto& checks = json["checks"];
    // Subtracting the first RSS figure from the last gives back the summed growth, printed with
    // its sign. The verdicts are worked out again from the same records, so they match those in
    // the JSON.
    const std::string lines[] = {
        fmt::format("{} levels won in {:.0f} game seconds: {} taps, {} misses, {} lives lost, {} hints, {} "
                    "wand uses, "
                    "{} prop taps",
                    won.size(), seconds, taps, misses, lives, hints, wands, props),
        fmt::format("peak RSS {:.0f} kB at first, {:+.0f} kB past settings' first levels ({}); "
                    "voices {:.1f} at first, {:.1f} at the end ({})",
                    checks["rssFirstKb"].get<double>(),
                    checks["rssLastKb"].get<double>() - checks["rssFirstKb"].get<double>(),
                    RssFlat() ? "flat" : "growing", checks["voicesFirst"].get<double>(),
                    checks["voicesLast"].get<double>(), VoicesFlat() ? "flat" : "piling up"),
        fmt::format("{:.0f} ms of wall time per level at first, {:.0f} ms at the end; {} error lines; {}",
                    json["wallSecondsPerLevel"]["first"].get<double>() * 1000,
                    json["wallSecondsPerLevel"]["last"].get<double>() * 1000, errorLines,
                    Passed() ? "all checks passed" : "CHECKS FAILED")};
    // The three lines stand at 530, 554 and 578, below the axis title and inside the picture's
    // height of 620.
    for (std::size_t i = 0; i < std::size(lines); ++i)
        svg += fmt::format(R"(<text x="{}" y="{:.1f}" font-size="14" fill="#4a3728">{}</text>)"
                           "\n",
                           kLeft, kTop + kPlotHeight + 80 + 24.0 * i, Escaped(lines[i]));
    svg += "</svg>\n";
    return svg;
}

bool BotReport::Write(const std::filesystem::path& file, std::string& error) const {
    std::filesystem::path picture = file;
    picture.replace_extension(".svg");
    // A report that is itself named .svg would be overwritten by its picture, so "run.svg" gets
    // "run.svg.svg", while "run.json" gets "run.svg".
    if (picture == file) picture += ".svg";
    std::ofstream json(file, std::ios::binary | std::ios::trunc);
    json << Json().dump(2) << "\n";
    std::ofstream svg(picture, std::ios::binary | std::ios::trunc);
    svg << Svg();
    // Closing writes out what is still buffered, and a failure there shows in the stream's state
    // only afterwards, so both are closed before the test. Either may have failed, which is why
    // the message names both files.
    json.close();
    svg.close();
    if (!json || !svg) {
        error = fmt::format("--bot-report: cannot write {} and {}", file.string(), picture.string());
        return false;
    }
    return true;
}

}  // namespace catnook::app
