/*
 * Looks the label up once, builds its animator on the first request made while the label is shown,
 * and drops the animator on disable.
 */
#include "kit/SimpleAnimation/TextAddon/TextAnimatorHolder.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Label.h"

namespace Features::SimpleAnimation::TextAddon {

engine::Label* TextAnimatorHolder::WorkText() {
    if (!workText) workText = GetComponent<engine::Label>();
    return workText.get();
}

TextAnimator* TextAnimatorHolder::Animator() {
    engine::Label* label = WorkText();
    // These conditions guard creation only: an animator already made is still returned after the
    // label alone is disabled.
    if (!textAnimator && label && label->enabled() && label->gameObject().activeInHierarchy())
        textAnimator = std::make_unique<TextAnimator>(*label);
    return textAnimator.get();
}

void TextAnimatorHolder::OnDisable() {
    textAnimator.reset();
}

}  // namespace Features::SimpleAnimation::TextAddon
