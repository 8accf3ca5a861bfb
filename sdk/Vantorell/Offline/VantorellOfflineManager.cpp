#include "sdk/Vantorell/Offline/VantorellOfflineManager.h"

namespace vantorell {

void VantorellOfflineManager::StartTracking() {}

void VantorellOfflineManager::CancelOfflineTask() {}

}  // namespace vantorell
