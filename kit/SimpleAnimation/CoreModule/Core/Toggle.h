#pragma once

#include <glm/vec4.hpp>

#include "engine/json/Field.h"
#include "kit/SimpleAnimation/CoreModule/Core/OnOffType.h"

namespace Features::SimpleAnimation {

// An on/off switch in preset settings; converts to and from bool (true is On).
struct Toggle {
    Toggle() = default;
    Toggle(bool isEnable);  // NOLINT: a switch is set from a bool

    bool IsEnable() const { return toggle == OnOffType::On; }
    void IsEnable(bool value) { toggle = value ? OnOffType::On : OnOffType::Off; }
    operator bool() const { return IsEnable(); }  // NOLINT

    // The tint the settings editor gives the switch: green when On, red when Off.
    glm::vec4 GetColor() const;

    OnOffType toggle = OnOffType::Off;

    CATNOOK_FIELDS(Toggle, toggle)
};

}  // namespace Features::SimpleAnimation
