/*
 * Sets a Toggle from a bool and derives its tint from its state.
 */
#include "kit/SimpleAnimation/CoreModule/Core/Toggle.h"

namespace Features::SimpleAnimation {

Toggle::Toggle(bool isEnable) {
    IsEnable(isEnable);
}

glm::vec4 Toggle::GetColor() const {
    constexpr float kDim = 0.41981131f;
    // Two channels drop to about 0.42: On gives (0.42, 1, 0.42), Off gives (1, 0.42, 0.42).
    return IsEnable() ? glm::vec4(kDim, 1.0f, kDim, 1.0f) : glm::vec4(1.0f, kDim, kDim, 1.0f);
}

}  // namespace Features::SimpleAnimation
