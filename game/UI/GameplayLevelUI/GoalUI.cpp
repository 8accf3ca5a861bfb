/*
 * Writes the found and goal counts into the counter label, once at Initialize and again on each
 * OnFinded. Construct has to supply the manager first.
 */
#include "game/UI/GameplayLevelUI/GoalUI.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/Systems/FindSystem/FindManager.h"

namespace catnook {

void GoalUI::Initialize() {
    finded = findManager->OnFinded.Subscribe([this] { UpdateCount(); });
    UpdateCount();
}

void GoalUI::UpdateCount() {
    if (!counterText) return;
    try {
        // The format is only known at run time, so a bad one throws here. With 3 of 10 found, the
        // default shows 3/10 in two colours.
        counterText->text = fmt::format(fmt::runtime(counterTextFormat), findManager->FindedCount(),
                                        findManager->GoalCount());
    } catch (const fmt::format_error& e) {
        // A designer's format that does not read: the plain numbers still tell the player.
        engine::Log::Format(engine::LogLevel::Error, "Goal counter format \"{}\" is not usable: {}",
                            counterTextFormat, e.what());
        counterText->text = fmt::format("{}/{}", findManager->FindedCount(), findManager->GoalCount());
    }
}

}  // namespace catnook
