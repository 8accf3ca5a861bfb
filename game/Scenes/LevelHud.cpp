#include "game/Scenes/LevelHud.h"

#include <fmt/format.h>

#include <string>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Scenes/LevelElements.h"
#include "game/Scenes/LevelEndScreens.h"
#include "game/Scenes/LevelLayout.h"
#include "game/Scenes/SettingsWindow.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/Systems/AudioSystem/ButtonAudio.h"
#include "game/Systems/LifeSystem/LevelHealthLostAnimation.h"
#include "game/UI/DailyLevelUI/DailyLevelCanvas.h"
#include "game/UI/DailyLevelUI/LevelTimeUI.h"
#include "game/UI/GameplayLevelUI/ComboUI.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/GameplaySettingsUI.h"
#include "game/UI/GameplayLevelUI/GoalUI.h"
#include "game/UI/GameplayLevelUI/HandedHud.h"
#include "game/UI/GameplayLevelUI/HintUI.h"
#include "game/UI/GameplayLevelUI/LifeUI.h"
#include "game/UI/GameplayLevelUI/MagicWandUI.h"
#include "game/UI/GameplayLevelUI/MissUI.h"
#include "game/UI/LevelCanvasVariableHolder.h"
#include "game/UI/Motion/ScreenMotion.h"
#include "game/UI/ShowHidePanel.h"
#include "game/UI/UINames.h"
#include "kit/SafeArea/SafeColumnLayout.h"
#include "kit/Theme/Theme.h"

namespace catnook {

namespace {
using engine::GameObject;
using E = LevelElements;

const kit::Palette& Colours() {
    return kit::Theme::Current().palette();
}

// A heads-up element in a screen corner (anchor {0, 1} top left, {1, 1} top right), on a cream
// card: the goal counter's colours read on it.
GameObject& HudPanel(GameObject& canvas, const char* name, glm::vec2 corner, glm::vec2 offset) {
    auto& panel = E::Placed(canvas, name, corner, offset, {270, 110});
    E::Sprite(panel, "panel", Colours().cream);
    ShowHidePanel::Pop(panel);
    return panel;
}

// A counter's icon at the left of its heads-up panel, so the number never stands bare.
void HudIcon(GameObject& panel, const char* sprite) {
    auto& icon = E::Placed(panel, "Icon", {0, 0.5f}, {14, 0}, {84, 84});
    E::Sprite(icon, sprite).raycastTarget = false;
}

// The counter's text fills the panel right of its icon.
engine::Label& BesideIcon(GameObject& panel, const char* name) {
    auto& label = E::Text(panel, name, "", kit::Theme::Current().fonts().button, Colours().cocoa);
    auto& rect = *label.gameObject().rectTransform();
    rect.sizeDelta = {-110, 0};
    rect.anchoredPosition = {50, 0};
    return label;
}

// The round icon buttons of the top band, in the main action's coral.
engine::Button& IconButton(GameObject& canvas, const char* name, const char* sprite, glm::vec2 corner,
                           glm::vec2 at, GameObject*& content) {
    auto& holder = E::Placed(canvas, (std::string(name) + "Content").c_str(), corner, at, {150, 150});
    ShowHidePanel::Pop(holder);
    content = &holder;
    auto& object = GameObject::CreateUI(name, &holder);
    object.rectTransform()->Stretch();
    E::Sprite(object, "panel", Colours().coral);
    auto& button = object.AddComponent<engine::Button>();
    auto& icon = GameObject::CreateUI("Icon", &object);
    icon.rectTransform()->Stretch();
    icon.rectTransform()->sizeDelta = {-36, -36};
    E::Sprite(icon, sprite).raycastTarget = false;
    return button;
}

void HintWidget(GameObject& canvas) {
    GameObject* content = nullptr;
    auto& button = IconButton(canvas, UINames::kHintButton, "hint", {1, 1}, {-330, -140}, content);
    auto& hint = content->AddComponent<HintUI>();
    hint.content = content;
    hint.hintButton = &button;
    hint.hintCountContent = &E::Badge(button.gameObject(), "hintCountContent", Colours().cocoa);
    hint.hintCountText = &E::Text(*hint.hintCountContent, "hintCountText", "",
                                  kit::Theme::Current().fonts().body, Colours().onDark);
    hint.hintRVContent = &E::AdBadge(button.gameObject(), "hintRVContent");
    hint.hintRVContent->SetActive(false);
}

// The wand offer under the goal counter (and the daily level's time, which sits there): a round
// button with the wand and an ad badge, and the bar below it that empties while the offer lasts.
void MagicWandWidget(GameObject& canvas, LevelCanvasVariableHolder& variables, bool belowTime) {
    auto& object =
        E::Placed(canvas, UINames::kMagicWandUI, {1, 1}, {-50, belowTime ? -420.0f : -300.0f}, {170, 200});
    auto& wand = object.AddComponent<MagicWandUI>();
    auto& content = GameObject::CreateUI("content", &object);
    content.rectTransform()->Stretch();
    ShowHidePanel::Pop(content);
    wand.content = &content;

    auto& buttonObject = E::Placed(content, "rvButton", {0.5f, 1}, {0, 0}, {160, 160});
    E::Sprite(buttonObject, "panel", Colours().coral);
    wand.rvButton = &buttonObject.AddComponent<engine::Button>();
    auto& icon = GameObject::CreateUI("Icon", &buttonObject);
    icon.rectTransform()->Stretch();
    icon.rectTransform()->sizeDelta = {-30, -30};
    E::Sprite(icon, "wand").raycastTarget = false;
    E::AdBadge(buttonObject, "adBadge");
    variables.wandButton = &buttonObject;

    auto& track = E::Placed(content, "fillBack", {0.5f, 0}, {0, 0}, {150, 22});
    E::Sprite(track, "panel", Colours().cocoa).raycastTarget = false;
    auto& fill = E::Placed(track, "fillBar", {0, 0.5f}, {4, 0}, {142, 14});
    wand.fillBar = &E::Sprite(fill, "", Colours().gold);
    wand.fillBar->type = engine::Image::Type::Filled;
    wand.fillBar->raycastTarget = false;
    content.SetActive(false);
}

// The gear at the top left and the settings window it opens, with the way home.
void SettingsWidget(GameObject& canvas) {
    GameObject* buttonContent = nullptr;
    auto& openButton =
        IconButton(canvas, UINames::kSettingsButton, "settings", {0, 1}, {40, -140}, buttonContent);
    auto& settingsObject = GameObject::CreateUI("GameplaySettingsUI", &canvas);
    settingsObject.rectTransform()->Stretch();
    auto& settings = settingsObject.AddComponent<GameplaySettingsUI>();
    settings.content = &settingsObject;
    settings.buttonContent = buttonContent;
    settings.openButton = &openButton;
    SettingsWindow window(settingsObject, settings);
    settings.homeButton = &window.AddButton(UINames::kHomeButton, "Home");
}

void ComboWidget(GameObject& canvas) {
    auto& object = E::Placed(canvas, UINames::kComboUI, {0.5f, 1}, {0, -330}, {300, 140});
    auto& combo = object.AddComponent<ComboUI>();
    auto& content = GameObject::CreateUI("content", &object);
    content.rectTransform()->Stretch();
    combo.content = &content.AddComponent<engine::CanvasGroup>();
    combo.content->alpha = 0;
    content.transform().localScale = glm::vec3(0);
    E::Sprite(content, "panel", Colours().cocoa).raycastTarget = false;
    combo.comboText =
        &E::Text(content, "comboText", "", kit::Theme::Current().fonts().display, Colours().gold);
}

// The daily level's time label at the top centre, shown and hidden with the rest of the heads-up
// elements.
void DailyTime(GameObject& canvasObject) {
    // At the top centre below the band, ending 390 pixels from the top (of 1920), as the
    // findability check expects: the lives and the wand's offer hold the places under the
    // counters. The combo label moves down below it.
    auto& timeObject = HudPanel(canvasObject, UINames::kLevelTimeUI, {0.5f, 1}, {0, -300});
    timeObject.rectTransform()->sizeDelta.y = 90;
    if (auto* combo = canvasObject.GetComponentInChildren<ComboUI>(true))
        combo->gameObject().rectTransform()->anchoredPosition.y = -410;
    auto& time = timeObject.AddComponent<LevelTimeUI>();
    time.content = &timeObject;
    HudIcon(timeObject, "clock");
    time.timeText = &BesideIcon(timeObject, "timeText");
    canvasObject.GetComponent<DailyLevelCanvas>()->hudElements.push_back(&timeObject);
}

// The level canvas, with the lives display the life-lost explanation points at.
template <class Canvas>
GameObject& LevelCanvas(GameObject& root, const char* name, const LevelLayout& layout) {
    auto& canvasObject = GameObject::CreateUI(name, &root);
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<kit::SafeColumnLayout>();
    canvasObject.AddComponent<engine::CanvasGroup>();
    auto& canvas = canvasObject.AddComponent<Canvas>();
    auto& variables = canvasObject.AddComponent<LevelCanvasVariableHolder>();

    // The miss markers sit below every widget.
    auto& missObject = GameObject::CreateUI("MissUI", &canvasObject);
    missObject.rectTransform()->Stretch();
    auto& miss = missObject.AddComponent<MissUI>();
    miss.content = &missObject;
    miss.missAudio = engine::Engine::Current().resources().Load<AudioData>("Miss");

    // Settings and lives at the top left, cats found and the hint button at the top right.
    auto& lifeUI = HudPanel(canvasObject, UINames::kLifeUI, {0, 1}, {210, -160});
    auto& lives = lifeUI.AddComponent<LifeUI>();
    lives.content = &lifeUI;
    HudIcon(lifeUI, "heart");
    lives.lifeText = &BesideIcon(lifeUI, "lifeText");
    lives.lifeText->text = fmt::format("{}", layout.levelLifeCount);
    variables.lifeTextPos = &lives.lifeText->gameObject();
    variables.lifeUIContent = &lifeUI;
    variables.minusLifeFloatingViewSpawn =
        &E::Placed(canvasObject, "minusLifeFloatingViewSpawn", {0, 1}, {300, -310}, {10, 10});

    auto& goalUI = HudPanel(canvasObject, UINames::kGoalUI, {1, 1}, {-40, -160});
    auto& goal = goalUI.AddComponent<GoalUI>();
    goal.content = &goalUI;
    // The class's gold and brown read at about 3:1 on the cream card; deeper tones of the same
    // two hues read at 5:1 and more, and still tell the found count from the total.
    goal.counterTextFormat = "<color=#9E5A0C>{0}</color><color=#5C3A1E>/{1}</color>";
    HudIcon(goalUI, "cathead");
    goal.counterText = &BesideIcon(goalUI, "counterText");

    HintWidget(canvasObject);
    MagicWandWidget(canvasObject, variables, std::is_same_v<Canvas, DailyLevelCanvas>);
    ComboWidget(canvasObject);
    auto* hint = canvasObject.GetComponentInChildren<HintUI>(true);
    canvas.hudElements = {&goalUI, &lifeUI, hint->content};
    if constexpr (std::is_same_v<Canvas, DailyLevelCanvas>) DailyTime(canvasObject);
    // The settings window and the end screens over every heads-up widget.
    SettingsWidget(canvasObject);
    canvas.hudElements.push_back(
        canvasObject.GetComponentInChildren<GameplaySettingsUI>(true)->buttonContent);

    LevelEndScreens::Build(canvasObject, layout);
    canvasObject.AddComponent<LevelHealthLostAnimation>();
    ButtonAudio::AddToEvery(canvasObject,
                            engine::Engine::Current().resources().Load<AudioData>("ButtonClick"));
    ScreenMotion::Of("Level").Apply(canvasObject);
    canvasObject.AddComponent<HandedHud>();
    return canvasObject;
}
}  // namespace

void LevelHud::BuildGameplay(GameObject& root, const LevelLayout& layout) {
    LevelCanvas<GameplayLevelCanvas>(root, "GameplayLevelCanvas", layout);
}

void LevelHud::BuildDaily(GameObject& root, const LevelLayout& layout) {
    LevelEndScreens::BuildTimeFail(LevelCanvas<DailyLevelCanvas>(root, "DailyLevelCanvas", layout));
}

}  // namespace catnook
