#include "game/Systems/SettingsSystem/SettingsManager.h"

#include "game/Systems/SaveLoadSystem/SLS.h"

namespace catnook {

void SettingsManager::Construct(SLS* sls_) {
    sls = sls_;
}

void SettingsManager::Initialize() {
    sls->LoadOver(kSaveKey, saveData);
}

}  // namespace catnook
