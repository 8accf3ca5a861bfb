#pragma once
// ValueTween<T>: animates one value through a getter/setter pair, so it needs no knowledge of the
// object behind them. Instantiated for float and glm::vec2/3/4.

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Tween.h"

namespace engine {

template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // Animates from `start` to `end`; with a getter the start is instead read when the tween
    // starts (after its delay).
    ValueTween(Getter getter, Setter setter, T start, T end, float duration);

    // The start value in use (the getter's reading once started).
    const T& StartValue() const { return start_; }
    // The value reached at the end of the first loop.
    const T& EndValue() const { return end_; }

private:
    void Begin() override;
    void Evaluate(float legTime, float legProgress, int increments) override;
    void Release() override;

    Getter getter_;
    Setter setter_;
    T start_;
    T end_;
};

extern template class ValueTween<float>;
extern template class ValueTween<glm::vec2>;
extern template class ValueTween<glm::vec3>;
extern template class ValueTween<glm::vec4>;

}  // namespace engine
