#pragma once
// TextAnimator: per-character looks for one label: a colour (8 bits per channel), an offset from
// the laid-out place, a rotation (Euler degrees) and a scale, and tweens, punches and shakes of
// them. Characters are counted as the text layout indexes them (rich-text tags and line breaks do
// not count), so index i is the laid-out character whose `index` is i, wrapped or not. The state
// follows the text: a longer text gets new characters in their plain look (the label's colour, or
// the colour their tag gives), a shorter one drops the extra ones.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Label;
}  // namespace engine

namespace Features::SimpleAnimation::TextAddon {

// How a rotation tween reaches its end value: the short way round (each axis turns at most 180
// degrees), straight to the value with its full turns, or by adding the value to the rotation.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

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
    engine::TweenPtr DORotateChar(int index, glm::vec3 endValue, float duration,
                                  RotateMode rotateMode = RotateMode::Fast);
    engine::TweenPtr DOScaleChar(int index, glm::vec3 endValue, float duration);

    // Swing around the value read at the start and end exactly on it (see engine::Tweens).
    engine::TweenPtr DOPunchCharOffset(int index, glm::vec3 punch, float duration, int vibrato,
                                       float elasticity);
    engine::TweenPtr DOPunchCharRotation(int index, glm::vec3 punch, float duration, int vibrato,
                                         float elasticity);
    engine::TweenPtr DOPunchCharScale(int index, glm::vec3 punch, float duration, int vibrato,
                                      float elasticity);
    engine::TweenPtr DOShakeCharOffset(int index, float duration, glm::vec3 strength, int vibrato,
                                       float randomness, bool fadeOut);
    engine::TweenPtr DOShakeCharRotation(int index, float duration, glm::vec3 strength, int vibrato,
                                         float randomness, bool fadeOut);
    engine::TweenPtr DOShakeCharScale(int index, float duration, glm::vec3 strength, int vibrato,
                                      float randomness, bool fadeOut);

    // Kills its tweens and forgets every look: the label is drawn plainly again.
    void Dispose();

private:
    CharLook* Look(int index);
    engine::TweenPtr Track(engine::TweenPtr tween);
    // The plain colour of each character of the label's current text, read again when it changes.
    const std::vector<glm::u8vec4>& PlainColours() const;

    engine::Ref<engine::Label> label_;
    mutable std::string countedText_;
    mutable bool counted_ = false;
    mutable std::vector<glm::u8vec4> plainColours_;
    mutable std::vector<CharLook> looks_;
    std::vector<std::weak_ptr<engine::Tween>> tweens_;
};

}  // namespace Features::SimpleAnimation::TextAddon
