#pragma once
// Scenes are built by code: a registry maps each scene name to its builder. A builder may have a
// preparation step (decoding files, painting art) that runs off the main thread during an
// asynchronous load; the build step runs on the main thread and creates the objects.

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Scene;

struct SceneBuilder {
    // Optional; receives a progress reporter (0 to 1). Must not touch the object model.
    std::function<std::any(const std::function<void(float)>& reportProgress)> prepare;
    std::function<void(Scene&, std::any& prepared)> build;
};

class SceneRegistry {
public:
    void Register(std::string name, std::function<void(Scene&)> build);
    void Register(std::string name, SceneBuilder builder);
    const SceneBuilder* Find(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, SceneBuilder> builders_;
};

}  // namespace engine
