/*
 * Shows the combo count in a label driven by a single tween sequence. The combo manager's change
 * event leads to UpdateCombo, which either restarts the pop, hold and shrink sequence or, for a
 * count of zero, hands over to HideCombo. Both paths stop the previous sequence first, so two
 * sequences never drive the label's scale and alpha together. Initialize subscribes to the
 * manager, so Construct has to supply it beforehand.
 */
#include "game/UI/GameplayLevelUI/ComboUI.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/tween/OwnedTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/Systems/ComboSystem/ComboManager.h"

namespace catnook {

namespace {
constexpr float kPopTime = 0.3f;
constexpr float kFadeTime = 0.2f;
constexpr float kHoldTime = 2.0f;
constexpr float kShrinkTime = 0.3f;

engine::TweenPtr Eased(engine::TweenPtr tween, engine::Ease ease) {
    tween->SetEase(ease);
    return tween;
}
}  // namespace

void ComboUI::Initialize() {
    // The label waits unseen until the first combo worth showing.
    if (content) content->alpha = 0;
    SetScale(0);
    comboChanged = comboManager->OnComboChanged.Subscribe([this] { UpdateCombo(); });
}

void ComboUI::OnDestroy() {
    StopAnimation();
}

void ComboUI::UpdateCombo() {
    const int combo = comboManager->CurrentCombo();
    if (combo == 0) {
        HideCombo();
        return;
    }
    // A count from 1 up to minComboToShow - 1 changes nothing: with the default of 3, counts 1 and
    // 2 leave the label as it is.
    if (combo < minComboToShow || !content) return;
    StopAnimation();
    if (comboText) {
        // The pattern is a plain string field, so it can only be checked at run time, and a bad
        // one throws. The label then falls back to the built-in form, "x4" for a combo of 4.
        try {
            comboText->text = fmt::format(fmt::runtime(comboTextFormat), combo);
        } catch (const fmt::format_error& e) {
            engine::Log::Format(engine::LogLevel::Error, "Combo format \"{}\" is not usable: {}",
                                comboTextFormat, e.what());
            comboText->text = fmt::format("x{}", combo);
        }
    }
    // Starts again from hidden, because a stopped sequence may have left the label half shown.
    content->alpha = 0;
    SetScale(0);
    auto* group = content;
    animateSequence = engine::OwnedTweens(*this).Sequence();
    animateSequence->Append(Eased(ScaleTo(1.0f, kPopTime), engine::Ease::OutBack));
    // Join runs the fade alongside the pop, while the later steps wait for the pop's end: 0.3 s
    // pop, 2 s hold and 0.3 s shrink make 2.6 s in all.
    animateSequence->Join(engine::OwnedTweens(*this).To(
        [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, kFadeTime));
    animateSequence->AppendInterval(kHoldTime);
    animateSequence->Append(Eased(ScaleTo(0.0f, kShrinkTime), engine::Ease::InBack));
    animateSequence->SetTarget(this);
}

void ComboUI::HideCombo() {
    StopAnimation();
    if (!content) return;
    auto* group = content;
    animateSequence = engine::OwnedTweens(*this).Sequence();
    animateSequence->Append(engine::OwnedTweens(*this).To(
        [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, kFadeTime));
    animateSequence->Append(Eased(ScaleTo(0.0f, kShrinkTime), engine::Ease::InBack));
    animateSequence->SetTarget(this);
}

void ComboUI::StopAnimation() {
    if (animateSequence && animateSequence->IsActive()) animateSequence->Kill();
    animateSequence.reset();
}

engine::TweenPtr ComboUI::ScaleTo(float scale, float duration) {
    return engine::OwnedTweens(*this).To([this] { return Scale(); }, [this](float s) { SetScale(s); }, scale,
                                         duration);
}

void ComboUI::SetScale(float scale) {
    if (content) content->gameObject().transform().localScale = glm::vec3(scale);
}

float ComboUI::Scale() const {
    return content ? content->gameObject().transform().localScale.x : 0.0f;
}

}  // namespace catnook
