#include "game/UI/ShowHidePanel.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnDisableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnEnableHelper.h"
#include "kit/SimpleAnimation/CoreModule/OnDisable/OnDisableCanvasGroupFadeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnDisable/OnDisableScaleAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnEnable/OnEnableCanvasGroupFadeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/OnEnable/OnEnableScaleAnimation.h"

namespace catnook {

void ShowHidePanel::Make(engine::GameObject& element) {
    element.AddComponent<Features::SimpleAnimation::SimpleAnimationOnEnableHelper>();
    element.AddComponent<Features::SimpleAnimation::SimpleAnimationOnDisableHelper>();
}

void ShowHidePanel::Pop(engine::GameObject& element) {
    using namespace Features::SimpleAnimation::CoreModule;
    Make(element);
    if (element.GetComponent<engine::CanvasGroup>() == nullptr) element.AddComponent<engine::CanvasGroup>();

    auto& popIn = element.AddComponent<OnEnableAnimations::OnEnableScaleAnimation>().settings;
    popIn.startScale = glm::vec3(0.85f);
    popIn.targetScale = glm::vec3(1.0f);
    popIn.animationTime = 0.25f;
    popIn.animationCurve = engine::Ease::OutBack;
    auto& fadeIn = element.AddComponent<OnEnableAnimations::OnEnableCanvasGroupFadeAnimation>().settings;
    fadeIn.animationTime = 0.2f;
    fadeIn.animationCurve = engine::Ease::OutQuad;

    auto& shrink = element.AddComponent<OnDisableAnimations::OnDisableScaleAnimation>().settings;
    shrink.startScale = glm::vec3(1.0f);
    shrink.targetScale = glm::vec3(0.9f);
    shrink.animationTime = 0.15f;
    shrink.animationCurve = engine::Ease::InQuad;
    auto& fadeOut = element.AddComponent<OnDisableAnimations::OnDisableCanvasGroupFadeAnimation>().settings;
    fadeOut.animationTime = 0.15f;
    fadeOut.animationCurve = engine::Ease::InQuad;
}

}  // namespace catnook
