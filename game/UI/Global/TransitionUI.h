#pragma once
// The cover that hides scene changes: it fades in over the screen, the change happens behind it,
// and it fades out. A show calls back once the cover is fully shown, a hide once it is gone.
// Calls overlap safely: a hide asked for while the cover is still coming waits until it is fully
// shown (so what the show's callback started stays hidden), a show while it fades out turns it
// back from where it is, and no callback is dropped: a hide's callback waits for the next time
// the cover is gone.

#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/tween/Tween.h"
#include "kit/SimpleAnimation/CoreModule/Presets/FadePreset.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace catnook {

class TransitionUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    // The cover's fades (target alphas 1 and 0); each starts from the alpha the cover has.
    Features::SimpleAnimation::CoreModule::Presets::FadePreset showAnimation{0.0f, 1.0f};
    Features::SimpleAnimation::CoreModule::Presets::FadePreset hideAnimation{1.0f, 0.0f};

    void ShowTransition(std::function<void()> callback = {});
    void HideTransition(std::function<void()> callback = {});
    // A scene change behind the cover: shows it, runs `change` once it is full, and hides it when
    // `change` calls the function it is given (once the next scene is in).
    void ChangeBehind(std::function<void(std::function<void()> uncover)> change);
    // Whether the cover is on screen (showing, shown or fading out).
    bool IsShown() const;

private:
    enum class State { Hidden, Showing, Shown, Hiding };

    engine::CanvasGroup* Group();
    void StartShow();
    void StartHide();
    void OnShown();
    void OnHidden();

    State state_ = State::Hidden;
    bool hideQueued_ = false;
    engine::TweenPtr tween_;
    std::vector<std::function<void()>> onShown_;
    std::vector<std::function<void()>> onHidden_;
};

}  // namespace catnook
