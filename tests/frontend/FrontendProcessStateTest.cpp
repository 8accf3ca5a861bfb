// What the frontend and the level scene keep once per process goes back with the rest of the
// process state, so a test that ran the window's art leaves none of it to the next.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "frontend/sdl/LevelArtHooks.h"
#include "frontend/sdl/SpriteCache.h"
#include "frontend/sdl/SvgLibrary.h"
#include "game/Scenes/LevelScene.h"
#include "tests/support/TempFolder.h"

namespace catnook::frontend::test {
namespace {

TEST(FrontendProcessState, ResetDropsTheArtHooksTheSpriteFolderAndTheDrawingsReported) {
    engine::test::TempFolder art;
    const std::filesystem::path defaultSprites = SpriteCache::Folder();
    std::vector<std::string> lines;
    auto sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });

    LevelArtHooks::Install();
    SpriteCache::SetFolder(art.Path());
    EXPECT_EQ(SvgLibrary::Get(art.Path(), "t/nothing"), nullptr);
    EXPECT_EQ(SvgLibrary::Get(art.Path(), "t/nothing"), nullptr);
    ASSERT_EQ(lines.size(), 1u) << "a missing drawing is reported once per process";

    engine::ProcessState::ResetAll();

    EXPECT_FALSE(LevelScene::artHooks.paint);
    EXPECT_FALSE(LevelScene::artHooks.install);
    EXPECT_EQ(SpriteCache::Folder(), defaultSprites);
    EXPECT_EQ(SvgLibrary::Get(art.Path(), "t/nothing"), nullptr);
    EXPECT_EQ(lines.size(), 2u) << "a fresh process reports it again";
}

}  // namespace
}  // namespace catnook::frontend::test
