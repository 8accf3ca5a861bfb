#pragma once
// Scrolls the raw image on its object endlessly while active, for animated backgrounds: the
// region moves by -speed * xDirection and +speed * yDirection texture units a second of game
// time (so a paused game holds it still) and relies on the pattern wrapping.

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace extensions {

class RawImage;

class RawImageScroller : public engine::Component {
public:
    float _scrollSpeed = 0.1f;
    float _xDirection = 1;
    float _yDirection = 1;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine<> Scroll();

    RawImage* _image = nullptr;
    engine::RoutineHandle scrollRoutine;
};

}  // namespace extensions
