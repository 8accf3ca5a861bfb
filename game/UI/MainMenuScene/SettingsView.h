#pragma once
// One switch of the settings window: its icon fades and an off mark fills in when it is off.

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace catnook {

class SettingsView : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    engine::Image* settingIcon = nullptr;
    engine::Image* offImage = nullptr;
    engine::Button* clickButton = nullptr;
    float offAlpha = 0.7f;

    void Initialize();
    void On();
    void Off();
    void Show(bool isOn) { isOn ? On() : Off(); }

    engine::Sink<SettingsView*> OnButtonClick{onButtonClick_};

private:
    void FadeTo(float iconAlpha, float offFill);

    engine::Event<SettingsView*> onButtonClick_;
    engine::Subscription clickSubscription;
};

}  // namespace catnook
