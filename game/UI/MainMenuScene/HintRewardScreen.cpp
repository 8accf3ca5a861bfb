/*
 * Builds the hint reward card with its icon, count and two claim buttons, and connects them to a
 * HintRewardUI. The count is left for HintRewardUI::Show to write, and the taps are connected in
 * HintRewardUI::Initialize, so that has to run after Build.
 */
#include "game/UI/MainMenuScene/HintRewardScreen.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Scenes/UIElements.h"
#include "game/UI/MainMenuScene/HintRewardUI.h"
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

void HintRewardScreen::Build(GameObject& canvas) {
    const auto& theme = kit::Theme::Current();
    const auto& palette = theme.palette();
    const auto& fonts = theme.fonts();
    auto& card = E::RewardCard(canvas, "hintRewardUI", {880, 1000});
    // The component goes two levels above the card, outside the content it shows and hides, so
    // hiding the reward doesn't deactivate the component's own object.
    auto& ui = card.parent()->parent()->AddComponent<HintRewardUI>();
    ui.content = card.parent();
    ui.headerText = &E::Text(card, "headerText", {0, 380}, {800, 140}, fonts.subheading, palette.cocoa,
                             HintRewardUI::kDefaultHeader);
    auto& icon = Element(card, "rewardIcon", {0.5f, 0.5f}, {0, 120}, {260, 260});
    ui.rewardIcon = &Picture(icon, "hint", {1, 1, 1, 1});
    ui.rewardCountText =
        &E::Text(card, "rewardCountText", {0, -70}, {400, 120}, fonts.display, palette.cocoa);
    ui.claimRVButton = &E::ColouredButton(card, UINames::kClaimRVButton, "Claim x2", {0, -230}, {600, 150},
                                          palette.teal, fonts.button);
    // Anchored to the button's left edge, 70 in and 90 wide, the mark ends at 115. The caption
    // gives up 125 on each side, which leaves it 350 wide and 10 clear of the mark.
    Picture(Element(ui.claimRVButton->gameObject(), "ad", {0, 0.5f}, {70, 0}, {90, 90}), "ad", {1, 1, 1, 1});
    // The caption keeps clear of the ad mark on both sides, so it stays centred.
    ui.claimRVButton->gameObject().Find("Label")->rectTransform()->sizeDelta.x = 600 - 2 * 125;
    ui.claimButton = &E::ColouredButton(card, UINames::kClaimButton, "Claim", {0, -400}, {600, 150},
                                        palette.coral, fonts.button);
}

}  // namespace catnook
