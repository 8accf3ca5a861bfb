#pragma once
// An on/off button: a click flips isOn, shows its graphic while on, and raises onValueChanged
// with the new value.

#include "engine/ui/Button.h"

namespace engine {

class GameObject;

class Toggle : public Button {
public:
    // Shown while the toggle is on (a check mark, a filled knob).
    GameObject* graphic = nullptr;
    Sink<bool> onValueChanged{onValueChanged_};

    bool isOn() const { return isOn_; }
    // Sets the value; raises onValueChanged only when it changes and notify is set.
    void SetIsOn(bool on, bool notify = true);

protected:
    void Start() override;
    void Clicked() override;

private:
    void ShowGraphic();

    Event<bool> onValueChanged_;
    bool isOn_ = false;
};

}  // namespace engine
