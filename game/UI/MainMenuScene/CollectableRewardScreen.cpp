/*
 * Builds the reward popup under the given canvas and hands its parts to a CollectableRewardUI. The
 * portrait, name and description are only placed here; CollectableRewardUI::Show fills them for
 * each animal.
 */
#include "game/UI/MainMenuScene/CollectableRewardScreen.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Scenes/UIElements.h"
#include "game/UI/MainMenuScene/CollectableRewardUI.h"
#include "game/UI/MainMenuScene/MenuElements.h"
#include "game/UI/UINames.h"
#include "kit/Theme/Theme.h"

namespace catnook {

namespace {
using engine::GameObject;
using ui::Element;
using ui::Picture;
using E = MenuElements;
}  // namespace

void CollectableRewardScreen::Build(GameObject& canvas) {
    const auto& theme = kit::Theme::Current();
    const auto& palette = theme.palette();
    const auto& fonts = theme.fonts();
    auto& card = E::RewardCard(canvas, UINames::kCollectableRewardUI, {880, 1200});
    // The component sits two levels above the card and its `content` is the level between. Hiding
    // `content` therefore hides the card and leaves the component's own object active, ready for
    // the next Show.
    auto& ui = card.parent()->parent()->AddComponent<CollectableRewardUI>();
    ui.content = card.parent();
    E::Text(card, "headerText", {0, 500}, {800, 120}, fonts.button, palette.cocoa, "New friend!");
    auto& icon = Element(card, "rewardIcon", {0.5f, 0.5f}, {0, 180}, {460, 460});
    ui.rewardIcon = &Picture(icon, "", {1, 1, 1, 1});
    ui.rewardName = &E::Text(card, "rewardName", {0, -110}, {800, 110}, fonts.subheading, palette.cocoa);
    ui.rewardDescription =
        &E::Text(card, "rewardDescription", {0, -280}, {760, 220}, fonts.caption, palette.cocoa);
    ui.closeButton = &E::ColouredButton(card, UINames::kCloseButton, "Collect", {0, -480}, {560, 150},
                                        palette.coral, fonts.button);
}

}  // namespace catnook
