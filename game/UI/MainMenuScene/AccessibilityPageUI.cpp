/*
 * Connects the accessibility page's buttons to the options held by the accessibility manager.
 * Start subscribes each control through Switch or Step, giving it one function to read its option
 * and one to set it. A click reads the current value from the manager, sets the new one and reads
 * it back for display, so the page keeps no copy of its own. Construct has to run before Start, or
 * only the page buttons work.
 */
#include "game/UI/MainMenuScene/AccessibilityPageUI.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Systems/AccessibilitySystem/AccessibilityManager.h"
#include "game/UI/MainMenuScene/SettingsView.h"

namespace catnook {

using Options = AccessibilityManager::SaveData;

void AccessibilityPageUI::Construct(AccessibilityManager* accessibilityManager) {
    accessibilityManager_ = accessibilityManager;
}

void AccessibilityPageUI::Start() {
    if (openButton) subscriptions_.push_back(openButton->onClick.Subscribe([this] { ShowPage(true); }));
    if (backButton) subscriptions_.push_back(backButton->onClick.Subscribe([this] { ShowPage(false); }));
    // Switch and Step use the manager without checking it, so this return protects them as well as
    // their click handlers.
    if (!accessibilityManager_) return;
    Switch(
        motionView, [](const AccessibilityManager& m) { return m.Data().reducedMotion; },
        [](AccessibilityManager& m, bool on) { m.SetReducedMotion(on); });
    Switch(
        outlineView, [](const AccessibilityManager& m) { return m.Data().outlineTwoTone; },
        [](AccessibilityManager& m, bool on) { m.SetOutlineTwoTone(on); });
    Switch(
        leftHandedView, [](const AccessibilityManager& m) { return m.Data().leftHanded; },
        [](AccessibilityManager& m, bool on) { m.SetLeftHanded(on); });
    Switch(
        cueView, [](const AccessibilityManager& m) { return m.Data().lastCatsCue; },
        [](AccessibilityManager& m, bool on) { m.SetLastCatsCue(on); });
    Step(
        brightness, [](const AccessibilityManager& m) { return m.Data().brightness; },
        [](AccessibilityManager& m, int step) { m.SetBrightness(step); });
    Step(
        contrast, [](const AccessibilityManager& m) { return m.Data().contrast; },
        [](AccessibilityManager& m, int step) { m.SetContrast(step); });
    // Stepped by its place among the sizes, and held at the ends like the others.
    Step(
        textSize,
        [](const AccessibilityManager& m) {
            const auto& sizes = AccessibilityManager::kTextSizes;
            // Gives the number of sizes when the current one is not in the list; stepping either
            // way from there then lands on the last size.
            return static_cast<int>(std::find(sizes.begin(), sizes.end(), m.Data().textSize) - sizes.begin());
        },
        [](AccessibilityManager& m, int step) {
            // The clamp keeps the index inside the list: less at index 0 asks for -1 and gets 0,
            // and more on the last size stays on it.
            const auto& sizes = AccessibilityManager::kTextSizes;
            m.SetTextSize(
                sizes[static_cast<std::size_t>(std::clamp(step, 0, static_cast<int>(sizes.size()) - 1))]);
        });
    ShowValues();
}

void AccessibilityPageUI::OnEnable() {
    ShowPage(false);
}

void AccessibilityPageUI::ShowPage(bool accessibility) {
    if (firstPage) firstPage->SetActive(!accessibility);
    if (page) page->SetActive(accessibility);
}

void AccessibilityPageUI::Switch(SettingsView* view, bool (*value)(const AccessibilityManager&),
                                 void (*set)(AccessibilityManager&, bool)) {
    if (!view) return;
    view->Initialize();
    view->Show(value(*accessibilityManager_));
    // The functions are plain pointers, copied into the handler, so it does not depend on anything
    // local to Start. The new state is the opposite of what the manager holds at the click, not of
    // what the view shows.
    subscriptions_.push_back(view->OnButtonClick.Subscribe([this, value, set](SettingsView* clicked) {
        set(*accessibilityManager_, !value(*accessibilityManager_));
        clicked->Show(value(*accessibilityManager_));
    }));
}

void AccessibilityPageUI::Step(Stepper& stepper, int (*value)(const AccessibilityManager&),
                               void (*set)(AccessibilityManager&, int)) {
    for (auto [button, delta] : {std::pair{stepper.less, -1}, std::pair{stepper.more, 1}}) {
        if (!button) continue;
        // `delta = delta` makes a real copy, since a structured binding cannot be captured by name
        // before C++20.
        subscriptions_.push_back(button->onClick.Subscribe([this, value, set, delta = delta] {
            set(*accessibilityManager_, value(*accessibilityManager_) + delta);
            // Refreshes all three labels, whichever stepper was clicked.
            ShowValues();
        }));
    }
}

void AccessibilityPageUI::ShowValues() {
    if (!accessibilityManager_) return;
    const Options& options = accessibilityManager_->Data();
    // Shifts a step to an index, so the lowest step gives index 0, "Dim" or "Soft", and the one
    // two above it gives 2. The lookup is unchecked, so the step must lie within those three.
    auto name = [](const std::array<const char*, 3>& names, int step) {
        return names[static_cast<std::size_t>(step - AccessibilityManager::kMinStep)];
    };
    if (brightness.value) brightness.value->text = name(kBrightnessNames, options.brightness);
    if (contrast.value) contrast.value->text = name(kContrastNames, options.contrast);
    if (textSize.value) textSize.value->text = std::to_string(options.textSize) + "%";
}

}  // namespace catnook
