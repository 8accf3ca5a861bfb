/*
 * Keeps scene builders by name, wrapping a plain build function in a lambda that ignores the
 * prepared data, so Find returns one builder type for both kinds of registration.
 */
#include "engine/scene/SceneRegistry.h"

namespace engine {

void SceneRegistry::Register(std::string name, std::function<void(Scene&)> build) {
    SceneBuilder b;
    b.build = [build = std::move(build)](Scene& scene, std::any&) { build(scene); };
    // Registering a name again replaces its builder in place, so pointers from Find stay valid.
    builders_[std::move(name)] = std::move(b);
}

void SceneRegistry::Register(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

const SceneBuilder* SceneRegistry::Find(const std::string& name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() const {
    std::vector<std::string> names;
    for (auto& [name, _] : builders_) names.push_back(name);
    return names;
}

}  // namespace engine
