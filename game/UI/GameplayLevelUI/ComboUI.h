#pragma once
// The combo label: from the third quick find on it pops in with the count ("x3", "x4", ...) and
// shrinks away two seconds later; a reset fades and shrinks it at once.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Label;
class Sequence;
}  // namespace engine

namespace catnook {

class ComboManager;

class ComboUI : public engine::Component {
public:
    engine::CanvasGroup* content = nullptr;
    engine::Label* comboText = nullptr;
    std::string comboTextFormat = "x{0}";
    int minComboToShow = 3;

    void Construct(ComboManager* comboManager) { this->comboManager = comboManager; }
    void Initialize();
    void UpdateCombo();
    void HideCombo();

protected:
    void OnDestroy() override;

private:
    void StopAnimation();
    engine::TweenPtr ScaleTo(float scale, float duration);
    void SetScale(float scale);
    float Scale() const;

    ComboManager* comboManager = nullptr;
    std::shared_ptr<engine::Sequence> animateSequence;
    engine::Subscription comboChanged;
};

}  // namespace catnook
