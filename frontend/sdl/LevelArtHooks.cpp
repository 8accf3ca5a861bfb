/*
 * Sets two callbacks on LevelScene that carry painted art from one to the other inside a std::any.
 */
#include "frontend/sdl/LevelArtHooks.h"

#include "engine/scene/Scene.h"
#include "frontend/sdl/LevelArtPainter.h"
#include "frontend/sdl/PaintedLevelArt.h"
#include "game/Scenes/LevelScene.h"

namespace catnook::frontend {

void LevelArtHooks::Install() {
    LevelScene::artHooks.paint = [](const LevelLayout& layout) -> std::any {
        return LevelArtPainter::Paint(layout);
    };
    LevelScene::artHooks.install = [](engine::Scene& scene, std::any& painted) {
        // The pointer form of any_cast gives null for an empty or differently typed value, so such
        // a level installs nothing.
        if (auto* art = std::any_cast<std::shared_ptr<PaintedLevelArt>>(&painted))
            PaintedLevelArt::Install(scene.name(), *art);
    };
}

void LevelArtHooks::Remove() {
    LevelScene::artHooks = {};
    PaintedLevelArt::ResetStatics();
}

}  // namespace catnook::frontend
