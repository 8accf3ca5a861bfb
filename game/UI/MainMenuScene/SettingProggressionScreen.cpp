/*
 * Assembles the setting panel's object tree under the given parent and stores each piece in the
 * SettingProggressionUI component, which later fills and animates them. The outer object carries
 * the component and its canvas while the visible parts sit under a child, so hiding that child
 * leaves the component's own object active.
 */
#include "game/UI/MainMenuScene/SettingProggressionScreen.h"

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/Scenes/UIElements.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/UI/MainMenuScene/MenuElements.h"
#include "game/UI/MainMenuScene/SettingProggressionUI.h"
#include "game/UI/ShowHidePanel.h"
#include "kit/Theme/Theme.h"

namespace catnook {

namespace {
using engine::GameObject;
using ui::Element;
using ui::Picture;
using E = MenuElements;
}  // namespace

void SettingProggressionScreen::Build(GameObject& content) {
    const auto& theme = kit::Theme::Current();
    const auto& palette = theme.palette();
    auto& object = Element(content, "settingProggressionUI", {0.5f, 1}, {0, -330}, {900, 380});
    auto& ui = object.AddComponent<SettingProggressionUI>();
    ui.canvas = &object.AddComponent<engine::Canvas>();
    auto& panel = E::Panel(object, "content", {0.5f, 0.5f}, {0, 0}, {900, 380});
    ui.content = &panel;
    auto& icon = Element(panel, "settingIconContent", {0.5f, 0.5f}, {0, 70}, {860, 200});
    // The icon group gets a pop of its own, so ChangeSetting can hide and show it while the bar
    // stays on screen.
    ShowHidePanel::Pop(icon);
    ui.settingIconContent = &icon;
    auto& iconImage = Element(icon, "settingIcon", {0.5f, 0.5f}, {-300, 0}, {180, 180});
    ui.settingIcon = &Picture(iconImage, "", {1, 1, 1, 1});
    ui.settingName = &E::Text(icon, "settingName", {110, 0}, {600, 120}, theme.fonts().button, palette.cocoa);
    ui.progressFill = &E::Bar(panel, "progress", {-60, -100}, {640, 60}, palette.teal);
    ui.settingProggress =
        &E::Text(panel, "settingProggress", {340, -100}, {160, 80}, theme.fonts().body, palette.cocoa);
    auto& resources = engine::Engine::Current().resources();
    // The component tests each of these pointers before playing, so a sound that comes back null
    // is simply skipped.
    ui.showAudio = resources.Load<AudioData>("PanelShow");
    ui.hideAudio = resources.Load<AudioData>("PanelHide");
    ui.progressFillingAudio = resources.Load<AudioData>("ProgressFill");
}

}  // namespace catnook
