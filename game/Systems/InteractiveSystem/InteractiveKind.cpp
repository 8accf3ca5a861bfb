/*
 * Keeps the single table of prop kinds, which Find searches by name and Sounds reduces to its
 * distinct sound names.
 */
#include "game/Systems/InteractiveSystem/InteractiveKind.h"

#include <algorithm>

namespace catnook {

// The same kinds as the composer's (tools/scenery/interactive.py).
const std::vector<InteractiveKind>& InteractiveKind::All() {
    // Built on the first call and constant afterwards, so the pointers Find returns into it stay
    // valid while the game runs.
    static const std::vector<InteractiveKind> kinds{
        {"door", "PropCreak", true, 0},      {"shutters", "PropCreak", true, 0},
        {"crate", "PropThud", true, 0},      {"curtain", "PropRustle", true, 0},
        {"pile", "PropRustle", true, 0},     {"bush", "PropRustle", false, 3.0f},
        {"awning", "PropFlap", false, 2.0f}, {"laundry", "PropFlap", false, 2.5f},
    };
    return kinds;
}

const InteractiveKind* InteractiveKind::Find(std::string_view name) {
    for (const auto& kind : All())
        if (kind.name == name) return &kind;
    return nullptr;
}

std::vector<std::string> InteractiveKind::Sounds() {
    std::vector<std::string> sounds;
    // Keeps the order of first use: PropCreak, PropThud, PropRustle, PropFlap.
    for (const auto& kind : All())
        if (std::find(sounds.begin(), sounds.end(), kind.sound) == sounds.end()) sounds.push_back(kind.sound);
    return sounds;
}

}  // namespace catnook
