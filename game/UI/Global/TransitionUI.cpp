/*
 * Runs the cover as a four-state machine with one fade tween and two lists of waiting callbacks.
 * ShowTransition and HideTransition store the callback, then act on the state: call back at once,
 * start a fade, or leave it to the fade under way. When a fade ends, the state is changed first
 * and the callbacks run after it, so a callback that asks for another show or hide is judged by
 * the new state.
 */
#include "game/UI/Global/TransitionUI.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"
#include "engine/ui/CanvasGroup.h"

namespace catnook {

namespace {
void CallAll(std::vector<std::function<void()>>& callbacks) {
    // Taken out first: a callback may ask for the next show or hide.
    auto pending = std::exchange(callbacks, {});
    for (auto& callback : pending)
        if (callback) callback();
}
}  // namespace

engine::CanvasGroup* TransitionUI::Group() {
    if (!content) return nullptr;
    auto* group = content->GetComponent<engine::CanvasGroup>();
    if (!group) group = &content->AddComponent<engine::CanvasGroup>();
    return group;
}

void TransitionUI::ShowTransition(std::function<void()> callback) {
    if (callback) onShown_.push_back(std::move(callback));
    // A newer show cancels a waiting hide, but that hide's callback stays in onHidden_.
    hideQueued_ = false;
    switch (state_) {
        case State::Shown:
            CallAll(onShown_);
            break;
        case State::Showing:
            break;
        case State::Hidden:
        case State::Hiding:
            StartShow();
            break;
    }
}

void TransitionUI::HideTransition(std::function<void()> callback) {
    if (callback) onHidden_.push_back(std::move(callback));
    switch (state_) {
        case State::Hidden:
            CallAll(onHidden_);
            break;
        case State::Showing:
            hideQueued_ = true;
            break;
        case State::Shown:
            StartHide();
            break;
        case State::Hiding:
            break;
    }
}

void TransitionUI::ChangeBehind(std::function<void(std::function<void()> uncover)> change) {
    // The cover is project-wide: it outlives the scene that asked and uncovers the next one.
    ShowTransition([this, change = std::move(change)] {
        if (change) change(engine::Guarded(this, [this] { HideTransition(); }));
    });
}

bool TransitionUI::IsShown() const {
    return content && content->activeSelf();
}

void TransitionUI::StartShow() {
    if (tween_) tween_->Kill();
    auto* group = Group();
    if (!group) {
        engine::Log::Error("TransitionUI has no cover to show");
        // Without a cover the state still advances and the callbacks still run, so a scene change
        // waiting on them goes ahead.
        state_ = State::Shown;
        OnShown();
        return;
    }
    // Coming from Hiding, the alpha is kept, so the fade turns back without a jump.
    if (state_ == State::Hidden) group->alpha = 0;
    // The cover takes the taps from its first frame, so nothing under it is pressed on the way.
    group->blocksRaycasts = true;
    content->SetActive(true);
    state_ = State::Showing;
    tween_ = showAnimation.CreateTween(*group, [this] {
        state_ = State::Shown;
        OnShown();
    });
    // Real time: a paused game still changes scenes.
    tween_->SetLink(*this).SetUpdate(true).Play();
}

void TransitionUI::StartHide() {
    if (tween_) tween_->Kill();
    auto* group = Group();
    if (!group) {
        state_ = State::Hidden;
        OnHidden();
        return;
    }
    state_ = State::Hiding;
    tween_ = hideAnimation.CreateTween(*group, [this] {
        // Switched off before the callbacks, so IsShown is already false for them.
        content->SetActive(false);
        state_ = State::Hidden;
        OnHidden();
    });
    tween_->SetLink(*this).SetUpdate(true).Play();
}

void TransitionUI::OnShown() {
    // Reset before the callbacks run: one of them may start a new fade, whose tween must not be
    // dropped here.
    tween_.reset();
    const bool hide = std::exchange(hideQueued_, false);
    CallAll(onShown_);
    // A callback may have asked for the hide itself; the state is then no longer Shown and a
    // second start is skipped.
    if (hide && state_ == State::Shown) StartHide();
}

void TransitionUI::OnHidden() {
    tween_.reset();
    CallAll(onHidden_);
}

}  // namespace catnook
