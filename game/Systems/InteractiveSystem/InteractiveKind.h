#pragma once
// What a kind of interactive prop does when tapped: the sound it makes, and whether it stays open
// for the rest of the level or swings back after a while. Only kinds that stay open may hide a
// cat: one that swung back would hide the cat again.

#include <string>
#include <string_view>
#include <vector>

namespace catnook {

struct InteractiveKind {
    std::string name;
    // The AudioData resource played on a tap: "PropCreak", "PropRustle", "PropFlap" or "PropThud".
    std::string sound;
    bool staysOpen = true;
    // Seconds a kind that does not stay open shows its open look after the last tap.
    float swingBack = 0;

    // The known kind of that name, or null.
    static const InteractiveKind* Find(std::string_view name);
    static const std::vector<InteractiveKind>& All();
    // The sounds the kinds use, each once.
    static std::vector<std::string> Sounds();
};

}  // namespace catnook
