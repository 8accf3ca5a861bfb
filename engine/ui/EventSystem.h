#pragma once
// The UI input module of a scene tree: routes pointer input to the UI under the pointer.
// (Raycasts arrive with the input module.)

#include "engine/object/Component.h"

namespace engine {

class EventSystem : public Component {};

}  // namespace engine
