/*
 * Interpolates between two endpoints and hands each result to a setter, with the start re-read
 * from the getter in Begin when there is one.
 */
#include "engine/tween/ValueTween.h"

#include <utility>

namespace engine {

template <class T>
ValueTween<T>::ValueTween(Getter getter, Setter setter, T start, T end, float duration)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), start_(start), end_(end) {}

template <class T>
void ValueTween<T>::Begin() {
    if (getter_) start_ = getter_();
}

template <class T>
void ValueTween<T>::Evaluate(float, float legProgress, int increments) {
    if (!setter_) return;
    // Completed increments add whole ranges: from 2 to 5 with increments 1 and eased progress 0.5,
    // the setter gets 2 + 3 * 1.5 = 6.5.
    setter_(start_ + (end_ - start_) * (EasedProgress(legProgress) + static_cast<float>(increments)));
}

template <class T>
void ValueTween<T>::Release() {
    // Frees whatever the callbacks captured; Evaluate then returns early.
    getter_ = nullptr;
    setter_ = nullptr;
    Tween::Release();
}

template class ValueTween<float>;
template class ValueTween<glm::vec2>;
template class ValueTween<glm::vec3>;
template class ValueTween<glm::vec4>;

}  // namespace engine
