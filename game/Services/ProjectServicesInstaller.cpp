#include "game/Services/ProjectServicesInstaller.h"

#include "engine/object/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/Services/LevelSignals.h"
#include "game/Systems/AdsSystem/AdsManager.h"
#include "game/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "game/Systems/AudioSystem/AudioManager.h"
#include "game/Systems/CollectionSystem/CollectablesManager.h"
#include "game/Systems/CollectionSystem/Data/AllCollectablesData.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/LevelsSystem/Data/AllSettingData.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SaveLoadSystem/SLS.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/Systems/TutorialSystem/TutorialManager.h"
#include "game/UI/Global/GlobalCanvas.h"

namespace catnook {

void ProjectServicesInstaller::InstallBindings(engine::Container& container) {
    if (statics.isInstallInvoked) return;
    statics.isInstallInvoked = true;

    container.Bind<engine::SignalBus>(signalBus.get());
    signalBus->DeclareSignal<LevelHintManagerSignal>();
    signalBus->DeclareSignal<CameraControllerSignal>();
    signalBus->DeclareSignal<FindManagerSignal>();
    signalBus->DeclareSignal<GameplayLevelCanvasSignal>();
    signalBus->DeclareSignal<DailyLevelCanvasSignal>();

    auto& self = gameObject();
    container.Bind(eventSystem = self.GetComponentInChildren<engine::EventSystem>(true));
    container.Bind(localSceneManager = self.GetComponentInChildren<LocalSceneManager>(true));
    container.Bind(proggressionManager = self.GetComponentInChildren<ProggressionManager>(true));
    container.Bind(sls = self.GetComponentInChildren<SLS>(true));
    container.Bind(mainMenuLoadingContext = self.GetComponentInChildren<MainMenuLoadingContext>(true));
    container.Bind(hintGlobalData = self.GetComponentInChildren<HintGlobalData>(true));
    container.Bind(collectablesManager = self.GetComponentInChildren<CollectablesManager>(true));
    container.Bind(tutorialManager = self.GetComponentInChildren<TutorialManager>(true));
    container.Bind(adsManager = self.GetComponentInChildren<AdsManager>(true));
    container.Bind(analyticsManager = self.GetComponentInChildren<AnalyticsManager>(true));
    container.Bind(audioManager = self.GetComponentInChildren<AudioManager>(true));
    container.Bind(settingsManager = self.GetComponentInChildren<SettingsManager>(true));
    container.Bind(allSettingData.get());
    container.Bind(allCollectablesData.get());
    container.Bind(globalCanvas = self.GetComponentInChildren<GlobalCanvas>(true));
}

void ProjectServicesInstaller::Awake() {
    if (statics.isAwakeInvoked) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    tutorialManager->Initialize();
    analyticsManager->Initialize();
    proggressionManager->Initialize();
    hintGlobalData->Initialize();
    collectablesManager->Initialize();
    settingsManager->Initialize();
    globalCanvas->Initialize();
    gameObject().SetParent(nullptr);
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    statics.isAwakeInvoked = true;
}

}  // namespace catnook
