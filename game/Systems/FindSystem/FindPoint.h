#pragma once
// One hidden cat: a hit circle around the object's position, the drawing that fades out when it
// is found, and the outline a hint shows around it.

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class ParticleSystem;
class Tween;
}  // namespace engine

namespace catnook {

class AudioData;
class AudioManager;
class InteractiveProp;

class FindPoint : public engine::Component {
public:
    static constexpr const char* colorKey = "_Color";

    float radius = 1;
    // The level's spot the cat sits in, for a replay's found record.
    std::string spotId;
    engine::MeshRenderer* maskRenderer = nullptr;
    engine::GameObject* outline = nullptr;
    std::vector<std::shared_ptr<AudioData>> randomCollectAudio;
    engine::ParticleSystem* showParticle = nullptr;

    void Construct(AudioManager* audioManager);

    // Whether a world position lies within the radius, depth ignored (the circle itself counts).
    bool Contains(glm::vec3 worldPosition) const;
    void ShowOutline();
    void HideOutline();
    // Collect sound and haptic tap, outline off, the drawing fades to nothing over hideTime
    // seconds of game time, then the point's object switches off.
    void Hide(float hideTime);

    float Radius() const { return radius; }
    bool IsOutlined() const;
    bool IsInteractable = true;
    // The closed prop this point hides behind, or null; a hint or the wand opens it first.
    InteractiveProp* coveringProp = nullptr;

private:
    AudioManager* audioManager = nullptr;
    engine::Material* material = nullptr;
    std::shared_ptr<engine::Tween> hideTween;
};

}  // namespace catnook
