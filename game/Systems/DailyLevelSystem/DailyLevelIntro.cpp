/*
 * Plays the daily level's opening as one coroutine: a camera zoom, a masked countdown, then the
 * level's UI and its start.
 */
#include "game/Systems/DailyLevelSystem/DailyLevelIntro.h"

#include "engine/object/Ref.h"
#include "engine/ui/Screen.h"
#include "game/Systems/CameraSystem/ICameraController.h"
#include "game/Systems/LevelsSystem/ILevelSceneController.h"
#include "game/UI/Global/Floating/FloatingUI.h"
#include "game/UI/Global/Floating/TextFloatingView.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/MaskUI.h"
#include "game/UI/ILevelCanvas.h"

namespace catnook {

namespace {
constexpr float kCounterFontSize = 350;
}

void DailyLevelIntro::Construct(ILevelSceneController* levelController, ILevelCanvas* levelCanvas,
                                ICameraController* cameraController, GlobalCanvas* globalCanvas) {
    GameplayLevelIntro::Construct(levelController, levelCanvas, cameraController);
    this->globalCanvas = globalCanvas;
}

engine::Routine<> DailyLevelIntro::IntroRoutine() {
    co_await engine::WaitForSeconds(introDelay);
    // The zoom's duration and the wait after it are both one second; change them together, or the
    // mask comes up before the zoom ends or after a pause.
    cameraController->SetZoom(introCameraZoomEndScale, 1.0f);
    co_await engine::WaitForSeconds(1.0f);

    auto* mask = globalCanvas->MaskUI();
    auto* floating = globalCanvas->FloatingUI();
    if (mask) mask->Mask();
    co_await engine::WaitForSeconds(0.3f);

    // Worked out once before the loop, so the three digits share one position.
    const glm::vec3 centre{static_cast<float>(engine::Screen::width() / 2),
                           static_cast<float>(engine::Screen::height() / 2), 0};
    // Each digit takes 1.0 + 0.3 seconds, 3.9 for all three; with the 1.3 seconds before the loop,
    // the level starts about 5.2 seconds after introDelay.
    for (const char* digit : {"3", "2", "1"}) {
        engine::Ref<TextFloatingView> view(
            floating ? floating->ShowTextFloatingView(customCounterFloatingViewPrefab, centre, digit,
                                                      kCounterFontSize)
                     : nullptr);
        if (mask && view) mask->Mask(&view->gameObject());
        co_await engine::WaitForSeconds(1.0f);
        if (mask) {
            // After 3 and 2 only the digit is taken off the mask, which is used again for the next
            // one; after 1 the mask itself goes.
            if (digit[0] == '1')
                mask->Unmask();
            else
                mask->ClearObjects();
        }
        if (view) view->Hide();
        co_await engine::WaitForSeconds(0.3f);
    }

    // The UI is asked to show first, so listeners to the level's start run after that call.
    levelCanvas->ShowAllUI();
    levelController->StartLevel();
}

}  // namespace catnook
