#pragma once
// The components of one kind that are enabled now, in the order they were enabled. The kind keeps
// it from its OnEnable and OnDisable, so queries visit those few components instead of searching
// every scene's objects.

#include <vector>

namespace engine {

template <class T>
class EnabledList {
public:
    void Add(T* component) { items_.push_back(component); }
    void Remove(T* component) { std::erase(items_, component); }
    void Clear() { items_.clear(); }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace engine
