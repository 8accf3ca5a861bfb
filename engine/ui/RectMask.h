#pragma once
// Clips the UI below it to its own rectangle: what lies outside is neither drawn nor hit by
// raycasts (a scroll view's viewport).

#include "engine/object/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
