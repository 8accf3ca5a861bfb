#include "game/Services/BootSceneServices.h"

#include "engine/object/GameObject.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/BootSceneController.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/BootSceneLoader.h"
#include "game/UI/BootSceneUI/BootSceneCanvas.h"

namespace catnook {

void BootSceneServices::InstallBindings(engine::Container& container) {
    auto& self = gameObject();
    container.Bind(bootSceneController = self.GetComponentInChildren<BootSceneController>(true));
    container.Bind(bootSceneLoader = self.GetComponentInChildren<BootSceneLoader>(true));
    container.Bind(bootSceneCanvas = self.GetComponentInChildren<BootSceneCanvas>(true));
}

}  // namespace catnook
