/*
 * Recycles prefab instances by switching them between active and inactive, with one entry per
 * instance recording its prefab and whether it is in use. Spawn searches the entries before
 * instantiating, and Despawn only flips the flag and deactivates. Delayed despawns wait in a
 * second list that Update counts down and feeds to the immediate Despawn. Both lists hold weak
 * links, so destroyed objects drop out.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

namespace engine {

GameObject* ObjectPool::Spawn(const std::string& prefab, glm::vec3 position, glm::quat rotation,
                              GameObject* parent) {
    // Expired entries go first because the loop below dereferences e.object unchecked.
    std::erase_if(entries_, [](const Entry& e) { return !e.object; });
    for (auto& e : entries_) {
        // One marked for destruction is still there this frame but gone after it.
        if (e.spawned || e.prefab != prefab || !e.object->alive()) continue;
        GameObject* o = e.object.get();
        // A delayed despawn left from its previous use must not cut this one short.
        std::erase_if(delayed_, [o](const Delayed& d) { return d.object.get() == o; });
        e.spawned = true;
        // Parent first, since the world setters compute local values from it; activate last, so
        // whatever activation triggers sees the final placement.
        o->SetParent(parent, false);
        o->transform().SetPosition(position);
        o->transform().SetRotation(rotation);
        o->SetActive(true);
        return o;
    }
    GameObject* o = Engine::Current().resources().Instantiate(prefab, parent);
    if (!o) return nullptr;
    o->transform().SetPosition(position);
    o->transform().SetRotation(rotation);
    entries_.push_back({Ref<GameObject>(o), prefab, true});
    return o;
}

void ObjectPool::Despawn(GameObject* instance) {
    Entry* e = FindEntry(instance);
    if (!e) {
        Log::Format(LogLevel::Warning, "Despawn: '{}' did not come from the pool; destroying it",
                    instance ? instance->name() : "null");
        GameObject::Destroy(instance);
        return;
    }
    // A repeated despawn does nothing, so two timers on one instance are harmless.
    if (!e->spawned) return;
    e->spawned = false;
    instance->SetActive(false);
}

void ObjectPool::Despawn(GameObject* instance, float delay) {
    if (delay <= 0) return Despawn(instance);
    delayed_.push_back({Ref<GameObject>(instance), delay});
}

bool ObjectPool::IsSpawned(const GameObject* instance) const {
    for (auto& e : entries_)
        if (e.object.get() == instance) return e.spawned;
    return false;
}

std::size_t ObjectPool::IdleCount(const std::string& prefab) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.object && !e.spawned && e.prefab == prefab; });
}

void ObjectPool::Update(float scaledDt) {
    if (delayed_.empty()) return;
    // Collected before despawning, because deactivation may run code that adds to delayed_ while
    // it is being iterated. With 0.05 s left and steps of 0.016 s, an entry falls due on the
    // fourth update.
    std::vector<GameObject*> due;
    for (auto& d : delayed_) {
        d.remaining -= scaledDt;
        if (d.remaining <= 0 && d.object) due.push_back(d.object.get());
    }
    std::erase_if(delayed_, [](const Delayed& d) { return d.remaining <= 0 || !d.object; });
    for (auto* o : due) Despawn(o);
}

ObjectPool::Entry* ObjectPool::FindEntry(const GameObject* instance) {
    for (auto& e : entries_)
        if (e.object && e.object.get() == instance) return &e;
    return nullptr;
}

}  // namespace engine
