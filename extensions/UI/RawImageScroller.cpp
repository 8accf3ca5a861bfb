#include "extensions/UI/RawImageScroller.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "extensions/Extensions.h"
#include "extensions/UI/RawImage.h"

namespace extensions {

void RawImageScroller::Awake() {
    _image = gameObject().GetComponent<RawImage>();
}

void RawImageScroller::OnEnable() {
    Extensions::StopCoroutineSafe(*this, scrollRoutine);
    scrollRoutine = StartRoutine(Scroll());
}

void RawImageScroller::OnDisable() {
    Extensions::StopCoroutineSafe(*this, scrollRoutine);
}

engine::Routine<> RawImageScroller::Scroll() {
    for (;;) {
        if (_image) {
            const float dt = engine::Time::deltaTime();
            _image->uvRect.x -= _scrollSpeed * _xDirection * dt;
            _image->uvRect.y += _scrollSpeed * _yDirection * dt;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace extensions
