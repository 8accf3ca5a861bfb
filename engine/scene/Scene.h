#pragma once
// A loaded scene: its root objects, in creation order.

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t rootCount() const { return roots_.size(); }

    // The first root object with this name (or a '/' path below it); null if none.
    GameObject* Find(std::string_view path) const;

    // Runs OnDisable and OnDestroy on everything in the scene, then frees it.
    void DestroyAll();

private:
    friend class GameObject;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
