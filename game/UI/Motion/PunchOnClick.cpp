/*
 * Subscribes to the button on its own object at start and punches the transform on each click;
 * without a button it does nothing.
 */
#include "game/UI/Motion/PunchOnClick.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"

namespace catnook {

void PunchOnClick::Start() {
    if (auto* button = GetComponent<engine::Button>())
        clicked_ = button->onClick.Subscribe([this] { punching_.Play(punch, transform(), *this); });
}

void PunchOnClick::OnDisable() {
    punching_.Stop(transform());
}

}  // namespace catnook
