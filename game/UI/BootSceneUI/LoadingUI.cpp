/*
 * Runs the loading bar in two eased stretches. Animate starts a routine that fills to a random
 * point between 0.6 and 0.85, waits until the caller's isCompleted returns true, then fills to 1.
 * Both stretches share fillTween_, which the routine polls through IsFilling before it moves on.
 */
#include "game/UI/BootSceneUI/LoadingUI.h"

#include "engine/tween/OwnedTweens.h"
#include "engine/ui/Image.h"
#include "extensions/Random.h"

namespace catnook {

void LoadingUI::Construct() {
    if (fillProggressImage) fillProggressImage->SetFillAmount(0);
}

void LoadingUI::Animate(std::function<bool()> isCompleted) {
    StartRoutine(AnimateRoutine(std::move(isCompleted)));
}

engine::Routine<> LoadingUI::AnimateRoutine(std::function<bool()> isCompleted) {
    fillTween_ = TweenFill(extensions::Random::Range(0.6f, 0.85f), 0.5f);
    co_await engine::WaitWhile([this] { return IsFilling(); });
    co_await engine::WaitUntil(isCompleted);
    fillTween_ = TweenFill(1.0f, 0.3f);
    co_await engine::WaitWhile([this] { return IsFilling(); });
}

bool LoadingUI::IsFilling() const {
    // Without an image TweenFill returns null, which counts as not filling, so the routine still
    // waits for isCompleted and ends.
    return fillTween_ && fillTween_->IsActive() && !fillTween_->IsComplete();
}

engine::TweenPtr LoadingUI::TweenFill(float to, float duration) {
    engine::Image* image = fillProggressImage;
    if (!image) return nullptr;
    auto tween = engine::OwnedTweens(*this).To([image] { return image->fillAmount(); },
                                               [image](float v) { image->SetFillAmount(v); }, to, duration);
    fillCurve.ApplyTo(*tween);
    return tween;
}

}  // namespace catnook
