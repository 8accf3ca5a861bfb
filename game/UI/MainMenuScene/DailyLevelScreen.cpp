/*
 * Lays out the daily puzzle's menu button and its two windows, and stores pointers to their parts
 * in one DailyLevelUI, which drives them afterwards. Build creates that component with three faces
 * stacked in the same place, and BuildWindows fills in the window fields of the same component.
 * Both have to run before DailyLevelUI::Initialize, which passes over buttons that are still null
 * and so would leave them without a tap handler.
 */
#include "game/UI/MainMenuScene/DailyLevelScreen.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Scenes/UIElements.h"
#include "game/UI/MainMenuScene/DailyLevelUI.h"
#include "game/UI/MainMenuScene/MenuElements.h"
#include "game/UI/ShowHidePanel.h"
#include "game/UI/UINames.h"
#include "kit/Theme/Theme.h"

namespace catnook {

namespace {
using engine::GameObject;
using ui::Element;
using ui::Picture;
using E = MenuElements;

// One face of the daily button: a tile with its title and a line below it, both in the text
// colour the theme pairs with the tile.
engine::Button& DailyFace(GameObject& button, const char* name, const char* buttonName, glm::vec4 color,
                          GameObject*& face) {
    const auto& theme = kit::Theme::Current();
    // The face goes back through the reference so that the whole of it can be switched on or off,
    // while the returned Button sits on the smaller tile inside it.
    face = &Element(button, name, {0.5f, 0.5f}, {0, 0}, {260, 260});
    auto& tile = Element(*face, buttonName, {0.5f, 0.5f}, {0, 0}, {240, 240});
    Picture(tile, "button", color, true);
    // The title sits at 40 and FaceLine's text at -50: 90 apart with boxes 80 high, so 10 stay
    // free between them.
    E::Text(tile, "title", {0, 40}, {220, 80}, theme.fonts().body, theme.palette().TextOn(color), "Daily");
    return tile.AddComponent<engine::Button>();
}

// Takes the Button that DailyFace returned, so the line is a child of the tile and appears and
// disappears with its face. The colour has to be the tile's own, because the text colour is
// derived from it.
engine::Label& FaceLine(engine::Button& face, const char* name, glm::vec4 color, const char* text = "") {
    const auto& theme = kit::Theme::Current();
    return E::Text(face.gameObject(), name, {0, -50}, {220, 80}, theme.fonts().caption,
                   theme.palette().TextOn(color), text);
}
}  // namespace

DailyLevelUI& DailyLevelScreen::Build(GameObject& content) {
    const auto& palette = kit::Theme::Current().palette();
    auto& ui =
        Element(content, UINames::kDailyLevelUI, {0, 0}, {150, 230}, {260, 260}).AddComponent<DailyLevelUI>();
    ui.content = &ui.gameObject();
    // Closed (locked grey, its opening level), open (teal, the time left today) or completed
    // (gold).
    auto& button = Element(ui.gameObject(), "buttonContent", {0.5f, 0.5f}, {0, 0}, {260, 260});
    ShowHidePanel::Pop(button);
    // A child of the component's object, so the button can be hidden while the component itself
    // stays active.
    ui.buttonContent = &button;
    ui.closedButton = &DailyFace(button, "closedButtonContent", UINames::kDailyClosedButton, palette.locked,
                                 ui.closedButtonContent);
    ui.openAtText = &FaceLine(*ui.closedButton, "openAtText", palette.locked);
    ui.openButton = &DailyFace(button, "openButtonContent", UINames::kDailyOpenButton, palette.teal,
                               ui.openButtonContent);
    ui.timerText = &FaceLine(*ui.openButton, "timerText", palette.teal);
    ui.completedButton = &DailyFace(button, "completedButtonContent", UINames::kDailyCompletedButton,
                                    palette.gold, ui.completedButtonContent);
    // This label is not kept, as its text stays fixed; the countdown of a completed day is in the
    // completed window.
    FaceLine(*ui.completedButton, "doneText", palette.gold, "Done!");
    return ui;
}

void DailyLevelScreen::BuildWindows(GameObject& content, DailyLevelUI& ui) {
    const auto& theme = kit::Theme::Current();
    const auto& palette = theme.palette();
    const auto& fonts = theme.fonts();
    auto& play = E::RewardCard(content, "DailyPlayUI", {860, 820});
    // RewardCard hands back the inner card, but its parent is what DailyLevelUI shows and hides,
    // so the card's surroundings go with it.
    ui.playContent = play.parent();
    E::Modal(*ui.playContent);
    E::Text(play, "headerText", {0, 290}, {760, 120}, fonts.subheading, palette.cocoa, "Daily Puzzle");
    E::Text(play, "infoText", {0, 150}, {740, 160}, fonts.body, palette.cocoa,
            "Find every cat before the time runs out!");
    // What it asks and what it gives: the time limit by a clock, the hint reward by a hint.
    Picture(Element(play, "timeLimitIcon", {0.5f, 0.5f}, {-280, 20}, {90, 90}), "clock", {1, 1, 1, 1});
    // ShowPlayUI fills this in at each opening. The 90 wide icon at -280 ends at -235 and this 180
    // wide box at -140 starts at -230, which leaves a gap of 5.
    ui.timeLimitText = &E::Text(play, "timeLimitText", {-140, 20}, {180, 90}, fonts.label, palette.cocoa);
    Picture(Element(play, "hintRewardIcon", {0.5f, 0.5f}, {80, 20}, {90, 90}), "hint", {1, 1, 1, 1});
    ui.hintRewardText = &E::Text(play, "hintRewardText", {200, 20}, {140, 90}, fonts.label, palette.cocoa);
    ui.playButton = &E::ColouredButton(play, UINames::kDailyPlayButton, "Play", {0, -130}, {560, 170},
                                       palette.coral, fonts.heading);
    ui.closeButton = &E::CloseButton(play, UINames::kCloseButton, {-60, -60}, 100);

    auto& done = E::RewardCard(content, "DailyCompletedUI", {860, 820});
    ui.completedContent = done.parent();
    E::Modal(*ui.completedContent);
    E::Text(done, "headerText", {0, 290}, {760, 120}, fonts.subheading, palette.cocoa, "Well done!");
    ui.conpletedInfoText =
        &E::Text(done, "conpletedInfoText", {0, 60}, {740, 300}, fonts.body, palette.cocoa);
    ui.continueButton = &E::ColouredButton(done, "continueButton", "Continue", {0, -230}, {560, 150},
                                           palette.teal, fonts.button);
}

}  // namespace catnook
