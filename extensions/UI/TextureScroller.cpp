/*
 * Ties one endless scrolling routine to the component's enabled state and leaves the actual
 * movement to the subclass's Move.
 */
#include "extensions/UI/TextureScroller.h"

#include "engine/time/Time.h"
#include "extensions/Extensions.h"

namespace extensions {

void TextureScroller::OnEnable() {
    // Stopped first, since two routines would double the speed.
    Extensions::StopCoroutineSafe(*this, scrollRoutine);
    scrollRoutine = StartRoutine(Scroll());
}

void TextureScroller::OnDisable() {
    Extensions::StopCoroutineSafe(*this, scrollRoutine);
}

engine::Routine<> TextureScroller::Scroll() {
    for (;;) {
        Move(engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
}

}  // namespace extensions
