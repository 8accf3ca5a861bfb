#pragma once
// The JSON summary of a game run that --report writes: where the game ended up and what it saved.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <glm/vec2.hpp>

#include "engine/prefs/Prefs.h"

namespace catnook::app {

class RunReport {
public:
    // The level being played when the run ended.
    struct Level {
        struct Point {
            // World position.
            glm::vec2 position{0.0f};
            float radius = 0;
            bool found = false;
            // Ringed by a hint.
            bool outlined = false;
            // The prop (index in the level's "interactive" list) the cat hides behind, or -1: a
            // tap there opens the prop while it is closed, and finds the cat once it is open.
            int behind = -1;
        };
        // A prop that answers a tap, as far as it shows on screen.
        struct Prop {
            // In the level file's "interactive" list.
            int index = 0;
            std::string kind;
            // World centre (where a script's tapworld plays it) and size.
            glm::vec2 at{0.0f};
            glm::vec2 size{0.0f};
            bool open = false;
            int taps = 0;
            // The cats (indices into points) hidden behind it.
            std::vector<int> cats;
        };
        std::string id;
        int found = 0;
        int goal = 0;
        int lives = 0;
        std::vector<Point> points;
        // Magic wands sent in this level, and the seconds left before the next wand offer.
        int wandUses = 0;
        float wandCountdown = 0;
        // The level's props (how many), those on screen, and the taps on them so far.
        int propCount = 0;
        std::vector<Prop> props;
        int propTaps = 0;
        // The last cats' sound cue: chirping now, and the pan of its chirp (-1 left .. 1 right).
        bool cueActive = false;
        float cuePan = 0;
        // While a replay with new spots runs: its seed and the drawn spots' ids, in point order.
        struct Replay {
            std::uint32_t seed = 0;
            std::vector<std::string> spots;
        };
        std::optional<Replay> replay;
    };

    // What the screen showed: pressable buttons topmost first, label texts in drawing order.
    struct Screen {
        std::vector<std::string> buttons;
        std::vector<std::string> texts;
    };

    static nlohmann::ordered_json Build(std::string_view scene, long frames, float gameTime,
                                        const std::vector<engine::PrefEntry>& prefs,
                                        const std::optional<Level>& level = std::nullopt,
                                        const Screen& screen = {});

    // Writes `file`.tmp and renames it over `file`, so a reader sees the old report or the new one,
    // never half of one. On failure returns false with the reason; `file` is left as it was.
    static bool Write(const nlohmann::ordered_json& report, const std::filesystem::path& file,
                      std::string& error);
};

}  // namespace catnook::app
