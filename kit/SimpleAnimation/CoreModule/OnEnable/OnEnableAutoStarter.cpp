/*
 * Passes the component's own game object to SetActiveWithAnimation every time the component is
 * enabled.
 */
#include "kit/SimpleAnimation/CoreModule/OnEnable/OnEnableAutoStarter.h"

#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace Features::SimpleAnimation {

void OnEnableAutoStarter::OnEnable() {
    SimpleAnimationExtensions::SetActiveWithAnimation(&gameObject());
}

}  // namespace Features::SimpleAnimation
