#pragma once
// The wand a rewarded advertisement buys: it takes input away, shows itself, glides to the
// closest unfound cats one after another and finds each with a swing and a sparkle, then hides
// and gives input back. Once the level is won it stops at once and leaves input with the win.

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace catnook {

class FindManager;
class FindPoint;
class ICameraController;

class MagicWand : public engine::Component {
public:
    static constexpr const char* kPrefabName = "MagicWand";
    static constexpr float kGlideTime = 1.0f;
    static constexpr float kSwingTime = 0.5f;
    static constexpr float kPauseAfterUse = 0.5f;

    engine::GameObject* gfx = nullptr;
    engine::ParticleSystem* useVFX = nullptr;
    glm::vec3 gfxUseRotate{0.0f, 0.0f, 60.0f};
    int maxFindCount = 0;

    engine::Sink<> OnWorkEnd{onWorkEnd_};

    // Its injection method: the level container hands over the camera and the find manager.
    void Construct(ICameraController* cameraController, FindManager* findManager);
    void SetMaxFindCount(int count) { maxFindCount = count; }
    // Starts the work.
    void Initialize();

    engine::Routine<> WandWorkRoutine();
    engine::Routine<> UseRoutine(FindPoint* findPoint);

    // Builds the wand's prefab (its visual and its sparkle) under root.
    static void BuildPrefab(engine::GameObject& root);

private:
    engine::Event<> onWorkEnd_;
    engine::Routine<> ShowGfx(bool show);
    engine::Routine<> RotateGfx(glm::vec3 euler);
    void GiveInput(bool isCan);

    ICameraController* cameraController = nullptr;
    FindManager* findManager = nullptr;
    engine::Subscription allFound;
    // Set by the win: the wand finds nothing more and leaves input as the win set it.
    bool levelWon = false;
};

}  // namespace catnook
