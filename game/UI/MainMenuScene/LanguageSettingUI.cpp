/*
 * Joins one button and one label to the language manager: a tap sets the manager's next language,
 * then the label is rewritten from its current one.
 */
#include "game/UI/MainMenuScene/LanguageSettingUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Systems/LanguageSystem/LanguageManager.h"

namespace catnook {

void LanguageSettingUI::Construct(LanguageManager* languageManager) {
    languageManager_ = languageManager;
}

void LanguageSettingUI::Start() {
    // This return is what lets ShowValue and the click handler use the manager unchecked.
    if (!languageManager_) return;
    if (button)
        click_ = button->onClick.Subscribe([this] {
            languageManager_->SetLanguage(languageManager_->Next().code);
            ShowValue();
        });
    ShowValue();
}

void LanguageSettingUI::ShowValue() {
    if (valueText) valueText->text = languageManager_->Current().name;
}

}  // namespace catnook
