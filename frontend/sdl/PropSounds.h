#pragma once
// The sounds of the props that answer a tap, synthesized: a door's creak, the rustle of leaves
// and cloth, the flap of an awning or laundry, the thud of a lid. Short, so a tap is answered at
// once, and mono: the game pans each by the prop's place on screen.

#include <memory>
#include <string>

namespace engine {
struct AudioClip;
}

namespace catnook::frontend {

class PropSounds {
public:
    // "PropCreak", "PropRustle", "PropFlap" or "PropThud"; null for another name.
    static std::shared_ptr<engine::AudioClip> Make(const std::string& name, int sampleRate);
};

}  // namespace catnook::frontend
