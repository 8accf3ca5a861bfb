#include "kit/SimpleAnimation/TextAddon/TextAnimator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/common.hpp>

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace Features::SimpleAnimation::TextAddon {

namespace {

// Code points outside <...> tags.
int VisibleCharacters(const std::string& text) {
    int count = 0;
    bool inTag = false;
    for (unsigned char c : text) {
        if (inTag) {
            inTag = c != '>';
        } else if (c == '<') {
            inTag = true;
        } else if ((c & 0xC0) != 0x80) {
            ++count;  // not a UTF-8 continuation byte
        }
    }
    return count;
}

glm::u8vec4 ToBytes(glm::vec4 color) {
    const glm::vec4 scaled = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return glm::u8vec4(scaled);
}

glm::vec4 ToFloats(glm::u8vec4 color) {
    return glm::vec4(color) / 255.0f;
}

}  // namespace

TextAnimator::TextAnimator(engine::Label& label) : label_(&label) {}

TextAnimator::~TextAnimator() {
    Dispose();
}

int TextAnimator::CharacterCount() const {
    const engine::Label* label = label_.get();
    return label ? VisibleCharacters(label->text) : 0;
}

const std::vector<TextAnimator::CharLook>& TextAnimator::Looks() const {
    const auto count = static_cast<std::size_t>(CharacterCount());
    if (looks_.size() != count) {
        const engine::Label* label = label_.get();
        CharLook plain;
        if (label) plain.color = ToBytes(label->color);
        looks_.resize(count, plain);
    }
    return looks_;
}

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

engine::TweenPtr TextAnimator::DOColorChar(int index, glm::vec4 endValue, float duration) {
    return Track(engine::Tweens::To([this, index] { return ToFloats(GetCharColor(index)); },
                                    [this, index](glm::vec4 c) { SetCharColor(index, ToBytes(c)); }, endValue,
                                    duration));
}

engine::TweenPtr TextAnimator::DOFadeChar(int index, float endValue, float duration) {
    return Track(engine::Tweens::To([this, index] { return GetCharColor(index).a / 255.0f; },
                                    [this, index](float a) {
                                        if (auto* look = Look(index)) look->color.a = ToBytes(glm::vec4(a)).a;
                                    },
                                    endValue, duration));
}

engine::TweenPtr TextAnimator::DOOffsetChar(int index, glm::vec3 endValue, float duration) {
    return Track(engine::Tweens::To([this, index] { return GetCharOffset(index); },
                                    [this, index](glm::vec3 v) { SetCharOffset(index, v); }, endValue,
                                    duration));
}

engine::TweenPtr TextAnimator::DORotateChar(int index, glm::vec3 endValue, float duration) {
    return Track(engine::Tweens::To([this, index] { return GetCharRotation(index); },
                                    [this, index](glm::vec3 v) { SetCharRotation(index, v); }, endValue,
                                    duration));
}

engine::TweenPtr TextAnimator::DOScaleChar(int index, glm::vec3 endValue, float duration) {
    return Track(engine::Tweens::To([this, index] { return GetCharScale(index); },
                                    [this, index](glm::vec3 v) { SetCharScale(index, v); }, endValue,
                                    duration));
}

engine::TweenPtr TextAnimator::Track(engine::TweenPtr tween) {
    std::erase_if(tweens_, [](const auto& t) { return t.expired(); });
    tweens_.push_back(tween);
    return tween;
}

void TextAnimator::Dispose() {
    for (auto& weak : tweens_)
        if (auto tween = weak.lock()) tween->Kill();
    tweens_.clear();
    looks_.clear();
}

}  // namespace Features::SimpleAnimation::TextAddon
