/*
 * Keeps the graphic, if set, active exactly as the stored value says, at start and on each set,
 * before listeners hear of a change.
 */
#include "engine/ui/Toggle.h"

#include "engine/object/GameObject.h"

namespace engine {

void Toggle::Start() {
    ShowGraphic();
}

void Toggle::Clicked() {
    SetIsOn(!isOn_);
}

void Toggle::SetIsOn(bool on, bool notify) {
    const bool changed = on != isOn_;
    isOn_ = on;
    ShowGraphic();
    if (changed && notify) onValueChanged_.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetActive(isOn_);
}

}  // namespace engine
