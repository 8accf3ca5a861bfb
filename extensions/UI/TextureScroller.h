#pragma once
// What the image scrollers share: while active, one routine moves a picture every frame by the
// scaled frame time (so a paused game holds it still), once at its start and then each frame;
// reactivation leaves one routine running, and an inactive scroller holds the reached place.

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace extensions {

class TextureScroller : public engine::Component {
public:
    // Texture units a second, and the factor of each direction.
    float _scrollSpeed = 0.1f;
    float _xDirection = 1;
    float _yDirection = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Moves the picture for dt seconds of game time.
    virtual void Move(float dt) = 0;

private:
    engine::Routine<> Scroll();

    engine::RoutineHandle scrollRoutine;
};

}  // namespace extensions
