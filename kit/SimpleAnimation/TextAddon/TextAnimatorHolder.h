#pragma once

#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "kit/SimpleAnimation/TextAddon/TextAnimator.h"

namespace engine {
class Label;
}  // namespace engine

namespace Features::SimpleAnimation::TextAddon {

// Gives the label on its object a per-character animator while the object is shown. Hiding the
// object disposes it, so the next show starts from the label's plain look.
class TextAnimatorHolder : public engine::Component {
public:
    // Created on first use while the label is active and enabled; null before that.
    TextAnimator* Animator();
    // The animator made so far, without making one (what the label is drawn with).
    const TextAnimator* CurrentAnimator() const { return textAnimator.get(); }
    // The label on the same object, looked up on first use.
    engine::Label* WorkText();

protected:
    void OnDisable() override;

private:
    engine::Ref<engine::Label> workText;
    std::unique_ptr<TextAnimator> textAnimator;
};

}  // namespace Features::SimpleAnimation::TextAddon
