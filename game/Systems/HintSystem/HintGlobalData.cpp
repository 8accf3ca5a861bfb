#include "game/Systems/HintSystem/HintGlobalData.h"

#include "game/Systems/SaveLoadSystem/SLS.h"

namespace catnook {

void HintGlobalData::Construct(MainMenuLoadingContext* context, SLS* sls_, ProggressionManager* progression) {
    mainMenuLoadingContext = context;
    sls = sls_;
    proggressionManager = progression;
}

void HintGlobalData::Initialize() {
    sls->LoadOver(kSaveKey, saveData);
}

}  // namespace catnook
