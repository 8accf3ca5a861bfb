#include "game/UI/Global/TransitionUI.h"

#include "engine/object/GameObject.h"

namespace catnook {

void TransitionUI::ShowTransition(std::function<void()> callback) {
    if (content) content->SetActive(true);
    if (callback) callback();
}

void TransitionUI::HideTransition(std::function<void()> callback) {
    if (content) content->SetActive(false);
    if (callback) callback();
}

bool TransitionUI::IsShown() const {
    return content && content->activeSelf();
}

}  // namespace catnook
