/*
 * Copies the manager's life count into the label, once at Initialize and again on each change
 * event; Construct must supply the manager first.
 */
#include "game/UI/GameplayLevelUI/LifeUI.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"

namespace catnook {

void LifeUI::Initialize() {
    lifeChanged = levelLifeManager->OnLifeChanged.Subscribe([this] { UpdateLife(); });
    UpdateLife();
}

void LifeUI::UpdateLife() {
    if (lifeText) lifeText->text = fmt::format("{}", levelLifeManager->CurrentLife());
}

}  // namespace catnook
