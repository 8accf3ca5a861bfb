// The rate popup: three minutes of real time after start, once per install; the star window's
// ratings and what submitting them opens.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/bridge/NativeBridge.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "kit/RatePopup/AndroidRatePopupProvider.h"
#include "kit/RatePopup/CustomRatePopupUI.h"
#include "kit/RatePopup/RatePopupAutoShower.h"
#include "kit/RatePopup/RatePopupController.h"
#include "tests/engine/core/EngineFixture.h"

namespace kit_tests {
namespace {

using kit::CustomRatePopupUI;
using kit::RatePopupController;

// Plays app launches against an in-memory preference store: Launch tears the engine down and
// builds it again while prefs_ stays, so a second call acts as a restart on the same install. The
// native review call is replaced by a counter, reviewFlows, which tells a test whether submitting
// reached it. Time moves in fixed frames through Step, so three minutes pass without waiting.
// Tests then look the window and the waiting object up in the persistent scene, where a missing
// one reads as null.
class RatePopup : public ::testing::Test {
protected:
    RatePopup() { Launch(); }
    // Members are destroyed after this body, so prefs_ still exists while the engine shuts down
    // and the process state is reset.
    ~RatePopup() override {
        engine_.reset();
        engine::ProcessState::ResetAll();
    }

    // A fresh process on the same install: the preferences stay.
    void Launch() {
        // The old engine goes before the state it ran on is reset, and the backend and the native
        // handler are registered after that reset.
        engine_.reset();
        engine::ProcessState::ResetAll();
        engine::PlayerPrefs::SetBackend(&prefs_);
        engine::NativeBridge::RegisterStatic(kit::AndroidRatePopupProvider::RatePopupJavaWrapper,
                                             "showRatePopup",
                                             [this](const std::vector<engine::NativeValue>&) {
                                                 ++reviewFlows;
                                                 return engine::NativeValue{};
                                             });
        engine_ = std::make_unique<engine::Engine>();
        engine_->registry().Register("Boot", [](engine::Scene&) {});
        engine_->resources().RegisterPrefab(CustomRatePopupUI::kResourceName, CustomRatePopupUI::BuildPrefab);
        engine_->scenes().LoadScene("Boot");
        // Both initializers need the preference backend already in place: on a second launch the
        // stored flag decides whether a waiting object is created at all.
        RatePopupController::Initialize();
        kit::RatePopupAutoShower::Initialize();
        Step(1);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine_->Step(1.0f / 60.0f);
    }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
    // one: 1.1 s gives 66 frames.
    void RunSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    engine::GameObject* Find(const char* name) const {
        return engine_->scenes().persistentScene().Find(name);
    }
    CustomRatePopupUI* Popup() const {
        auto* object = Find(CustomRatePopupUI::kResourceName);
        // An object that is still found but already destroyed counts as no popup.
        return object && object->alive() ? object->GetComponent<CustomRatePopupUI>() : nullptr;
    }
    // Shows the window at once, as the delay's end would.
    CustomRatePopupUI& ShowNow() {
        // Needs the shown flag to be clear, because with it set no window opens and Popup() would
        // return null for the dereference below.
        RatePopupController::ShowRatePopup();
        RunSeconds(0.3);  // faded in
        return *Popup();
    }

    engine::testing::LogCapture log;
    // Declared before engine_, so it is constructed earlier and destroyed later than the engine
    // that reads it.
    engine::MemoryPrefs prefs_;
    std::unique_ptr<engine::Engine> engine_;
    int reviewFlows = 0;
};

TEST_F(RatePopup, AppearsAfterThreeMinutesOfRealTimeAndNeverAgain) {
    engine::Time::SetTimeScale(0);  // a paused game does not hold it back
    ASSERT_TRUE(Find(kit::RatePopupAutoShower::kObjectName));
    // Launch already ran one frame, so this reaches 10741 of the 10800 frames in three minutes;
    // the 66 frames of the next run carry it past the mark.
    RunSeconds(179);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(RatePopupController::IsRatePopupShown());
    RunSeconds(1.1);
    ASSERT_TRUE(Popup());
    EXPECT_TRUE(RatePopupController::IsRatePopupShown());
    // Read straight from the store, since this value is what the relaunch below depends on.
    EXPECT_EQ(prefs_.GetInt(RatePopupController::RatePopupShownKey, 0), 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "RatePopup: Showing Rate Popup window..."));
    Step(1);
    EXPECT_FALSE(Find(kit::RatePopupAutoShower::kObjectName)) << "the waiting object removes itself";

    Launch();
    EXPECT_FALSE(Find(kit::RatePopupAutoShower::kObjectName));
    RunSeconds(200);
    EXPECT_FALSE(Popup());
    // Asking the controller directly is refused too, so the limit does not rest on the waiting
    // object being absent.
    RatePopupController::ShowRatePopup();
    Step(1);
    EXPECT_FALSE(Popup()) << "shown once per install";
}

// The app holds a due popup back while the player is busy (an ad, a fail screen); it shows on the
// first free frame, and never before its three minutes.
TEST_F(RatePopup, ADuePopupWaitsWhileTheAppHoldsIt) {
    bool busy = true;
    // The lambda holds busy by reference, so changing the variable below changes the answer
    // without registering again.
    kit::RatePopupAutoShower::HoldWhile([&busy] { return busy; });
    RunSeconds(179);
    busy = false;
    Step(1);
    EXPECT_FALSE(Popup()) << "not before its delay, held or not";
    busy = true;
    // About 239 s in, the popup is overdue but held, and the flag stays clear, so holding does not
    // use up the one showing.
    RunSeconds(60);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(RatePopupController::IsRatePopupShown());
    busy = false;
    Step(2);
    EXPECT_TRUE(Popup());
    EXPECT_TRUE(RatePopupController::IsRatePopupShown());
}

// The two runs of 120 s add up to 240 s, which would pass the delay if waiting time carried over.
// It starts from zero instead, and the popup comes 181 s into the second launch.
TEST_F(RatePopup, AnAppClosedBeforeTheDelayWaitsAnewNextTime) {
    RunSeconds(120);
    Launch();
    RunSeconds(120);
    EXPECT_FALSE(Popup());
    RunSeconds(61);
    EXPECT_TRUE(Popup());
}

// The star column is a zero-based button index, so 4 means five stars. Submitting untouched counts
// as five because the window opens with that rating, and cancelling opens nothing whatever was
// picked.
TEST_F(RatePopup, OnlyATopRatingOpensTheReviewFlow) {
    struct Case {
        const char* what;
        int star;  // -1: none touched
        bool submit;
        int reviews;
    } cases[] = {
        {"submit untouched", -1, true, 1},
        {"five stars", 4, true, 1},
        {"four stars", 3, true, 0},
        {"one star", 0, true, 0},
        {"five stars, then cancel", 4, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the shown flag left by the previous case, without which ShowNow would get no
        // window.
        prefs_.DeleteAll();
        reviewFlows = 0;
        auto& popup = ShowNow();
        if (c.star >= 0) {
            ASSERT_TRUE(popup.starButtons[static_cast<std::size_t>(c.star)]->Click());
        }
        ASSERT_TRUE((c.submit ? popup.submitButton : popup.cancelButton)->Click());
        EXPECT_EQ(reviewFlows, c.reviews);
        EXPECT_FALSE(popup.canvasGroup->interactable) << "no second press while it fades out";
        RunSeconds(0.3);
        EXPECT_FALSE(Popup()) << "the window closes";
        EXPECT_TRUE(RatePopupController::IsRatePopupShown());
    }
}

TEST_F(RatePopup, TheWindowOpensWithEveryStarLitAndTakesTouchesOnceFadedIn) {
    RatePopupController::ShowRatePopup();
    // The window exists as soon as the show call returns; no frame has run yet, so the checks
    // below see it before its fade.
    auto& popup = *Popup();
    EXPECT_EQ(popup.rating, 5);
    EXPECT_FALSE(popup.canvasGroup->interactable);
    EXPECT_FALSE(popup.canvasGroup->blocksRaycasts);
    RunSeconds(0.3);
    EXPECT_TRUE(popup.canvasGroup->interactable);
    EXPECT_TRUE(popup.canvasGroup->blocksRaycasts);
    for (const auto& star : popup.stars) EXPECT_EQ(star.icon->sprite, popup.fullStar);

    // Index 2 is the third star: the rating becomes 3, stars 0 to 2 stay lit and stars 3 and 4 go
    // empty.
    popup.SelectStar(2);
    EXPECT_EQ(popup.rating, 3);
    for (std::size_t j = 0; j < popup.stars.size(); ++j) {
        EXPECT_EQ(popup.stars[j].active, j <= 2) << j;
        EXPECT_EQ(popup.stars[j].icon->sprite, j <= 2 ? popup.fullStar : popup.emptyStar) << j;
    }
}

}  // namespace
}  // namespace kit_tests
