/*
 * Fades one settings switch between its on and off looks and reports its clicks. A click only
 * raises the event with this view as argument; the look changes when On or Off is called.
 */
#include "game/UI/MainMenuScene/SettingsView.h"

#include "engine/object/GameObject.h"
#include "engine/tween/OwnedTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace catnook {

void SettingsView::Initialize() {
    if (clickButton)
        clickSubscription = clickButton->onClick.Subscribe([this] { onButtonClick_.Invoke(this); });
}

void SettingsView::On() {
    FadeTo(1.0f, 0.0f);
}

void SettingsView::Off() {
    FadeTo(offAlpha, 1.0f);
}

void SettingsView::FadeTo(float iconAlpha, float offFill) {
    // Both tweens carry this view as their target, so a quick second toggle stops them here and
    // the new ones start from the values reached so far.
    engine::Tweens::Kill(this);
    if (settingIcon) {
        engine::Image* icon = settingIcon;
        engine::OwnedTweens(*this)
            .To([icon] { return icon->color.a; }, [icon](float a) { icon->color.a = a; }, iconAlpha, 0.3f)
            ->SetTarget(this);
    }
    if (offImage) {
        engine::Image* mark = offImage;
        engine::OwnedTweens(*this)
            .To([mark] { return mark->fillAmount(); }, [mark](float f) { mark->SetFillAmount(f); }, offFill,
                0.3f)
            ->SetTarget(this);
    }
}

}  // namespace catnook
