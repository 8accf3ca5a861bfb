#pragma once
// ShapeTween<T>: writes a value computed from the start value and the eased progress, for motions
// that are not a straight line from start to end (punch, shake, paths). The shape is built once the
// start value is known, so random or precomputed parts stay the same across loops and restarts.

#include <functional>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

template <class T>
class ShapeTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Value at eased progress (0..1, possibly beyond for overshooting eases).
    using Shape = std::function<T(float)>;
    // Builds the shape from the start value.
    using Builder = std::function<Shape(const T& start)>;

    ShapeTween(Getter getter, Setter setter, Builder builder, float duration)
        : Tween(duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          builder_(std::move(builder)) {}

private:
    void Begin() override {
        if (getter_ && builder_) shape_ = builder_(getter_());
    }
    void Evaluate(float, float legProgress, int) override {
        if (setter_ && shape_) setter_(shape_(EasedProgress(legProgress)));
    }
    void Release() override {
        getter_ = nullptr;
        setter_ = nullptr;
        builder_ = nullptr;
        shape_ = nullptr;
        Tween::Release();
    }

    Getter getter_;
    Setter setter_;
    Builder builder_;
    Shape shape_;
};

}  // namespace engine
