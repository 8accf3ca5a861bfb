/*
 * Adds the time label and the time-out screen to the widgets the base canvas handles; either may
 * be absent. Construct looks everything up and has to run before Initialize, which sets it up.
 */
#include "game/UI/DailyLevelUI/DailyLevelCanvas.h"

#include "engine/object/GameObject.h"
#include "game/UI/DailyLevelUI/LevelTimeUI.h"
#include "game/UI/DailyLevelUI/TimeFailUI.h"

namespace catnook {

void DailyLevelCanvas::Construct(GlobalCanvas* globalCanvas) {
    this->globalCanvas = globalCanvas;
    FindWidgets();
    timeFailUI = GetComponentInChildren<catnook::TimeFailUI>(true);
    timeUI = GetComponentInChildren<catnook::LevelTimeUI>(true);
}

void DailyLevelCanvas::Initialize() {
    initialized = true;
    InitializeWidgets();
    if (timeFailUI) timeFailUI->Initialize();
    if (timeUI) timeUI->Initialize();
}

}  // namespace catnook
