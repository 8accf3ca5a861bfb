#pragma once
// Names a scene: a small configured asset that converts to the scene's engine name.

#include <string>

namespace catnook {

struct SceneData {
    std::string sceneName;

    const std::string& SceneName() const { return sceneName; }
    operator const std::string&() const { return sceneName; }  // NOLINT: converts like the name it is
    bool empty() const { return sceneName.empty(); }
};

}  // namespace catnook
