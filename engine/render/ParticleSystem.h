#pragma once
// A burst of particles played on demand. The headless engine only keeps count of the plays; a
// renderer draws the burst from playCount changes.

#include "engine/object/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    void Play() { ++playCount_; }
    int playCount() const { return playCount_; }

private:
    int playCount_ = 0;
};

}  // namespace engine
