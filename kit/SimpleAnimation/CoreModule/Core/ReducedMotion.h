#pragma once
// The player's reduced motion, as the preset animations see it: scale animations start at their
// end and punches and shakes move nothing, while every one keeps its timing and its end
// callback, so what waits on an animation goes on as before. Fades are left as they are.

#include <glm/vec3.hpp>

namespace Features::SimpleAnimation {

class ReducedMotion {
public:
    static bool On();
    static void Set(bool on);
    // A punch's or shake's strength as played: none under reduced motion.
    static glm::vec3 Amplitude(glm::vec3 strength) { return On() ? glm::vec3(0.0f) : strength; }
    static void ResetStatics();
};

}  // namespace Features::SimpleAnimation
