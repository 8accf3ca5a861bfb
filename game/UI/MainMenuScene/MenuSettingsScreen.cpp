/*
 * Build makes a stretched root with the settings component, a holder with the open button in the
 * corner, and the settings window with a transfer row added to it. The parts are wired by storing
 * pointers to them in the UI components' fields. The order matters: the window has to exist before
 * the row goes into it and before it is raised over the menu.
 */
#include "game/UI/MainMenuScene/MenuSettingsScreen.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Scenes/SettingsWindow.h"
#include "game/Scenes/UIElements.h"
#include "game/UI/MainMenuScene/MenuElements.h"
#include "game/UI/MainMenuScene/MenuSettingsUI.h"
#include "game/UI/MainMenuScene/ProgressTransferUI.h"
#include "game/UI/ShowHidePanel.h"
#include "game/UI/UINames.h"
#include "kit/Theme/Theme.h"

namespace catnook {

namespace {
using engine::GameObject;
using ui::Element;
using ui::Picture;
using E = MenuElements;

// Export and import of the progress, and the line that says what came of them.
void TransferRow(SettingsWindow& window) {
    const auto& theme = kit::Theme::Current();
    const auto& palette = theme.palette();
    auto& row = window.AddRow("progressTransferUI", 330);
    auto& ui = row.AddComponent<ProgressTransferUI>();
    // Two buttons 340 wide, centred at -180 and 180, leave a gap of 20 between them. They reach
    // down to 40, and the message below, 170 high around -70, ends at 15.
    ui.exportButton = &E::ColouredButton(row, UINames::kExportButton, ProgressTransferUI::kExportText,
                                         {-180, 100}, {340, 120}, palette.teal, theme.fonts().body);
    ui.importButton = &E::ColouredButton(row, UINames::kImportButton, ProgressTransferUI::kImportText,
                                         {180, 100}, {340, 120}, palette.teal, theme.fonts().body);
    ui.messageText = &E::Text(row, "messageText", {0, -70}, {720, 170}, theme.fonts().caption, palette.cocoa);
    // A data folder's path can be long: it shrinks to fit rather than run off the card.
    ui.messageText->shrinkToFit = true;
}
}  // namespace

void MenuSettingsScreen::Build(GameObject& content) {
    auto& object = GameObject::CreateUI(UINames::kMenuSettingsUI, &content);
    object.rectTransform()->Stretch();
    auto& ui = object.AddComponent<MenuSettingsUI>();
    ui.content = &object;
    auto& button = Element(object, "buttonContent", {1, 0}, {-150, 230}, {260, 260});
    // The pop goes on the holder, so showing and hiding acts on it and carries the button and icon
    // along.
    ShowHidePanel::Pop(button);
    ui.buttonContent = &button;
    auto& open = Element(button, UINames::kOpenButton, {0.5f, 0.5f}, {0, 0}, {240, 240});
    Picture(open, "button", kit::Theme::Current().palette().teal, true);
    ui.openButton = &open.AddComponent<engine::Button>();
    Picture(Element(open, "icon", {0.5f, 0.5f}, {0, 0}, {150, 150}), "settings", {1, 1, 1, 1});
    // The window is given `ui` so that it can fill in the fields there; windowContent must be set
    // by the time Modal dereferences it below.
    SettingsWindow window(object, ui);
    TransferRow(window);
    E::Modal(*ui.windowContent);
}

}  // namespace catnook
