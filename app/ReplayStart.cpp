/*
 * Turns a LEVEL:SEED text into a request and launches it once. BeforeFrame does nothing until the
 * menu is the active scene and both game services resolve, then hands the level and seed to the
 * session and loads the level's scene.
 */
#include "app/ReplayStart.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/ReplaySystem/ReplayDraw.h"
#include "game/Systems/ReplaySystem/ReplaySession.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"

namespace catnook::app {

std::optional<ReplayStart::Request> ReplayStart::Parse(std::string_view text) {
    // Splits at the last colon, so a level name may itself contain one: "A:B:7" gives level "A:B"
    // and seed 7.
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    const std::string_view digits = text.substr(colon + 1);
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    // from_chars takes no sign or leading space and reports overflow, so 4294967296 is refused;
    // the end check refuses trailing characters, as in "12x".
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || seed == 0)
        return std::nullopt;
    return Request{std::string(text.substr(0, colon)), seed};
}

void ReplayStart::BeforeFrame(engine::Engine& engine) {
    if (!request || started) return;
    const auto* scene = engine.scenes().GetActiveScene();
    if (!scene || scene->name() != SceneNames::Menu) return;
    auto* session = engine.projectContainer().TryResolve<ReplaySession>();
    auto* scenes = engine.projectContainer().TryResolve<LocalSceneManager>();
    // Returning before `started` is set means the next frame tries again.
    if (!session || !scenes) return;
    // Set ahead of the level check, so an unknown level is logged once and not on every frame.
    started = true;
    const std::string name = ReplayDraw::SceneName(request->level);
    if (!engine.registry().Find(name)) {
        engine::Log::Format(engine::LogLevel::Error, "--replay: no campaign level \"{}\" to replay",
                            request->level);
        return;
    }
    // The session gets its level and seed before the scene load is requested.
    session->Begin(request->level, request->seed);
    scenes->LoadScene(SceneData{name}, engine::LoadSceneMode::Single);
}

}  // namespace catnook::app
