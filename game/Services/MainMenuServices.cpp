#include "game/Services/MainMenuServices.h"

#include "game/Systems/AdsSystem/BannerManager.h"
#include "game/Systems/DailyLevelSystem/DailyLevelManager.h"
#include "game/Systems/SaveLoadSystem/ProgressTransfer.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/MenuSceneLoader.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"

namespace catnook {

void MainMenuServices::InstallBindings(engine::Container& container) {
    // An import held since the last visit goes in before any menu service reads the save.
    if (auto* transfer = container.TryResolve<ProgressTransfer>()) transfer->ApplyPendingImport();
    // The initialise order: daily puzzle, banner, loader, canvas.
    Service<MenuSceneLoader>(container, 2);
    Service<DailyLevelManager>(container, 0);
    Service<MenuSceneCanvas>(container, 3);
    Service<BannerManager>(container, 1);
}

}  // namespace catnook
