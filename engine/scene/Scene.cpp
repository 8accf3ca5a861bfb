#include "engine/scene/Scene.h"

namespace engine {

Scene::~Scene() {
    DestroyAll();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (auto& r : roots_)
        if (r->alive()) roots.push_back(r.get());
    return roots;
}

GameObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name() != head || !r->alive()) continue;
        if (slash == std::string_view::npos) return r.get();
        if (auto* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::DestroyAll() {
    // Hooks first while every object still exists, then free: a destruction hook may still
    // reach its neighbours.
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->RunDestroyHooks();
    auto roots = std::move(roots_);
    roots_.clear();
    roots.clear();
}

}  // namespace engine
