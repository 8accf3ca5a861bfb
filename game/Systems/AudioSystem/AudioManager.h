#pragma once
// Music and sound playback through pooled sources. (Playback arrives with the audio system; the
// service exists now so the project scope binds it in its place.)

#include "engine/object/Component.h"

namespace catnook {

class AudioManager : public engine::Component {
public:
    void Construct() {}
};

}  // namespace catnook
