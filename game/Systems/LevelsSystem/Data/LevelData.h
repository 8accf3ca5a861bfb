#pragma once
// One campaign level: the scene that holds it. Levels are compared by identity.

#include <string>
#include <string_view>

#include "engine/json/Field.h"
#include "game/Systems/SceneManagementSystem/SceneData.h"

// A scene reference is written in content files as the scene's name.
template <>
struct engine::json::Adapter<catnook::SceneData> {
    using Stored = std::string;
    static constexpr std::string_view kExpected = "a scene name";
    static Stored Save(const catnook::SceneData& scene) { return scene.sceneName; }
    static bool Load(const Stored& name, catnook::SceneData& scene) {
        scene.sceneName = name;
        return true;
    }
};

namespace catnook {

struct LevelData {
    SceneData levelScene;

    CATNOOK_FIELDS(LevelData, levelScene)

    virtual ~LevelData() = default;
    const SceneData& LevelScene() const { return levelScene; }
};

}  // namespace catnook
