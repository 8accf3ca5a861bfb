#include "game/UI/BootSceneUI/LoadingUI.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "extensions/Random.h"

namespace catnook {

void LoadingUI::Construct() {
    if (fillProggressImage) fillProggressImage->SetFillAmount(0);
}

void LoadingUI::Animate(std::function<bool()> isCompleted) {
    StartRoutine(AnimateRoutine(std::move(isCompleted)));
}

engine::Routine LoadingUI::AnimateRoutine(std::function<bool()> isCompleted) {
    co_await TweenFill(extensions::Random::Range(0.6f, 0.85f), 0.5f);
    co_await engine::WaitUntil(isCompleted);
    co_await TweenFill(1.0f, 0.3f);
}

engine::Routine LoadingUI::TweenFill(float to, float duration) {
    engine::Image* image = fillProggressImage;
    if (!image) co_return;
    auto tween = engine::Tweens::To([image] { return image->fillAmount(); },
                                    [image](float v) { image->SetFillAmount(v); }, to, duration);
    tween->SetTarget(this);
    co_await engine::WaitWhile([tween] { return tween->IsActive() && !tween->IsComplete(); });
}

void LoadingUI::OnDestroy() {
    engine::Tweens::Kill(static_cast<const void*>(this));
}

}  // namespace catnook
