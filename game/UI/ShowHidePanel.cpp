#include "game/UI/ShowHidePanel.h"

#include "engine/object/GameObject.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnDisableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnEnableHelper.h"

namespace catnook {

void ShowHidePanel::Make(engine::GameObject& element) {
    element.AddComponent<Features::SimpleAnimation::SimpleAnimationOnEnableHelper>();
    element.AddComponent<Features::SimpleAnimation::SimpleAnimationOnDisableHelper>();
}

}  // namespace catnook
