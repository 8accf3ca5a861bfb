#include "game/Systems/ComboSystem/ComboManager.h"

namespace catnook {

void ComboManager::Construct(FindManager* findManager) {
    this->findManager = findManager;
}

void ComboManager::Initialize() {
    initialized = true;
}

}  // namespace catnook
