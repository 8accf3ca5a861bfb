#pragma once
// Wiring the game into an engine: the scene builders, the project prefab, and the cold start.

namespace engine {
class Engine;
}

namespace catnook {

struct GameContent;

// Scene names as the registry knows them.
struct SceneNames {
    static constexpr const char* Boot = "Boot";
    static constexpr const char* Menu = "Menu";
    static constexpr const char* FirstLevel = "Level01";
    static constexpr const char* DailyLevel = "Daily01";
};

// Registers every scene builder and the "ProjectContext" prefab with the engine: one gameplay
// scene per campaign level; a campaign level without a layout gets a scene that explains and
// returns to the menu; one daily scene per daily level.
void RegisterGame(engine::Engine& engine, const GameContent& content);
// The same with the built-in one-level content.
void RegisterGame(engine::Engine& engine);

// The cold start: the SDK's app-load hook, then the boot scene (loaded on the next frame).
// Pass startSdk false to leave the SDK uninitialised (tests of a boot that waits for it).
void StartGame(engine::Engine& engine, bool startSdk = true);

}  // namespace catnook
