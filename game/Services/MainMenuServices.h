#pragma once
// The menu scene's scope: loader, daily puzzle, canvas, banner.

#include "engine/di/MonoInstaller.h"

namespace catnook {

class BannerManager;
class DailyLevelManager;
class MenuSceneCanvas;
class MenuSceneLoader;

class MainMenuServices : public engine::MonoInstaller {
public:
    void InstallBindings(engine::Container& container) override;
    void Initialize() override;

private:
    MenuSceneLoader* menuSceneLoader = nullptr;
    DailyLevelManager* dailyLevelManager = nullptr;
    MenuSceneCanvas* menuSceneCanvas = nullptr;
    BannerManager* bannerManager = nullptr;
};

}  // namespace catnook
