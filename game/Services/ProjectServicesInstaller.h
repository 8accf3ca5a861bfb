#pragma once
// The project scope: the long-lived services on one object that survives scene loads. Binding
// runs once per process and the creation step initialises the services once; a second copy of
// the project object binds nothing and destroys itself.

#include <memory>

#include "engine/di/MonoInstaller.h"
#include "engine/di/SignalBus.h"

namespace engine {
class EventSystem;
}

namespace catnook {

struct AllCollectablesData;
struct AllSettingData;
class AdsManager;
class AnalyticsManager;
class AudioManager;
class CollectablesManager;
class GlobalCanvas;
class HintGlobalData;
class LocalSceneManager;
class MainMenuLoadingContext;
class ProggressionManager;
class SLS;
class SettingsManager;
class TutorialManager;

// Process-wide guards, as the platform's statics are; tests reset them between cases.
struct ProjectServicesInstallerStatics {
    bool isInstallInvoked = false;
    bool isAwakeInvoked = false;
};

class ProjectServicesInstaller : public engine::MonoInstaller {
public:
    static inline ProjectServicesInstallerStatics statics{};
    static void ResetStatics() { statics = ProjectServicesInstallerStatics{}; }

    // The two configured data assets.
    std::shared_ptr<AllSettingData> allSettingData;
    std::shared_ptr<AllCollectablesData> allCollectablesData;

    void InstallBindings(engine::Container& container) override;

protected:
    void Awake() override;

private:
    std::unique_ptr<engine::SignalBus> signalBus = std::make_unique<engine::SignalBus>();
    engine::EventSystem* eventSystem = nullptr;
    LocalSceneManager* localSceneManager = nullptr;
    ProggressionManager* proggressionManager = nullptr;
    SLS* sls = nullptr;
    MainMenuLoadingContext* mainMenuLoadingContext = nullptr;
    HintGlobalData* hintGlobalData = nullptr;
    CollectablesManager* collectablesManager = nullptr;
    TutorialManager* tutorialManager = nullptr;
    AdsManager* adsManager = nullptr;
    AnalyticsManager* analyticsManager = nullptr;
    AudioManager* audioManager = nullptr;
    SettingsManager* settingsManager = nullptr;
    GlobalCanvas* globalCanvas = nullptr;
};

}  // namespace catnook
