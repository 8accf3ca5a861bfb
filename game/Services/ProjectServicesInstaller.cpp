/*
 * Binds the project-wide services into the container and initialises them from Awake, with two
 * process-wide flags keeping each of the two steps to a single run. InstallBindings has to come
 * first, since Awake initialises what it bound. The container receives raw pointers to the signal
 * bus and the two data assets, while this installer keeps the owning pointers, so the object that
 * carries it has to outlive their users.
 */
#include "game/Services/ProjectServicesInstaller.h"

#include "engine/core/ProcessState.h"
#include "engine/object/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/Services/LevelSignals.h"
#include "game/Systems/AccessibilitySystem/AccessibilityManager.h"
#include "game/Systems/AdsSystem/AdsManager.h"
#include "game/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "game/Systems/AudioSystem/AudioManager.h"
#include "game/Systems/CollectionSystem/CollectablesManager.h"
#include "game/Systems/CollectionSystem/Data/AllCollectablesData.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/LanguageSystem/LanguageManager.h"
#include "game/Systems/LevelBestSystem/LevelBestManager.h"
#include "game/Systems/LevelsSystem/Data/AllSettingData.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/ReplaySystem/ReplaySession.h"
#include "game/Systems/SaveLoadSystem/ProgressTransfer.h"
#include "game/Systems/SaveLoadSystem/SLS.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/Systems/TutorialSystem/TutorialManager.h"
#include "game/UI/Global/GlobalCanvas.h"

namespace catnook {

void ProjectServicesInstaller::InstallBindings(engine::Container& container) {
    // A second installer returns here, so the signal bus it made for itself is never bound and
    // listeners stay on the first one's.
    if (statics.isInstallInvoked) return;
    statics.isInstallInvoked = true;

    ServiceInstance<engine::SignalBus>(container, signalBus.get());
    // Each record type in LevelSignals.h has its declaration here, on the project's bus rather
    // than a level's, so listeners that outlive a level can use it.
    signalBus->DeclareSignal<LevelHintManagerSignal>();
    signalBus->DeclareSignal<CameraControllerSignal>();
    signalBus->DeclareSignal<FindManagerSignal>();
    signalBus->DeclareSignal<GameplayLevelCanvasSignal>();
    signalBus->DeclareSignal<DailyLevelCanvasSignal>();

    // Initialised once, at Awake, in this order: tutorial, analytics, progression, hints,
    // collection, settings, global canvas, accessibility, best times,
    // language.
    Service<engine::EventSystem>(container);
    Service<LocalSceneManager>(container);
    Service<ProggressionManager>(container, 2);
    Service<SLS>(container);
    Service<MainMenuLoadingContext>(container);
    Service<HintGlobalData>(container, 3);
    Service<CollectablesManager>(container, 4);
    // The number, not the line's position, gives the place in the order above: this is the eighth
    // service bound here, yet its 0 puts it first.
    Service<TutorialManager>(container, 0);
    Service<AdsManager>(container);
    // Analytics can initialise before progression because its Initialize only loads its own
    // record; the level number is asked for later, when an event is reported.
    Service<AnalyticsManager>(container, 1);
    Service<AudioManager>(container);
    Service<SettingsManager>(container, 5);
    ServiceInstance<AllSettingData>(container, allSettingData.get());
    ServiceInstance<AllCollectablesData>(container, allCollectablesData.get());
    Service<GlobalCanvas>(container, 6);
    Service<ProgressTransfer>(container);
    // Until this step has run, AccessibilityManager::Options() still gives the defaults, so
    // services numbered 0 to 6 can't see the stored options through it while they initialise.
    Service<AccessibilityManager>(container, 7);
    Service<LevelBestManager>(container, 8);
    Service<ReplaySession>(container);
    Service<LanguageManager>(container, 9);
}

void ProjectServicesInstaller::Awake() {
    if (statics.isAwakeInvoked) {
        // Returning here keeps the duplicate from initialising the services a second time.
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    InitializeServices();
    // Detached before it is marked to survive scene loads, so its life no longer hangs on a parent
    // object.
    gameObject().SetParent(nullptr);
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    statics.isAwakeInvoked = true;
}

namespace {
// Only the registration matters, not the constant: it runs during static initialisation and hands
// over the function that clears both flags together.
[[maybe_unused]] const bool kStaticsRegistered = engine::ProcessState::Register(
    engine::ProcessState::Layer::Game, &ProjectServicesInstaller::ResetStatics);
}  // namespace

}  // namespace catnook
