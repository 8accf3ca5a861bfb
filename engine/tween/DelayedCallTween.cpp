/*
 * Runs a stored callback at the tween's end; Release drops it together with whatever it captured.
 */
#include "engine/tween/DelayedCallTween.h"

#include <utility>

namespace engine {

DelayedCallTween::DelayedCallTween(float seconds, std::function<void()> callback)
    : Tween(seconds), callback_(std::move(callback)) {}

void DelayedCallTween::ReachedEnd() {
    if (callback_) callback_();
}

void DelayedCallTween::Release() {
    callback_ = nullptr;
    Tween::Release();
}

}  // namespace engine
