#pragma once
// Ref<T>: a weak link to a component or object that may be destroyed while the link is held.
// get() is null once the target is destroyed, so "skip entries that no longer exist" is honest.

#include <memory>

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : ptr_(target), token_(target ? target->LivenessToken() : nullptr) {}  // NOLINT

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace engine
