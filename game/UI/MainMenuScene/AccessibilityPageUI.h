#pragma once
// The settings window's second page: steppers for the scene's brightness and contrast and the
// text size, and switches for reduced motion, the two-tone hint ring, the left-handed HUD and the last cats'
// sound cue. The first page's button opens it, its back button returns; the window opens on the
// first page each time. Every change goes to the accessibility options at once.

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace catnook {

class AccessibilityManager;
class SettingsView;

class AccessibilityPageUI : public engine::Component {
public:
    // A value of three steps with a button each way and the step's name between them.
    struct Stepper {
        engine::Button* less = nullptr;
        engine::Button* more = nullptr;
        engine::Label* value = nullptr;
    };
    // The names of the steps, from -1 to 1.
    static constexpr std::array<const char*, 3> kBrightnessNames{"Dim", "Normal", "Bright"};
    static constexpr std::array<const char*, 3> kContrastNames{"Soft", "Normal", "Strong"};

    engine::GameObject* firstPage = nullptr;
    engine::GameObject* page = nullptr;
    engine::Button* openButton = nullptr;
    engine::Button* backButton = nullptr;
    Stepper brightness;
    Stepper contrast;
    Stepper textSize;
    SettingsView* motionView = nullptr;
    SettingsView* outlineView = nullptr;
    SettingsView* leftHandedView = nullptr;
    SettingsView* cueView = nullptr;

    void Construct(AccessibilityManager* accessibilityManager);
    void Start() override;
    void OnEnable() override;

    void ShowPage(bool accessibility);

private:
    void Switch(SettingsView* view, bool (*value)(const AccessibilityManager&),
                void (*set)(AccessibilityManager&, bool));
    void Step(Stepper& stepper, int (*value)(const AccessibilityManager&),
              void (*set)(AccessibilityManager&, int));
    void ShowValues();

    AccessibilityManager* accessibilityManager_ = nullptr;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace catnook
