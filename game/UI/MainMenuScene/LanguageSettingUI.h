#pragma once
// The settings window's language row: a button that shows the language in force, by its own
// name, and moves to the next of the game's languages at each tap. The change shows at once.

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace catnook {

class LanguageManager;

class LanguageSettingUI : public engine::Component {
public:
    engine::Button* button = nullptr;
    engine::Label* valueText = nullptr;

    void Construct(LanguageManager* languageManager);
    void Start() override;

private:
    void ShowValue();

    LanguageManager* languageManager_ = nullptr;
    engine::Subscription click_;
};

}  // namespace catnook
