#pragma once
// TextAnimator: per-character looks for one label: a colour (8 bits per channel), an offset from
// the laid-out place, a rotation (Euler degrees) and a scale, and tweens of them. Characters are
// the label's visible ones: rich-text tags do not count. The state follows the text: a longer text
// gets new characters in the label's plain look, a shorter one drops the extra ones.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Label;
}  // namespace engine

namespace Features::SimpleAnimation::TextAddon {

class TextAnimator {
public:
    struct CharLook {
        glm::u8vec4 color{255};
        glm::vec3 offset{0.0f};
        glm::vec3 rotation{0.0f};
        glm::vec3 scale{1.0f};
    };

    explicit TextAnimator(engine::Label& label);
    ~TextAnimator();
    TextAnimator(const TextAnimator&) = delete;
    TextAnimator& operator=(const TextAnimator&) = delete;

    // Visible characters of the label's current text (0 once the label is gone).
    int CharacterCount() const;
    // The look of every character, sized to the current text.
    const std::vector<CharLook>& Looks() const;

    void SetCharColor(int index, glm::u8vec4 color);
    void SetCharOffset(int index, glm::vec3 offset);
    void SetCharRotation(int index, glm::vec3 rotation);
    void SetCharScale(int index, glm::vec3 scale);
    glm::u8vec4 GetCharColor(int index) const;
    glm::vec3 GetCharOffset(int index) const;
    glm::vec3 GetCharRotation(int index) const;
    glm::vec3 GetCharScale(int index) const;

    // Tweens from the value when they start; an index past the text does nothing.
    engine::TweenPtr DOColorChar(int index, glm::vec4 endValue, float duration);
    engine::TweenPtr DOFadeChar(int index, float endValue, float duration);
    engine::TweenPtr DOOffsetChar(int index, glm::vec3 endValue, float duration);
    engine::TweenPtr DORotateChar(int index, glm::vec3 endValue, float duration);
    engine::TweenPtr DOScaleChar(int index, glm::vec3 endValue, float duration);

    // Kills its tweens and forgets every look: the label is drawn plainly again.
    void Dispose();

private:
    CharLook* Look(int index);
    engine::TweenPtr Track(engine::TweenPtr tween);

    engine::Ref<engine::Label> label_;
    mutable std::vector<CharLook> looks_;
    std::vector<std::weak_ptr<engine::Tween>> tweens_;
};

}  // namespace Features::SimpleAnimation::TextAddon
