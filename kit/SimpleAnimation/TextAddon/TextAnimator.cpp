/*
 * Keeps a colour, offset, rotation and scale for each character of one label, and builds the
 * tweens that change them. Reads and writes go through Looks(), which first matches the stored
 * looks to the text the label shows now, so a tween made for an older text stays within bounds.
 * Tweens hold no character state of their own: their getters and setters come back here by index.
 * Because they capture this object, Track remembers each one and Dispose kills them before the
 * object goes away.
 */
#include "kit/SimpleAnimation/TextAddon/TextAnimator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/common.hpp>

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"

namespace Features::SimpleAnimation::TextAddon {

namespace {

// Clamping keeps the result within 0..255, and adding 0.5 turns the truncating conversion into
// rounding to nearest: 0.5 * 255 + 0.5 = 128, while 1.0 gives 255.5 and so 255.
glm::u8vec4 ToBytes(glm::vec4 color) {
    const glm::vec4 scaled = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return glm::u8vec4(scaled);
}

glm::vec4 ToFloats(glm::u8vec4 color) {
    return glm::vec4(color) / 255.0f;
}

}  // namespace

TextAnimator::TextAnimator(engine::Label& label) : label_(&label) {}

// The tween lambdas hold a raw pointer to this object, so the tweens still alive are killed here
// while its members exist.
TextAnimator::~TextAnimator() {
    Dispose();
}

// A cache behind a const method, hence the mutable members. The reference returned is to the cache
// itself, and its contents change on a later call once the text differs.
const std::vector<glm::u8vec4>& TextAnimator::PlainColours() const {
    const engine::Label* label = label_.get();
    // With the label gone the count drops to 0, which empties the looks as well; clearing the flag
    // forces a fresh read afterwards.
    if (!label) {
        plainColours_.clear();
        counted_ = false;
        return plainColours_;
    }
    // The flag tells an empty text already read from one never read. Only the text is compared, so
    // a change of the label's colour alone does not refresh the cache.
    if (counted_ && countedText_ == label->Shown()) return plainColours_;
    countedText_ = label->Shown();
    counted_ = true;
    plainColours_.clear();
    for (const auto& c : engine::TextLayout::Characters(label->Shown())) {
        glm::vec4 colour = label->color;
        // A tag's colour replaces red, green and blue, scaled from bytes to 0..1; alpha still
        // comes from the label.
        if (c.color)
            colour = glm::vec4(glm::vec3(c.color->r, c.color->g, c.color->b) / 255.0f, label->color.a);
        plainColours_.push_back(ToBytes(colour));
    }
    return plainColours_;
}

int TextAnimator::CharacterCount() const {
    return static_cast<int>(PlainColours().size());
}

const std::vector<TextAnimator::CharLook>& TextAnimator::Looks() const {
    const auto& plain = PlainColours();
    const std::size_t kept = looks_.size();
    // Only a changed count touches the looks. Going from 3 to 5 characters gives plain colours to
    // 3 and 4 and leaves 0 to 2 as animated; going from 5 to 3 drops the last two and the loop
    // does not run.
    if (kept != plain.size()) {
        looks_.resize(plain.size());
        for (std::size_t i = kept; i < plain.size(); ++i) looks_[i].color = plain[i];
    }
    return looks_;
}

// Looks() runs first so that the bounds check uses the current text. The pointer is for immediate
// use, since a later resize can move the elements.
TextAnimator::CharLook* TextAnimator::Look(int index) {
    Looks();
    if (index < 0 || index >= static_cast<int>(looks_.size())) return nullptr;
    return &looks_[static_cast<std::size_t>(index)];
}

void TextAnimator::SetCharColor(int index, glm::u8vec4 color) {
    if (auto* look = Look(index)) look->color = color;
}
void TextAnimator::SetCharOffset(int index, glm::vec3 offset) {
    if (auto* look = Look(index)) look->offset = offset;
}
void TextAnimator::SetCharRotation(int index, glm::vec3 rotation) {
    if (auto* look = Look(index)) look->rotation = rotation;
}
void TextAnimator::SetCharScale(int index, glm::vec3 scale) {
    if (auto* look = Look(index)) look->scale = scale;
}

glm::u8vec4 TextAnimator::GetCharColor(int index) const {
    const auto& looks = Looks();
    // Out of range answers with the default look, opaque white, so a getter called after the text
    // shrank still has a value.
    return index >= 0 && index < static_cast<int>(looks.size()) ? looks[index].color : CharLook{}.color;
}
glm::vec3 TextAnimator::GetCharOffset(int index) const {
    const auto& looks = Looks();
    return index >= 0 && index < static_cast<int>(looks.size()) ? looks[index].offset : glm::vec3(0.0f);
}
glm::vec3 TextAnimator::GetCharRotation(int index) const {
    const auto& looks = Looks();
    return index >= 0 && index < static_cast<int>(looks.size()) ? looks[index].rotation : glm::vec3(0.0f);
}
glm::vec3 TextAnimator::GetCharScale(int index) const {
    const auto& looks = Looks();
    return index >= 0 && index < static_cast<int>(looks.size()) ? looks[index].scale : glm::vec3(1.0f);
}

// Works on floats between byte reads and writes; each step is clamped and rounded, alpha included.
engine::TweenPtr TextAnimator::DOColorChar(int index, glm::vec4 endValue, float duration) {
    return Track(engine::Tweens::To([this, index] { return ToFloats(GetCharColor(index)); },
                                    [this, index](glm::vec4 c) { SetCharColor(index, ToBytes(c)); }, endValue,
                                    duration));
}

engine::TweenPtr TextAnimator::DOFadeChar(int index, float endValue, float duration) {
    return Track(engine::Tweens::To([this, index] { return GetCharColor(index).a / 255.0f; },
                                    [this, index](float a) {
                                        // Spreading the alpha over a vec4 reuses the rounding of
                                        // ToBytes; only the alpha byte is written, so red, green
                                        // and blue stay.
                                        if (auto* look = Look(index)) look->color.a = ToBytes(glm::vec4(a)).a;
                                    },
                                    endValue, duration));
}

engine::TweenPtr TextAnimator::DOOffsetChar(int index, glm::vec3 endValue, float duration) {
    return Track(engine::Tweens::To([this, index] { return GetCharOffset(index); },
                                    [this, index](glm::vec3 v) { SetCharOffset(index, v); }, endValue,
                                    duration));
}

// FastBeyond360 interpolates the raw Euler values, so going from 0 to 720 makes two full turns.
engine::TweenPtr TextAnimator::DORotateChar(int index, glm::vec3 endValue, float duration,
                                            RotateMode rotateMode) {
    if (rotateMode == RotateMode::FastBeyond360)
        return Track(engine::Tweens::To([this, index] { return GetCharRotation(index); },
                                        [this, index](glm::vec3 v) { SetCharRotation(index, v); }, endValue,
                                        duration));
    // The other modes measure from the rotation the tween starts at, so the turn is set up then.
    // Fast turns each axis by its difference wrapped to [-180, 180).
    auto from = std::make_shared<glm::vec3>(0.0f);
    // Shared pointers, because the start callback writes these values and the setter reads them
    // after this function has returned.
    auto turn = std::make_shared<glm::vec3>(0.0f);
    auto tween = engine::Tweens::To(
        [] { return 0.0f; },
        [this, index, from, turn](float t) { SetCharRotation(index, *from + *turn * t); }, 1.0f, duration);
    // The tween itself runs a plain 0 to 1 factor; the real start and turn are filled in here, so
    // a rotation left by an earlier tween is taken into account.
    tween->OnStart([this, index, from, turn, endValue, rotateMode] {
        *from = GetCharRotation(index);
        if (rotateMode == RotateMode::Fast) {
            // From 350 to 10 the difference is -340; floor(-160 / 360) is -1, so the turn becomes
            // +20 and the stored rotation ends at 370, the same pose as 10. A difference of
            // exactly 180 turns by -180.
            const glm::vec3 delta = endValue - *from;
            *turn = delta - 360.0f * glm::floor((delta + 180.0f) / 360.0f);
        } else {
            *turn = endValue;
        }
    });
    return Track(tween);
}

engine::TweenPtr TextAnimator::DOScaleChar(int index, glm::vec3 endValue, float duration) {
    return Track(engine::Tweens::To([this, index] { return GetCharScale(index); },
                                    [this, index](glm::vec3 v) { SetCharScale(index, v); }, endValue,
                                    duration));
}

engine::TweenPtr TextAnimator::DOPunchCharOffset(int index, glm::vec3 punch, float duration, int vibrato,
                                                 float elasticity) {
    return Track(engine::Tweens::Punch([this, index] { return GetCharOffset(index); },
                                       [this, index](glm::vec3 v) { SetCharOffset(index, v); }, punch,
                                       duration, vibrato, elasticity));
}

// Euler degrees are swung per axis as plain numbers, with no wrapping.
engine::TweenPtr TextAnimator::DOPunchCharRotation(int index, glm::vec3 punch, float duration, int vibrato,
                                                   float elasticity) {
    return Track(engine::Tweens::Punch([this, index] { return GetCharRotation(index); },
                                       [this, index](glm::vec3 v) { SetCharRotation(index, v); }, punch,
                                       duration, vibrato, elasticity));
}

engine::TweenPtr TextAnimator::DOPunchCharScale(int index, glm::vec3 punch, float duration, int vibrato,
                                                float elasticity) {
    return Track(engine::Tweens::Punch([this, index] { return GetCharScale(index); },
                                       [this, index](glm::vec3 v) { SetCharScale(index, v); }, punch,
                                       duration, vibrato, elasticity));
}

engine::TweenPtr TextAnimator::DOShakeCharOffset(int index, float duration, glm::vec3 strength, int vibrato,
                                                 float randomness, bool fadeOut) {
    return Track(engine::Tweens::Shake([this, index] { return GetCharOffset(index); },
                                       [this, index](glm::vec3 v) { SetCharOffset(index, v); }, duration,
                                       strength, vibrato, randomness, fadeOut));
}

engine::TweenPtr TextAnimator::DOShakeCharRotation(int index, float duration, glm::vec3 strength, int vibrato,
                                                   float randomness, bool fadeOut) {
    return Track(engine::Tweens::Shake([this, index] { return GetCharRotation(index); },
                                       [this, index](glm::vec3 v) { SetCharRotation(index, v); }, duration,
                                       strength, vibrato, randomness, fadeOut));
}

engine::TweenPtr TextAnimator::DOShakeCharScale(int index, float duration, glm::vec3 strength, int vibrato,
                                                float randomness, bool fadeOut) {
    return Track(engine::Tweens::Shake([this, index] { return GetCharScale(index); },
                                       [this, index](glm::vec3 v) { SetCharScale(index, v); }, duration,
                                       strength, vibrato, randomness, fadeOut));
}

// Holds the tween weakly, so tracking does not prolong its life; the caller gets the same pointer
// back.
engine::TweenPtr TextAnimator::Track(engine::TweenPtr tween) {
    // Without this sweep, replayed animations would pile up dead entries.
    std::erase_if(tweens_, [](const auto& t) { return t.expired(); });
    tweens_.push_back(tween);
    return tween;
}

// The object stays usable: the next Looks() call rebuilds every look from the plain colours.
void TextAnimator::Dispose() {
    for (auto& weak : tweens_)
        if (auto tween = weak.lock()) tween->Kill();
    tweens_.clear();
    looks_.clear();
}

}  // namespace Features::SimpleAnimation::TextAddon
