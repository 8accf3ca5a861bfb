/*
 * Loads, repairs, changes and applies the player's comfort options. Each manager edits its own
 * record, and Apply copies that record into one process-wide copy, which the static readers use
 * without needing a manager. Initialize applies without saving, while every setter goes through
 * Changed, which saves and then applies. Construct has to come before Initialize if the options
 * are to be stored at all.
 */
#include "game/Systems/AccessibilitySystem/AccessibilityManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/Systems/SaveLoadSystem/SLS.h"
#include "kit/SimpleAnimation/CoreModule/Core/ReducedMotion.h"
#include "kit/Theme/Theme.h"

namespace catnook {

namespace {
// Options() hands out a reference to this object, so a caller that keeps the reference sees later
// changes, and a caller that needs a fixed value has to copy it.
AccessibilityManager::SaveData inForce;

[[maybe_unused]] const bool kStaticsRegistered =
    engine::ProcessState::Register(engine::ProcessState::Layer::Game, &AccessibilityManager::ResetStatics);

// A stored step outside the three is put back to the painted look.
void CheckStep(int& step, const char* name) {
    // Stored values are reset rather than clamped, unlike in the setters: a stored brightness of 5
    // becomes 0, while SetBrightness(5) gives 1.
    if (step >= AccessibilityManager::kMinStep && step <= AccessibilityManager::kMaxStep) return;
    engine::Log::Format(engine::LogLevel::Error,
                        "AccessibilityManager: stored {} step {} is out of range; using 0", name, step);
    step = 0;
}

// Only an exact match counts, so 110 is refused rather than rounded to a neighbour.
bool IsTextSize(int percent) {
    const auto& sizes = AccessibilityManager::kTextSizes;
    return std::find(sizes.begin(), sizes.end(), percent) != sizes.end();
}
}  // namespace

const AccessibilityManager::SaveData& AccessibilityManager::Options() {
    return inForce;
}

float AccessibilityManager::GlideTime(float seconds) {
    // Reduced motion only ever shortens a glide: 0.5 s becomes 0.2 s, while 0.1 s stays as it is.
    return inForce.reducedMotion ? std::min(seconds, kReducedGlide) : seconds;
}

void AccessibilityManager::ResetStatics() {
    inForce = SaveData{};
}

void AccessibilityManager::Construct(SLS* sls) {
    sls_ = sls;
}

void AccessibilityManager::Initialize() {
    // Without a save service the defaults are applied, and later changes last only for this run.
    if (sls_) sls_->LoadOver(kSaveKey, saveData_);
    CheckStep(saveData_.brightness, "brightness");
    CheckStep(saveData_.contrast, "contrast");
    if (!IsTextSize(saveData_.textSize)) {
        engine::Log::Format(
            engine::LogLevel::Error,
            "AccessibilityManager: stored text size {}% is not one of 100, 125, 150; using 100",
            saveData_.textSize);
        saveData_.textSize = SaveData{}.textSize;
    }
    // Applied without writing: what could not be read stays stored until the player changes it.
    Apply();
}

void AccessibilityManager::Reload() {
    // Initialize loads over whatever the record already holds, so it is cleared first to keep the
    // previous options from showing through.
    saveData_ = {};
    Initialize();
}

void AccessibilityManager::SetBrightness(int step) {
    saveData_.brightness = std::clamp(step, kMinStep, kMaxStep);
    Changed();
}

void AccessibilityManager::SetContrast(int step) {
    saveData_.contrast = std::clamp(step, kMinStep, kMaxStep);
    Changed();
}

void AccessibilityManager::SetTextSize(int percent) {
    if (!IsTextSize(percent)) {
        engine::Log::Format(engine::LogLevel::Warning, "AccessibilityManager: no text size {}%; keeping {}%",
                            percent, saveData_.textSize);
        // A refused size leaves early, so nothing is saved or applied.
        return;
    }
    saveData_.textSize = percent;
    Changed();
}

void AccessibilityManager::SetReducedMotion(bool isOn) {
    saveData_.reducedMotion = isOn;
    Changed();
}

void AccessibilityManager::SetOutlineTwoTone(bool isOn) {
    saveData_.outlineTwoTone = isOn;
    Changed();
}

void AccessibilityManager::SetLeftHanded(bool isOn) {
    saveData_.leftHanded = isOn;
    Changed();
}

void AccessibilityManager::SetLastCatsCue(bool isOn) {
    saveData_.lastCatsCue = isOn;
    Changed();
}

void AccessibilityManager::Changed() {
    // The whole record is written, so changing one option also overwrites a stored value that
    // Initialize had put back to its default.
    if (sls_) sls_->Save(kSaveKey, saveData_);
    Apply();
}

void AccessibilityManager::Apply() {
    // Brightness, contrast and the other switches take effect through this copy; only reduced
    // motion and the text scale are also pushed to their own holders.
    inForce = saveData_;
    Features::SimpleAnimation::ReducedMotion::Set(saveData_.reducedMotion);
    // Percent to factor: 125 gives 1.25.
    kit::Theme::Current().SetTextScale(static_cast<float>(saveData_.textSize) / 100.0f);
}

}  // namespace catnook
