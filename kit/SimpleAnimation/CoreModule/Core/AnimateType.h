#pragma once

namespace Features::SimpleAnimation {

// Which way an offset animation runs relative to the object's rest value.
enum class AnimateType {
    ToValue = 0,    // from the rest value to rest + offset
    FromValue = 1,  // from rest + offset back to the rest value
};

}  // namespace Features::SimpleAnimation
