/*
 * Stands in for a level that cannot be played: the registered scene holds one object whose
 * component logs the level's name and sends the player back to the menu as it starts.
 */
#include "game/Scenes/UnavailableLevelScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/TransitionUI.h"

namespace catnook {

namespace {
class ReturnToMenu : public engine::Component {
public:
    std::string levelName;

protected:
    void Start() override {
        engine::Log::Format(engine::LogLevel::Error,
                            "catnook: the level \"{}\" has no readable level file; back to the menu",
                            engine::Log::Value(levelName));
        auto& project = engine::Engine::Current().projectContainer();
        // Set before either way of loading, so the menu finds it when it opens.
        if (auto* context = project.TryResolve<MainMenuLoadingContext>())
            context->loadFrom = MenuLoadFromType::Boot;
        auto* scenes = project.TryResolve<LocalSceneManager>();
        // Without the scene manager there is nothing to load with, so the scene just stays.
        if (!scenes) return;
        auto* canvas = project.TryResolve<GlobalCanvas>();
        TransitionUI* transition = canvas ? canvas->TransitionUI() : nullptr;
        // With no cover available the menu is loaded directly.
        if (!transition) {
            scenes->LoadScene(scenes->MenuScene(), engine::LoadSceneMode::Single);
            return;
        }
        // Back to the menu behind the cover (still up from the way in, or brought back).
        transition->ChangeBehind([scenes](std::function<void()> uncover) {
            // The uncover callback travels with the load, to be run once the menu is there.
            scenes->LoadSceneAsync(scenes->MenuScene(), engine::LoadSceneMode::Single, std::move(uncover));
        });
    }
};
}  // namespace

void UnavailableLevelScene::Register(engine::SceneRegistry& registry, std::string name) {
    // Copied first, because `name` is moved away in the call that also builds the lambda.
    std::string level = name;
    registry.Register(std::move(name), [level](engine::Scene&) {
        engine::GameObject::Create("UnavailableLevel").AddComponent<ReturnToMenu>().levelName = level;
    });
}

}  // namespace catnook
