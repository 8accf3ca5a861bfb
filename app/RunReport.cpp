/*
 * Gathers the state of a run into one JSON document and writes it to disk. Build takes most of its
 * input as plain arguments, but reads the accessibility options and the language from their
 * managers at the moment of the call. The ordered JSON type keeps keys in insertion order, so the
 * order of assignments is the order in the file. Floats pass through FloatNumber on their way in.
 */
#include "app/RunReport.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "engine/core/AtomicFile.h"
#include "engine/json/JsonObject.h"
#include "game/Systems/AccessibilitySystem/AccessibilityManager.h"
#include "game/Systems/LanguageSystem/LanguageManager.h"

namespace catnook::app {

namespace {

// Widening a float to double exposes binary noise (0.1f -> 0.10000000149011612); going through
// the float's shortest text keeps the number a reader would expect.
nlohmann::ordered_json FloatNumber(float value) {
    if (!std::isfinite(value)) return nullptr;  // JSON has no NaN or infinity
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

nlohmann::ordered_json Props(const RunReport::Level& level) {
    nlohmann::ordered_json props = nlohmann::ordered_json::array();
    for (const auto& prop : level.props) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["index"] = prop.index;
        entry["kind"] = prop.kind;
        // Two numbers in braces become a JSON array, [x, y].
        entry["at"] = {FloatNumber(prop.at.x), FloatNumber(prop.at.y)};
        entry["size"] = {FloatNumber(prop.size.x), FloatNumber(prop.size.y)};
        entry["state"] = prop.open ? "open" : "closed";
        entry["taps"] = prop.taps;
        entry["cats"] = prop.cats;
        props.push_back(std::move(entry));
    }
    // Here each inner pair starts with a string, so the braces make an object with the keys "taps"
    // and "onScreen". The tap count is the level's own total, not a sum over the listed props.
    return {{"taps", level.propTaps}, {"onScreen", std::move(props)}};
}

}  // namespace

nlohmann::ordered_json RunReport::Build(std::string_view scene, long frames, float gameTime,
                                        const std::vector<engine::PrefEntry>& prefs,
                                        const std::optional<Level>& level, const Screen& screen) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const engine::PrefEntry& entry : prefs) {
        // Non-float values keep their own JSON type: an int stays a number and a string stays
        // text. Should a key occur twice, the later entry replaces the earlier.
        values[entry.key] = std::visit(
            [](const auto& v) -> nlohmann::ordered_json {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, float>)
                    return FloatNumber(v);
                else
                    return v;
            },
            entry.value);
    }

    nlohmann::ordered_json report = nlohmann::ordered_json::object();
    report["scene"] = std::string(scene);
    report["frames"] = frames;
    report["gameTime"] = FloatNumber(gameTime);
    report["buttons"] = screen.buttons;
    report["texts"] = screen.texts;
    // Without a level, the keys from "level" to "replay" are left out altogether, not written as
    // null, so a reader must test for their presence.
    if (level) {
        report["level"] = level->id;
        report["found"] = level->found;
        report["goal"] = level->goal;
        report["lives"] = level->lives;
        nlohmann::ordered_json points = nlohmann::ordered_json::array();
        for (const auto& point : level->points) {
            nlohmann::ordered_json entry = nlohmann::ordered_json::object();
            entry["position"] = {FloatNumber(point.position.x), FloatNumber(point.position.y)};
            entry["radius"] = FloatNumber(point.radius);
            entry["found"] = point.found;
            entry["outlined"] = point.outlined;
            // Index 0 is a real prop, so only negative values mean that nothing hides the cat, and
            // the key is then absent.
            if (point.behind >= 0) entry["behind"] = point.behind;
            points.push_back(std::move(entry));
        }
        report["points"] = std::move(points);
        report["wand"] = {{"uses", level->wandUses}, {"countdown", FloatNumber(level->wandCountdown)}};
        // Tests the level's prop count, not the on-screen list: a level with 3 props, none in
        // view, still reports its taps beside an empty "onScreen".
        if (level->propCount > 0) report["interactive"] = Props(*level);
        report["cue"] = {{"active", level->cueActive}, {"pan", FloatNumber(level->cuePan)}};
        if (level->replay)
            report["replay"] = {{"seed", level->replay->seed}, {"spots", level->replay->spots}};
    }
    // ToJson yields JSON text; parsing it back nests the options as a JSON value where assigning
    // the text would store one quoted string.
    report["accessibility"] =
        nlohmann::ordered_json::parse(engine::json::ToJson(AccessibilityManager::Options()));
    report["language"] = LanguageManager::InForce();
    report["prefs"] = std::move(values);
    return report;
}

bool RunReport::Write(const nlohmann::ordered_json& report, const std::filesystem::path& file,
                      std::string& error) {
    // The whole text is encoded before the file is touched, so a failure to encode leaves an
    // existing report alone. `error` is set here only in that case; otherwise AtomicFile reports
    // its own outcome.
    std::string text;
    try {
        // Replacement characters instead of an exception for a text that is not valid UTF-8.
        text = report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    } catch (const std::exception& e) {
        error = std::string("cannot encode the report: ") + e.what();
        return false;
    }
    return engine::AtomicFile::Write(file, text, error);
}

}  // namespace catnook::app
