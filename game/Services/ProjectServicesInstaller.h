#pragma once
// The project scope: the long-lived services on one object that survives scene loads. Binding
// runs once per process and the creation step initialises the services once; a second copy of
// the project object binds nothing and destroys itself.

#include <memory>

#include "engine/di/MonoInstaller.h"
#include "engine/di/SignalBus.h"

namespace catnook {

struct AllCollectablesData;
struct AllSettingData;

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
};

}  // namespace catnook
