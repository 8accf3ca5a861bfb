#pragma once
// Reuses short-lived objects built from prefabs. Spawn takes an idle instance of the prefab (or
// builds one), places and activates it; Despawn deactivates it and keeps it for the next Spawn.
// Instances that were destroyed with their scene are forgotten, never reused.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

class GameObject;

class ObjectPool {
public:
    // An instance of the named prefab at the world position and rotation, under parent (null:
    // the root of the current scene). Null if the prefab is unknown.
    GameObject* Spawn(const std::string& prefab, glm::vec3 position, glm::quat rotation,
                      GameObject* parent = nullptr);
    // Returns an instance to the pool now, or after delay seconds of scaled game time.
    void Despawn(GameObject* instance);
    void Despawn(GameObject* instance, float delay);
    // Whether the object came from this pool and is spawned now.
    bool IsSpawned(const GameObject* instance) const;
    std::size_t IdleCount(const std::string& prefab) const;

    // Engine side: runs the delayed despawns that are due.
    void Update(float scaledDt);

private:
    struct Entry {
        Ref<GameObject> object;
        std::string prefab;
        bool spawned = false;
    };
    struct Delayed {
        Ref<GameObject> object;
        float remaining;
    };
    Entry* FindEntry(const GameObject* instance);
    std::vector<Entry> entries_;
    std::vector<Delayed> delayed_;
};

}  // namespace engine
