#pragma once
// OwnedTweens: creates tweens for a component, each linked to it (Tween::SetLink) as it is made,
// so a destroyed component never leaves a tween behind that writes through what it captured.
// The calls are those of Tweens; a tween that must outlive its creator says so by coming from
// Tweens itself.
//
//   engine::OwnedTweens(*this).To([this] { return alpha; }, [this](float a) { alpha = a; }, 1.0f, 0.3f);

#include <memory>
#include <utility>

#include "engine/tween/Tweens.h"

namespace engine {

class Component;

class OwnedTweens {
public:
    // pauseWhileInactive: the tweens also hold while the owner's object is inactive.
    explicit OwnedTweens(const Component& owner, bool pauseWhileInactive = false)
        : owner_(owner), pauseWhileInactive_(pauseWhileInactive) {}

    template <class... Args>
    TweenPtr To(Args&&... args) const {
        return Owned(Tweens::To(std::forward<Args>(args)...));
    }
    template <class... Args>
    TweenPtr FromTo(Args&&... args) const {
        return Owned(Tweens::FromTo(std::forward<Args>(args)...));
    }
    template <class... Args>
    TweenPtr DelayedCall(Args&&... args) const {
        return Owned(Tweens::DelayedCall(std::forward<Args>(args)...));
    }
    template <class... Args>
    TweenPtr Punch(Args&&... args) const {
        return Owned(Tweens::Punch(std::forward<Args>(args)...));
    }
    template <class... Args>
    TweenPtr Shake(Args&&... args) const {
        return Owned(Tweens::Shake(std::forward<Args>(args)...));
    }
    template <class... Args>
    TweenPtr Path(Args&&... args) const {
        return Owned(Tweens::Path(std::forward<Args>(args)...));
    }
    std::shared_ptr<engine::Sequence> Sequence() const {
        auto sequence = Tweens::Sequence();
        sequence->SetLink(owner_, pauseWhileInactive_);
        return sequence;
    }

private:
    TweenPtr Owned(TweenPtr tween) const {
        tween->SetLink(owner_, pauseWhileInactive_);
        return tween;
    }

    const Component& owner_;
    bool pauseWhileInactive_;
};

}  // namespace engine
