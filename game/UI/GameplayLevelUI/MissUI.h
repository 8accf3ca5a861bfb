#pragma once
// The miss layer: each missed tap puts a cross where it landed and a "-1" by the life counter,
// both from pools, each shown, held a moment, hidden and returned.

#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

namespace catnook {

class AudioData;
class AudioManager;
class FindManager;
class ILevelCanvas;

class MissUI : public engine::Component {
public:
    // How long a marker stays up between its show and hide animations.
    static constexpr float kHoldTime = 0.6f;

    engine::GameObject* content = nullptr;
    std::string missCrossFloatingViewPrefab = "MissCrossFloatingView";
    std::string missLifeFloatingViewPrefab = "MissLifeFloatingView";
    // What a miss sounds like.
    std::shared_ptr<AudioData> missAudio;

    void Construct(ILevelCanvas* levelCanvas, FindManager* findManager, AudioManager* audioManager) {
        this->levelCanvas = levelCanvas;
        this->findManager = findManager;
        this->audioManager = audioManager;
    }
    void Initialize();
    void ProcessMissClick();

private:
    // screenPoint in pixels, origin bottom left.
    void ShowMarker(const std::string& prefab, glm::vec3 screenPoint);

    ILevelCanvas* levelCanvas = nullptr;
    FindManager* findManager = nullptr;
    AudioManager* audioManager = nullptr;
    engine::Subscription missClick;
};

}  // namespace catnook
