#pragma once
// DelayedCallTween: waits, then calls back. The wait is the tween's duration, so Elapsed and
// Duration describe it and Complete() calls back at once.

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class DelayedCallTween final : public Tween {
public:
    // Calls `callback` each time the tween completes at its end, `seconds` after it starts.
    DelayedCallTween(float seconds, std::function<void()> callback);

private:
    void Evaluate(float, float, int) override {}
    void ReachedEnd() override;
    void Release() override;

    std::function<void()> callback_;
};

}  // namespace engine
