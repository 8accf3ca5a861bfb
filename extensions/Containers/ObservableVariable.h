#pragma once
// A value that announces every set with the old and the new value, also when they are equal.

#include <utility>

#include "engine/core/Event.h"

namespace extensions {

template <class T>
class ObservableVariable {
public:
    using OnValueChangedDelegate = engine::Event<const T&, const T&>;

    ObservableVariable() = default;
    explicit ObservableVariable(T initial) : value(std::move(initial)) {}

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        T old = std::exchange(value, std::move(newValue));
        onValueChanged_.Invoke(old, value);
    }

    operator const T&() const { return value; }  // NOLINT: usable where a T is expected
    friend bool operator==(const ObservableVariable& variable, const T& other) {
        return variable.value == other;
    }
    friend bool operator==(const ObservableVariable& a, const ObservableVariable& b) {
        return a.value == b.value;
    }

    engine::Sink<const T&, const T&> OnValueChanged{onValueChanged_};

private:
    OnValueChangedDelegate onValueChanged_;
    T value{};
};

}  // namespace extensions

template <class T>
struct std::hash<extensions::ObservableVariable<T>> {
    std::size_t operator()(const extensions::ObservableVariable<T>& v) const {
        return std::hash<T>{}(v.Value());
    }
};
