#pragma once
// Euler angles as presets read and write them: degrees, each brought into [0, 360) on reading.

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Features::SimpleAnimation::CoreModule::Presets {

inline glm::vec3 EulerDegrees(const glm::quat& rotation) {
    glm::vec3 degrees = glm::degrees(glm::eulerAngles(rotation));
    for (int i = 0; i < 3; ++i) {
        float& a = degrees[i];
        a = std::fmod(a, 360.0f);
        if (a < 0.0f) a += 360.0f;
        if (a >= 360.0f) a -= 360.0f;  // fmod of a tiny negative rounds up to 360
    }
    return degrees;
}

inline glm::quat FromEulerDegrees(const glm::vec3& degrees) {
    return glm::quat(degrees * 0.017453292f);
}

}  // namespace Features::SimpleAnimation::CoreModule::Presets
