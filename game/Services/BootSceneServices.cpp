/*
 * Binds the boot scene's controller, loader and canvas into the container it is given, passing no
 * initialise place for them.
 */
#include "game/Services/BootSceneServices.h"

#include "game/Systems/SceneManagementSystem/SceneLoaders/BootSceneController.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/BootSceneLoader.h"
#include "game/UI/BootSceneUI/BootSceneCanvas.h"

namespace catnook {

void BootSceneServices::InstallBindings(engine::Container& container) {
    Service<BootSceneController>(container);
    Service<BootSceneLoader>(container);
    Service<BootSceneCanvas>(container);
}

}  // namespace catnook
