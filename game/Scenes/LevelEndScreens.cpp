/*
 * Builds the win screen and the two fail screens of a level out of LevelElements pieces. Each
 * screen is a stretched object holding the screen's component, with everything visible under a
 * "content" wash below it. The component gets pointers to the parts it works with, so these
 * objects must stay alive as long as it does. Both fail screens come from one template and differ
 * in component, name, title and the caption of the first button.
 */
#include "game/Scenes/LevelEndScreens.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Scenes/LevelElements.h"
#include "game/Scenes/LevelLayout.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/UI/DailyLevelUI/TimeFailUI.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "game/UI/UINames.h"
#include "kit/Theme/Theme.h"

namespace catnook {

namespace {
using engine::GameObject;
using E = LevelElements;

// The card of a fail screen, the height of its title and its two buttons.
constexpr glm::vec2 kFailCardSize{900, 820};

// Screen can be any component with the members content, watchRVButton and tryAgainButton.
template <class Screen>
void FailScreen(GameObject& canvas, const char* name, const char* title, const char* watchText) {
    const auto& theme = kit::Theme::Current();
    const auto& palette = theme.palette();
    auto& failObject = GameObject::CreateUI(name, &canvas);
    failObject.rectTransform()->Stretch();
    auto& fail = failObject.AddComponent<Screen>();
    fail.content = &E::Wash(failObject, "content", palette.dim);
    auto& card = E::Placed(*fail.content, "card", {0.5f, 0.5f}, {0, 0}, kFailCardSize);
    // The card lets taps through to the wash behind it, which takes them before they reach the
    // level.
    E::Sprite(card, "panel", palette.cream).raycastTarget = false;
    auto& failTitle = E::Placed(card, "Title", {0.5f, 1}, {0, -60}, {820, 180});
    E::Text(failTitle, "titleText", title, theme.fonts().title, palette.cocoa);
    // Offsets are from the card's centre to the button's centre. At a height of 150 this button
    // spans -45 to 105 and the next one -275 to -125, leaving 80 between them; the title ends at
    // 170, 65 above.
    fail.watchRVButton = &E::LabelledButton(card, UINames::kWatchRVButton, watchText, {0, 30}, palette.coral);
    E::AdBadge(fail.watchRVButton->gameObject(), "adBadge");
    fail.tryAgainButton =
        &E::LabelledButton(card, UINames::kTryAgainButton, "Try Again", {0, -200}, palette.teal);
}
}  // namespace

void LevelEndScreens::Build(GameObject& canvas, const LevelLayout& layout) {
    const auto& theme = kit::Theme::Current();
    const auto& palette = theme.palette();
    auto& winObject = GameObject::CreateUI(UINames::kWinUI, &canvas);
    winObject.rectTransform()->Stretch();
    auto& win = winObject.AddComponent<WinUI>();
    // A copy, so that changing the alpha does not alter the theme's own cream. At 0.92 a little of
    // the level still shows through.
    auto wash = palette.cream;
    wash.a = 0.92f;
    win.content = &E::Wash(winObject, "content", wash);
    // The name must match the one RegisterGameAudio registers, and that has to have run before a
    // level is built.
    win.showAudio = engine::Engine::Current().resources().Load<AudioData>("Win");
    auto& winTitle = E::Placed(*win.content, "Title", {0.5f, 0.5f}, {0, 330}, {900, 200});
    E::Text(winTitle, "titleText", "Level Complete!", theme.fonts().title, palette.cocoa);
    auto& winIcon = E::Placed(*win.content, "Icon", {0.5f, 0.5f}, {0, 40}, {260, 260});
    E::Sprite(winIcon, "cathead").raycastTarget = false;
    auto& found = E::Placed(*win.content, "Found", {0.5f, 0.5f}, {0, -200}, {900, 120});
    // The count is fixed when the screen is built: a layout with 12 points always reads "12 cats
    // found!".
    E::Text(found, "foundText", fmt::format("{} cats found!", layout.points.size()), theme.fonts().subheading,
            palette.cocoa);
    // The level's time against its best, and a replay's seed.
    win.timeText = &E::Text(E::Placed(*win.content, "Time", {0.5f, 0.5f}, {0, -330}, {900, 100}), "timeText",
                            "", theme.fonts().button, palette.cocoa);
    // Unlike the time and seed lines, which start empty, this one has its final wording from the
    // start.
    win.newBestText = &E::Text(E::Placed(*win.content, "NewBest", {0.5f, 0.5f}, {0, -440}, {700, 100}),
                               "newBestText", "New best!", theme.fonts().button, palette.coral);
    // Last in a tightly stacked column: the time line spans -380 to -280, the best line -490 to
    // -390 and this one -580 to -500, so only 10 units separate neighbours. Making one taller
    // means moving those below it.
    win.seedText = &E::Text(E::Placed(*win.content, "Seed", {0.5f, 0.5f}, {0, -540}, {700, 80}), "seedText",
                            "", theme.fonts().body, palette.cocoa);

    FailScreen<FailUI>(canvas, UINames::kFailUI, "Out of lives!", "Revive");
}

// Separate from Build, so a level has this screen only if its builder asks for it.
void LevelEndScreens::BuildTimeFail(GameObject& canvas) {
    FailScreen<TimeFailUI>(canvas, UINames::kTimeFailUI, "Time's up!", "+60 seconds");
}

}  // namespace catnook
